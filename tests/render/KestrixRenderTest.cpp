#include "vantel/ui/KestrixUI.hpp"

#include "vantel/display/SpriteVantel.hpp"
#include "platform/display/SdlRenderer.hpp"
#include "platform/display/Stage.hpp"

#include "game/vantel/ui/FigureAssets.hpp"
#include "render/ArtFixture.hpp"
#include "render/NearColour.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using platform::display::SdlRenderer;
using render_test::near;
using render_test::Rgb;

const Rgb kRed{255, 0, 0};
const Rgb kGreen{0, 255, 0};
const Rgb kBlue{0, 0, 255};
const Rgb kBlack{0, 0, 0};

// The fixture figure on a 200 × 100 stage drawn by SDL's software renderer, its frames run on a
// manual clock. At rest its tail, body and head are 16-point squares centred on (20, 50),
// (60, 50) and (100, 50); "wave" lifts the head alone by 40 points over one second.
class KestrixRenderTest : public art_test::ArtFixture {
protected:
    KestrixRenderTest() : ArtFixture(1) {}

    void SetUp() override
    {
        ArtFixture::SetUp();
        makeStage(200, 100, 0x000000);
    }
};

bool inHeadPath(int x, int y)
{
    // The head's square at rest and lifted, with a point for the blended edges.
    return x >= 91 && x <= 109 && y >= 1 && y <= 59;
}

TEST_F(KestrixRenderTest, TheAnimationMovesTheHeadAndNothingElse)
{
    figure_assets::holdFigure();
    auto content = std::make_shared<bramble::SpriteVantel>();
    stage->addChild(content);
    bramble::KestrixUI figure(content, "figure");
    runtime.step();
    ASSERT_TRUE(figure.isReady());

    ASSERT_TRUE(figure.changeAnimation("wave", 0).ok());
    runtime.step();
    const SdlRenderer::Frame before = draw();
    EXPECT_TRUE(near(before.pixelAt(20, 50), kBlue));
    EXPECT_TRUE(near(before.pixelAt(60, 50), kRed));
    EXPECT_TRUE(near(before.pixelAt(100, 50), kGreen));
    EXPECT_TRUE(near(before.pixelAt(100, 30), kBlack));

    // About half the animation: the head about 20 points up.
    runtime.advance(0.5);
    const SdlRenderer::Frame after = draw();
    EXPECT_TRUE(near(after.pixelAt(100, 50), kBlack));
    EXPECT_TRUE(near(after.pixelAt(100, 30), kGreen));

    int moved = 0;
    int strays = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            if (before.pixelAt(x, y) == after.pixelAt(x, y))
                continue;
            if (inHeadPath(x, y))
                ++moved;
            else
                ++strays;
        }
    EXPECT_GT(moved, 16 * 16);
    EXPECT_EQ(strays, 0);
    EXPECT_TRUE(near(after.pixelAt(20, 50), kBlue));
    EXPECT_TRUE(near(after.pixelAt(60, 50), kRed));

    figure.destroy();
}

} // namespace
