/*
 * Builds one animal figure with two equipped items from the real art packs, lets its effects play
 * on a manually advanced runtime, and checks bones, effect layers and warnings. The packs have to
 * be loaded before the figure is constructed, and the fixture clears the static scale and item
 * state around the test.
 */
#include "views/components/uis/animals/AssetsItems.hpp"
#include "views/components/uis/animals/UIAnimal.hpp"

#include "vantel/display/SpriteVantel.hpp"
#include "platform/display/Stage.hpp"

#include "render/ArtFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using bramble::UIAnimal;

class AnimalFigureArtTest : public art_test::ArtFixture {
protected:
    void SetUp() override
    {
        ArtFixture::SetUp();
        bramble::GetVantelAssets::setTextureFactor(1);
        // Static, so a value left by an earlier test would satisfy the later check that building
        // the figure sets it.
        UIAnimal::ANIMAL_SCALE.reset();
        bramble::AssetsItems::reset();
        // Comes after the base SetUp(), which clears the current stage.
        makeStage(400, 320);
    }
    void TearDown() override
    {
        bramble::AssetsItems::reset();
        UIAnimal::ANIMAL_SCALE.reset();
        ArtFixture::TearDown();
    }
};

// The game's own packs: the figure, its effect layers and its item pictures all come up.
TEST_F(AnimalFigureArtTest, TheFarmerLambWearsItsItemsAndPlaysItsEffectsFromTheGamesArt)
{
    ASSERT_TRUE(loadSkeleton("animals", "lamb_farmer"));
    for (const std::string pack : {"items_head", "items_back", "items_foot", "items_shoulder", "items_body",
                                   "items_effects_back", "items_effects_top"})
        ASSERT_TRUE(loadSkeleton("items", pack));

    bramble::VOAnimal vo;
    vo.setFamily("lamb");
    vo.setType("farmer");
    vo.setPurchased(true);
    auto head = std::make_shared<bramble::VOAnimalItem>();
    head->setGroupItem("head");
    head->setSkinId(2);
    head->setEquipped(true);
    // A copy of the head item, so skin 2 and the equipped flag carry over and only the group
    // differs.
    auto body = std::make_shared<bramble::VOAnimalItem>(*head);
    body->setGroupItem("body");
    vo.setAnimalsItems({head, body});

    auto content = std::make_shared<bramble::SpriteVantel>();
    stage->addChild(content);
    UIAnimal figure(content, vo);
    ASSERT_TRUE(figure.isReady());
    ASSERT_TRUE(figure.effectBack()->isReady());
    ASSERT_TRUE(figure.effectsTop()->isReady());
    ASSERT_TRUE(UIAnimal::ANIMAL_SCALE);
    EXPECT_TRUE(figure.getBone("sItemHead")->visible());
    EXPECT_TRUE(figure.getBone("sItemHead")->display());
    EXPECT_TRUE(figure.getBone("sItemBody")->display());
    // No back item was given, so that bone must stay hidden.
    EXPECT_FALSE(figure.getBone("sItemBack")->visible());

    // The one with effects and no sound: this fixture loads none.
    figure.playLoose();
    // Thirty steps of 1/60 make half a second of play.
    for (int frame = 0; frame < 30; ++frame)
        runtime.advance(1.0 / 60);
    EXPECT_TRUE(figure.effectsTop()->visible());
    // front() is evaluated only on failure, when the list has an entry.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    figure.destroy();
}

} // namespace
