#include "controllers/commands/build/datas/DataBuilderGarage.hpp"
#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOAnimalItem.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "views/components/ViewGarage.hpp"
#include "views/components/uis/UIPanelBuy.hpp"
#include "views/components/uis/animals/AssetsItems.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

#include "render/ScreenArtFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace display = platform::display;

// The garage from the shipped layouts and packs (HD set) on a 960 x 640 stage, half the design
// frame: the boxes are 160 x 110 there, the raised strip's row from y 505 to 615.
class GarageArtTest : public art_test::ScreenArtFixture {
protected:
    void SetUp() override
    {
        ScreenArtFixture::SetUp();
        for (const char* pack : {"items_head", "items_back", "items_foot", "items_shoulder", "items_body"})
            ASSERT_TRUE(loadSkeleton("items", pack));
    }
    void TearDown() override
    {
        if (screen) {
            screen->remove();
            screen.reset();
        }
        ScreenArtFixture::TearDown();
    }

    // Five items of each group, one of each design; the third and fifth wait for level 12 and 25.
    static std::shared_ptr<bramble::VOAnimal> animal()
    {
        auto vo = std::make_shared<bramble::VOAnimal>();
        vo->setId(2);
        vo->setName("Maximilian");
        vo->setPurchased(true);
        vo->setAdopted(true);
        vo->setEquipped(true);
        vo->setSkills({{"attack", 30, 100}, {"defense", 60, 100}, {"speed", 45, 100}, {"agility", 80, 100}});
        bramble::VOAnimal::Items items;
        int id = 100;
        for (const char* group : {"head", "back", "foot", "body"}) {
            int k = 0;
            for (const char* type : {"farmer", "viking", "ninja", "pilot", "farmer"}) {
                auto item = std::make_shared<bramble::VOAnimalItem>();
                item->setId(id++);
                item->setAnimalId(2);
                item->setGroupItem(group);
                item->setType(type);
                item->setSkinId(k);
                item->setLevelMin(k == 2 ? 12 : k == 4 ? 25 : 0);
                item->setPriceSoft(900);
                item->setPriceHard(9);
                item->setDeliveryTime(3600);
                item->setDeliveryPrice(9);
                item->setPurchased(k == 0);
                items.push_back(item);
                ++k;
            }
        }
        vo->setAnimalsItems(items);
        return vo;
    }

    // As the build command does: the screen's atlas first, since a removed screen releases it.
    void open(int level = 3)
    {
        ASSERT_TRUE(loadPacks("views", Kind::View, {"garageScreen"}));
        screen = std::make_shared<bramble::ViewGarage>();
        stage->addChild(screen);
        screen->registerView();
        auto record = std::make_shared<bramble::DataBuilderGarage>();
        record->level.set(level);
        record->animal = animal();
        screen->update(record);
        screen->show();
        runtime.advance(1.2);
    }
    void close()
    {
        screen->remove();
        screen.reset();
        stage->removeChildren();
    }
    std::shared_ptr<bramble::ViewGarage> screen;
};

// Each group's strip with its pictures, locks and the frame on the first box, drawn from the
// game's packs without a warning; with BRAMBLE_ART_SHOTS set each is saved there.
TEST_F(GarageArtTest, EachGroupsStripDrawsFromTheGamesPacks)
{
    for (const char* group : {"head", "back", "foot", "body"}) {
        SCOPED_TRACE(group);
        open();
        EXPECT_DOUBLE_EQ(screen->boxSize().x, 160);
        EXPECT_DOUBLE_EQ(screen->boxSize().y, 110);
        screen->showGroupItem(group);
        runtime.advance(0.6);
        const double rowMiddle = screen->strip()->y() + 20 + 55;
        tap(screen->strip()->x() + screen->boxCentre(0), rowMiddle);
        ASSERT_NE(screen->currentItem(), nullptr);
        runtime.advance(1);
        EXPECT_TRUE(screen->selector()->visible());
        EXPECT_TRUE(screen->panelBuy()->visible());
        // Every design found in its pack: five pictures, two locks of two halves.
        int pictures = 0;
        for (int i = 0; i < screen->pictures(group)->numChildren(); ++i)
            pictures += std::dynamic_pointer_cast<display::QuadBatch>(screen->pictures(group)->getChildAt(i))->numQuads();
        EXPECT_EQ(pictures, 5);
        EXPECT_EQ(screen->lockTexts(group)->numChildren(), 2);
        const auto frame = draw();
        writeShot(std::string("garage_") + group);
        for (int k = 0; k < 5; ++k)
            EXPECT_GT(art_test::drawnPixels(frame, static_cast<int>(screen->strip()->x() + screen->boxCentre(k) - 50),
                                            static_cast<int>(rowMiddle - 40), 100, 80, 4),
                      400)
                << k;
        close();
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// The lock text of the highest level fits its cover at its own size in every language.
TEST_F(GarageArtTest, TheLockTextFitsInEveryLanguage)
{
    for (const char* code : {"en", "fr", "es"}) {
        SCOPED_TRACE(code);
        language(code);
        open();
        auto field = std::dynamic_pointer_cast<display::TextField>(screen->lockTexts("head")->getChildAt(1));
        ASSERT_NE(field, nullptr);
        EXPECT_NE(field->text().find("25"), std::string::npos);
        field->setAutoScale(false);
        const auto bounds = field->textBounds();
        EXPECT_LE(bounds.width, field->boxWidth()) << field->text();
        EXPECT_EQ(field->lines().size(), 1u) << field->text() << " " << bounds.width << " of " << field->boxWidth();
        close();
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// The background layer's garage scenery: its decor and its foreground, the carpet that pops in,
// every picture from the garage's atlas.
TEST_F(GarageArtTest, TheSceneryLayoutsDrawFromTheGaragesAtlas)
{
    ASSERT_TRUE(loadPacks("views", Kind::View, {"garageScreen"}));
    expectLayoutsDraw({{"garageScreenBack", {}}, {"garageScreenFront", {"sCarpet"}}});
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
