/*
 * Draws the sheep carousel with its real artwork and checks where the animals land. The fixture
 * clears static state shared between tests, loads the layouts and only then makes the stage; the
 * test loads skeletons and packs, lays the ground and feeds the carousel a single record.
 * Positions are read back from the display tree and compared with the pixels of the drawn frame.
 * The same carousel is then turned in podium mode and measured against the geometry of the arc.
 */
#include "controllers/commands/build/datas/DataBuilderSheep.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/display/SpriteVantel.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "views/components/uis/animals/AssetsItems.hpp"
#include "views/components/uis/animals/UIAnimal.hpp"
#include "views/components/uis/animals/UIPlatform.hpp"
#include "views/components/uis/animals/UISheeps.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "render/ArtFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using bramble::convertXHD;
using bramble::UISheeps;

// The carousel of the shipped animals (HD set) on the shipped ground, on a 960 x 640 stage: half
// the design frame.
class SheepsArtTest : public art_test::ArtFixture {
protected:
    SheepsArtTest() : ArtFixture(1) {}

    void SetUp() override
    {
        ArtFixture::SetUp();
        bramble::ScaleFactor::reset();
        bramble::XMLManager::reset();
        bramble::GetVantelAssets::setTextureFactor(2);
        bramble::UIAnimal::ANIMAL_SCALE.reset();
        bramble::AssetsItems::reset();
        widget_test::loadGameLayouts();
        makeStage(960, 640);
    }
    void TearDown() override
    {
        // Empty when a test stopped at an ASSERT before building the carousel. It goes first,
        // while the stage and the managers it was built on still exist.
        if (sheeps)
            sheeps->destroy();
        sheeps.reset();
        bramble::AssetsItems::reset();
        bramble::UIAnimal::ANIMAL_SCALE.reset();
        bramble::XMLManager::reset();
        bramble::ScaleFactor::reset();
        ArtFixture::TearDown();
    }

    // The background's ground arc and its mirror, as its index places them.
    void addGround()
    {
        auto texture = bramble::GetVantelAssets::getTexture("groundArc");
        ASSERT_TRUE(texture);
        // The side is both selector and scale: 1 puts the arc at design x -200, -1 flips it and
        // puts it at 2120. The two positions add up to 1920, so the pair is symmetric about the
        // design frame's middle, 960.
        for (const double side : {1.0, -1.0}) {
            auto arc = std::make_shared<platform::display::Image>(texture);
            arc->setX(convertXHD(side > 0 ? -200 : 2120));
            arc->setY(convertXHD(832));
            arc->setScaleX(side);
            stage->addChild(arc);
        }
    }

    std::unique_ptr<UISheeps> sheeps;
};

TEST_F(SheepsArtTest, TheAnimalsStandOnTheirPedestalsAlongTheGround)
{
    const std::vector<std::pair<std::string, std::string>> shipped = {
        {"lamb", "farmer"}, {"lamb", "ninja"}, {"lamb", "pilot"}, {"lamb", "viking"}, {"sheep", "farmer"}};
    // A skeleton's name is family and type joined by an underscore, so the first pair loads
    // "lamb_farmer". The records below are built from the same list, which keeps the two in step.
    for (const auto& [family, type] : shipped)
        ASSERT_TRUE(loadSkeleton("animals", family + "_" + type));
    for (const char* pack : {"items_effects_back", "items_effects_top"})
        ASSERT_TRUE(loadSkeleton("items", pack));
    ASSERT_TRUE(loadPacks("views", Kind::View, {"hud", "background"}));
    addGround();

    auto record = std::make_shared<bramble::DataBuilderSheep>();
    int id = 0;
    for (const auto& [family, type] : shipped) {
        auto vo = std::make_shared<bramble::VOAnimal>();
        vo->setId(id++);
        vo->setFamily(family);
        vo->setType(type);
        // The id was already raised by setId's argument above, so it is one ahead of the animal's
        // own. The test against 3 therefore marks the animal with id 2, the lamb pilot, as not
        // purchased; the other four are.
        vo->setPurchased(id != 3);
        vo->setCoatColor(0xFFFFFF);
        vo->setSkinColor(0xFFFFFF);
        vo->setEyesColor(0xFFFFFF);
        record->animals.push_back(vo);
    }
    // The second entry has a neighbour on either side in the list. It is the same object as in the
    // list, not a copy.
    record->animal = record->animals[1];

    auto holder = std::make_shared<bramble::SpriteVantel>();
    stage->addChild(holder);
    sheeps = std::make_unique<UISheeps>(holder);
    sheeps->update(*record);
    const art_test::SdlRenderer::Frame frame = draw();
    writeShot("sheeps_all");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();

    // Each of the three stands on its pedestal, on the ground, inside the stage.
    for (bramble::UIAnimal* figure : {sheeps->prevAnimal(), sheeps->current(), sheeps->nextAnimal()}) {
        ASSERT_TRUE(figure);
        SCOPED_TRACE(figure->vo().textureName());
        const auto feet = figure->content()->localToGlobal({0, 0});
        EXPECT_GT(feet.x, 0);
        EXPECT_LT(feet.x, 960);
        const auto drawn = figure->content()->getBounds(nullptr);
        EXPECT_GT(drawn.width, 40);
        EXPECT_LT(drawn.y + drawn.height, 640);
        bramble::UIPlatform* pedestal = sheeps->platformOf(figure);
        ASSERT_TRUE(pedestal);
        const auto base = pedestal->content()->getBounds(nullptr);
        EXPECT_GT(base.width, 40);
        // The pedestal lies under the figure's middle.
        const double middle = drawn.x + drawn.width / 2;
        EXPECT_GT(middle, base.x) << "figure " << drawn.x << "+" << drawn.width << ", pedestal " << base.x
                                  << "+" << base.width;
        EXPECT_LT(middle, base.x + base.width);
        // Bounds alone would also hold for a figure that is laid out but not painted, so the frame
        // must show pixels inside the same rectangle, cut to whole numbers.
        EXPECT_GT(art_test::drawnPixels(frame, static_cast<int>(drawn.x), static_cast<int>(drawn.y),
                                        static_cast<int>(drawn.width), static_cast<int>(drawn.height), 2),
                  0);
    }

    // The podium: the current animal alone, the arc turned by 10 degrees, so that it stands at
    // (1356, 905) of the design frame, leaning with the ground there.
    sheeps->mode = "podium";
    sheeps->hideSheeps();
    sheeps->rotate(10, false);
    // Forty steps of a sixtieth move the clock on by two thirds of a second before the pose is
    // drawn and measured.
    for (int frame = 0; frame < 40; ++frame)
        runtime.advance(1.0 / 60);
    draw();
    writeShot("sheeps_podium");
    const auto feet = sheeps->current()->content()->localToGlobal({0, 0});
    // The feet lie on a circle around (960, 3151) with radius 2281, and pi / 18 is 10 degrees.
    // Unturned they would be at (960, 870); the sine, 0.1736, adds about 396 to x, and the cosine,
    // 0.9848, gives a y of about 904.7.
    EXPECT_NEAR(feet.x, convertXHD(960 + 2281 * std::sin(std::numbers::pi / 18)), 1e-6);
    EXPECT_NEAR(feet.y, convertXHD(3151 - 2281 * std::cos(std::numbers::pi / 18)), 1e-6);
    EXPECT_FALSE(sheeps->prevAnimal()->visible());
    EXPECT_FALSE(sheeps->nextAnimal()->visible());
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
