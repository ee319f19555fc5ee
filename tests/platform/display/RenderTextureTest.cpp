/*
 * Draws display objects into a RenderTexture, with and without an installed renderer. Creation is
 * checked for rounding and refused sizes. With a NullRenderer installed, the recorded target
 * batches show which transform and alpha were used and that nothing reached the stage.
 */
#include "platform/display/RenderTexture.hpp"

#include "DisplayTestSupport.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/NullRenderer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"

#include <gtest/gtest.h>

using namespace platform::display;

namespace {
// Installs a renderer for one test.
struct Installed {
    explicit Installed(Renderer* r) { Renderer::install(r); }
    // Runs even when an ASSERT leaves the test early, so later tests do not find a renderer that
    // no longer exists.
    ~Installed() { Renderer::install(nullptr); }
};
} // namespace

TEST(RenderTexture, SizeInPointsRoundsUpToPixels)
{
    auto t = RenderTexture::create(10.2, 5, 2);
    // 10.2 points at scale 2 are 20.4 pixels, rounded up to 21 so that nothing is cut off; 5
    // points are exactly 10.
    ASSERT_TRUE(t);
    EXPECT_EQ(t.value()->pixelWidth(), 21);
    EXPECT_EQ(t.value()->pixelHeight(), 10);
    EXPECT_EQ(t.value()->pixels().size(), 21u * 10u * 4u);
    EXPECT_FALSE(RenderTexture::create(0, 5));
    EXPECT_FALSE(RenderTexture::create(100000, 5));
    EXPECT_FALSE(RenderTexture::create(5, 5, -1));
}

TEST(RenderTexture, WithoutARendererItStaysBlank)
{
    auto t = RenderTexture::create(4, 4).value();
    Quad quad(4, 4, 0xFF0000);
    t->draw(quad);
    // The draw is counted although there is no renderer to produce pixels, and clearing resets
    // that count.
    EXPECT_EQ(t->drawCount(), 1);
    EXPECT_EQ(t->pixelAt(1, 1), 0u);
    t->clear();
    EXPECT_EQ(t->drawCount(), 0);
}

TEST(RenderTexture, DrawsThroughTheInstalledRenderer)
{
    NullRenderer renderer;
    // Declared after the renderer and therefore destroyed before it, which uninstalls it while it
    // still exists.
    Installed installed(&renderer);
    auto t = RenderTexture::create(64, 64).value();
    auto sprite = std::make_shared<Sprite>();
    sprite->setX(100); // its own transform is used unless a matrix is given
    sprite->addChild(std::make_shared<Quad>(10, 10))->setX(5);
    sprite->setFilter(std::make_shared<ColorMatrixFilter>());
    t->draw(*sprite);
    Matrix at;
    at.translate(1, 2);
    // The matrix replaces the sprite's own transform instead of adding to it: the quad lands at 1
    // + 5 = 6, without the sprite's 100. The first draw gave 100 + 5 = 105.
    t->draw(*sprite, &at, 0.5);
    auto hidden = std::make_shared<Quad>(3, 3);
    hidden->setVisible(false);
    t->draw(*hidden);
    t->clear();

    const auto& batches = renderer.targetBatches();
    // The invisible quad adds no batch, and the two recorded ones remain after the clear.
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].target, t.get());
    EXPECT_FLOAT_EQ(batches[0].vertices[0].x, 105);
    EXPECT_FLOAT_EQ(batches[1].vertices[0].x, 6);
    EXPECT_FLOAT_EQ(batches[1].vertices[0].y, 2);
    EXPECT_NEAR(batches[1].vertices[0].a, 128, 1);
    // The sprite's filter is applied in both draws, with and without a matrix.
    EXPECT_EQ(renderer.frameFilters().size(), 2u);
    EXPECT_EQ(renderer.targetClears(), 1);
    EXPECT_TRUE(renderer.balanced());
    EXPECT_TRUE(renderer.frameBatches().empty()); // nothing went to the stage
}
