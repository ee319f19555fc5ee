/*
 * Checks the art of every animal figure: that each animal in the data files has a pack, that each
 * pack has the bones used by name and can play one shared set of animations, and that each figure
 * draws in full within the bounds it reports. The packs are found by listing the art folder, so a
 * new folder is tested without a change here. The shared animation set has to be loaded before the
 * first figure is built. Each round then loads one pack, builds a figure in a fresh sprite and
 * destroys it before the next.
 */
#include "vantel/display/SpriteVantel.hpp"
#include "vantel/ui/KestrixUI.hpp"
#include "platform/display/SdlRenderer.hpp"
#include "platform/display/Stage.hpp"

#include "render/ArtFixture.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using art_test::Box;
using art_test::changedPixels;
using art_test::drawnBox;
using platform::display::SdlRenderer;

// Every figure plays the farmer lamb's animations.
const char* const kAnimationSet = "lamb_farmer";

// The bones the figure tints, resizes, dresses or measures by name.
const std::vector<std::string> kGameBones = {
    "ombre",           "sBody",           "sShoulderTL", "sShoulderTR", "sShoulderBL",     "sShoulderBR",
    "sHair",           "sNeck",           "sTail",       "sIrisR",      "sIrisL",          "sFace",
    "sSnout",          "sEarR",           "sEarL",       "sFootTL",     "sFootTR",         "sFootBL",
    "sFootBR",         "sHeadAccessory",  "sItemHead",   "sItemBody",   "sNose",           "sItemBack",
    "sItemFootBL",     "sItemFootBR",     "sItemFootTL", "sItemFootTR", "sItemShoulderBL", "sItemShoulderBR",
    "sItemShoulderTL", "sItemShoulderTR", "sWhiteEyeL",  "sWhiteEyeR"};

// The idle cycle, the jump and what the race plays.
const std::vector<std::string> kAnimations = {
    "wait1", "wait2",   "wait3",  "jump",  "run",         "agility_loose", "agility_win", "jump_win",
    "loose", "defense", "attack", "combo", "super_combo", "sponsor",       "speed_win"};

// Leaves a margin on all sides of a figure about 160 by 170 pixels large, which lets a figure that
// touches the edge count as cut off.
const int kStageWidth = 400;
const int kStageHeight = 320;

// family + "_" + type of every animal of the data files.
std::vector<std::string> catalogueTextureNames()
{
    std::vector<std::string> names;
    for (const auto& [family, document] : art_test::animalFiles())
        for (const auto& animal : document.root().child("animals").children("animal"))
            names.push_back(family + "_" + std::string(animal.attribute("type")));
    return names;
}

// Every pack folder of the art, by name.
std::vector<std::string> artPacks()
{
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(testing_support::assetsDir() / "art" / "animals"))
        if (entry.is_directory())
            names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order. Sorting gives the tests the same order on every
    // machine, and the binary search for a catalogue name depends on it.
    std::sort(names.begin(), names.end());
    return names;
}

// Opens the armature display, to measure where the figure says it draws.
class Figure : public bramble::KestrixUI {
public:
    using KestrixUI::KestrixUI;
    // Returned by reference to the figure's own pointer, so it must not be kept after the figure
    // is gone.
    const std::shared_ptr<platform::display::Sprite>& armatureDisplay() const { return _dgDisplay; }
};

// Every figure pack on a sky-blue stage.
class FigureArtTest : public art_test::ArtFixture {
protected:
    void SetUp() override
    {
        ArtFixture::SetUp();
        makeStage(kStageWidth, kStageHeight);
    }

    ::testing::AssertionResult loadPack(const std::string& name) { return loadSkeleton("animals", name); }
};

TEST_F(FigureArtTest, EveryCatalogueAnimalHasItsPack)
{
    const std::vector<std::string> packs = artPacks();
    const std::vector<std::string> catalogue = catalogueTextureNames();
    // With no animals the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(catalogue.empty());
    for (const std::string& name : catalogue) {
        // Does not stop at a missing pack, so one run lists every animal without art. The check
        // goes one way: a pack that no animal uses passes.
        EXPECT_TRUE(std::binary_search(packs.begin(), packs.end(), name)) << name << " has no art";
        EXPECT_TRUE(loadPack(name));
    }
}

TEST_F(FigureArtTest, EveryFigureHasTheGamesBonesAndPlaysTheSharedAnimations)
{
    // Each figure takes its bones and pictures from its own pack but its animations from this one,
    // so this pack comes first.
    ASSERT_TRUE(loadPack(kAnimationSet));
    for (const std::string& name : artPacks()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(loadPack(name));
        auto content = std::make_shared<bramble::SpriteVantel>();
        stage->addChild(content);
        Figure figure(content, name, kAnimationSet);
        ASSERT_TRUE(figure.isReady());
        for (const std::string& bone : kGameBones)
            EXPECT_NE(figure.getBone(bone), nullptr) << bone;
        for (const std::string& animation : kAnimations)
            EXPECT_TRUE(figure.changeAnimation(animation, 0).ok()) << animation;
        // The first figure's shadow sets every figure's scale: 296.7 design units wide keeps the
        // figures at the size they are drawn.
        const auto shadow = figure.getBone("ombre");
        ASSERT_TRUE(shadow && shadow->display());
        // Half of 296.7 is 148.35, so widths from 146.35 to 150.35 pass.
        EXPECT_NEAR(shadow->display()->width(), 296.7 / 2, 2);
        EXPECT_TRUE(warnings.empty()) << warnings.front();
        // Emptied after each figure, so a warning is reported under the name of the pack that
        // caused it and not again for the ones after it.
        warnings.clear();
        figure.destroy();
        stage->removeChild(content.get());
    }
}

TEST_F(FigureArtTest, EveryFigureDrawsWithinItsBoundsAndMovesWhileIdle)
{
    ASSERT_TRUE(loadPack(kAnimationSet));
    for (const std::string& name : artPacks()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(loadPack(name));
        auto content = std::make_shared<bramble::SpriteVantel>();
        // Puts the figure's origin at (200, 280): centred, and 40 pixels above the bottom edge to
        // leave room for the shadow.
        content->setX(kStageWidth / 2.0);
        content->setY(kStageHeight - 40.0);
        stage->addChild(content);
        Figure figure(content, name, kAnimationSet);
        ASSERT_TRUE(figure.isReady());
        ASSERT_TRUE(figure.changeAnimation("wait1", 0).ok());
        // Lets the animation set its first pose before the resting frame is drawn.
        runtime.step();

        const SdlRenderer::Frame rest = draw();
        writeShot(name);
        const Box box = drawnBox(rest);
        // A figure of the HD set is about 160 by 170 pixels.
        EXPECT_GT(box.pixels, 12000);
        // The pixel count alone would accept a wide flat shape or a thin tall one, so both sides
        // of the box are checked too.
        EXPECT_GT(box.right - box.left, 120);
        EXPECT_GT(box.bottom - box.top, 120);
        EXPECT_TRUE(box.left > 0 && box.top > 0 && box.right < kStageWidth - 1 &&
                    box.bottom < kStageHeight - 1)
            << "cut off at the stage's edge";
        // Compares what was really drawn with what the figure reports, both in stage pixels. Two
        // pixels of slack on each side allow for soft edges and rounding.
        const auto bounds = figure.armatureDisplay()->getBounds(stage.get());
        EXPECT_GE(box.left, bounds.x - 2);
        EXPECT_GE(box.top, bounds.y - 2);
        EXPECT_LE(box.right, bounds.x + bounds.width + 2);
        EXPECT_LE(box.bottom, bounds.y + bounds.height + 2);
        // The feet stand on the figure's origin: the shadow reaches a little below it.
        EXPECT_NEAR(box.bottom, kStageHeight - 40, 16);

        runtime.advance(0.7);
        const SdlRenderer::Frame later = draw();
        // Compared with the resting frame of the same figure at the same place, so the difference
        // comes from the animation alone.
        EXPECT_GT(changedPixels(rest, later), 200) << "the idle figure stands still";

        figure.destroy();
        stage->removeChild(content.get());
    }
}

} // namespace
