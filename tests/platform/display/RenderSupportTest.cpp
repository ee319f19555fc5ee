/*
 * Renders small stages into a NullRenderer and inspects the batches it recorded. The tests check
 * when consecutive quads are merged, that vertices arrive with all parent transforms and alpha
 * applied, and how indices are laid out. The last one follows a filter, which surrounds its
 * object's batches and so prevents merging with what comes after. StageTest supplies the stage.
 */
#include "platform/display/RenderSupport.hpp"

#include "DisplayTestSupport.hpp"
#include "platform/display/BlurFilter.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/NullRenderer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <gtest/gtest.h>

using namespace platform::display;
using display_test::StageTest;

TEST_F(StageTest, ConsecutiveQuadsWithTheSameStateShareABatch)
{
    auto atlas = std::make_shared<TextureAtlas>(Texture::fromColor(32, 32, 0xFFFFFFFF).value());
    ASSERT_TRUE(atlas->addRegion("a", {0, 0, 16, 16}));
    ASSERT_TRUE(atlas->addRegion("b", {16, 0, 16, 16}));
    auto other = Texture::fromColor(8, 8, 0xFFFFFFFF).value();
    auto add = [&](std::shared_ptr<DisplayObject> o) { return stage->addChild(std::move(o)); };
    add(std::make_shared<Image>(atlas->getTexture("a")));
    add(std::make_shared<Image>(atlas->getTexture("b"))); // same root texture: same batch
    add(std::make_shared<Image>(other));                  // new texture
    add(std::make_shared<Quad>(4, 4));                    // untextured
    add(std::make_shared<Quad>(4, 4));                    // same
    add(std::make_shared<Image>(atlas->getTexture("a")))->setBlendMode(BlendMode::Add); // blend change
    auto smooth = add(std::make_shared<Image>(atlas->getTexture("a")));
    std::static_pointer_cast<Image>(smooth)->setSmoothing(TextureSmoothing::None); // smoothing change
    NullRenderer renderer;
    // Seven quads give five batches: two from the atlas, one with the other texture, two
    // untextured, one added and one unsmoothed.
    EXPECT_EQ(stage->render(renderer), 5);
    const auto& b = renderer.frameBatches();
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[0].numQuads(), 2);
    // The batch holds the root texture, not a region, which is what lets regions a and b share it.
    EXPECT_EQ(b[0].texture, atlas->texture()->root());
    EXPECT_EQ(b[1].texture, other.get());
    EXPECT_EQ(b[2].texture, nullptr);
    EXPECT_EQ(b[2].numQuads(), 2);
    EXPECT_EQ(b[3].blendMode, BlendMode::Add);
    EXPECT_EQ(b[4].smoothing, TextureSmoothing::None);
    EXPECT_EQ(renderer.frameQuads(), 7);
}

TEST_F(StageTest, FinalVerticesCarryTheWholeTransformAndAlphaChain)
{
    auto outer = stage->addChild(std::make_shared<Sprite>());
    outer->setX(100);
    outer->setScale(2);
    outer->setAlpha(0.5);
    auto quad = outer->addChild(std::make_shared<Quad>(10, 5, 0xFFFFFF));
    quad->setX(3);
    quad->setAlpha(0.5);
    NullRenderer renderer;
    stage->render(renderer);
    const auto& v = renderer.frameBatches().at(0).vertices;
    // The left edge is at 100 + 2 * 3 = 106 and the right at 100 + 2 * (3 + 10) = 126. Vertex 3 is
    // the bottom right corner, at y = 2 * 5 = 10.
    EXPECT_FLOAT_EQ(v[0].x, 106);
    EXPECT_FLOAT_EQ(v[3].x, 126);
    EXPECT_FLOAT_EQ(v[3].y, 10);
    // Alpha multiplies down the chain: 0.5 * 0.5 * 255 = 63.75.
    EXPECT_NEAR(v[0].a, 64, 1);
}

TEST_F(StageTest, BatchIndicesAreTwoTrianglesAQuad)
{
    struct Probe : NullRenderer {
        std::vector<int> indices;
        void drawBatch(const RenderBatch& batch) override
        {
            // Replaces the indices of an earlier batch. Both quads are untextured and share one
            // batch, so this still ends up with all twelve. The base call keeps the usual
            // recording going.
            indices.assign(batch.indices.begin(), batch.indices.end());
            NullRenderer::drawBatch(batch);
        }
    } renderer;
    stage->addChild(std::make_shared<Quad>(1, 1));
    stage->addChild(std::make_shared<Quad>(1, 1));
    stage->render(renderer);
    // Vertices 1 and 2 form the diagonal both triangles share. The second quad repeats the pattern
    // with 4 added.
    EXPECT_EQ(renderer.indices, (std::vector<int>{0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6}));
}

TEST_F(StageTest, AFilteredObjectIsDrawnBetweenPushAndPopWithItsPadding)
{
    auto sprite = stage->addChild(std::make_shared<Sprite>());
    sprite->addChild(std::make_shared<Quad>(20, 10));
    sprite->setX(50);
    sprite->setFilter(std::make_shared<BlurFilter>(4, 4, 1));
    auto after = stage->addChild(std::make_shared<Quad>(1, 1));
    NullRenderer renderer;
    stage->render(renderer);
    ASSERT_EQ(renderer.frameFilters().size(), 1u);
    // The padding is 2 on each side, so 20 x 10 at (50, 0) becomes 24 x 14 at (48, -2).
    EXPECT_EQ(renderer.frameFilters()[0].bounds, (Rectangle{48, -2, 24, 14}));
    ASSERT_EQ(renderer.frameBatches().size(), 2u); // the filter splits the batch
    EXPECT_EQ(renderer.frameBatches()[0].filterDepth, 1);
    EXPECT_EQ(renderer.frameBatches()[1].filterDepth, 0);
    // A disposed filter is skipped.
    sprite->filter()->dispose();
    stage->render(renderer);
    EXPECT_TRUE(renderer.frameFilters().empty());
    // Without a working filter the sprite is still drawn, and its quad now merges with the one
    // after it.
    EXPECT_EQ(renderer.frameBatches().size(), 1u);
}
