/*
 * Checks what images and quads hand to the renderer: corner positions, texture coordinates,
 * colours and smoothing. Vertices are read directly where numbers matter, while a null renderer
 * shows whether anything was drawn at all.
 */
#include "platform/display/Image.hpp"

#include "DisplayTestSupport.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/NullRenderer.hpp"
#include "platform/display/SubTexture.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <gtest/gtest.h>

using namespace platform::display;
using display_test::StageTest;

TEST(Image, TakesItsTexturesUntrimmedSize)
{
    auto root = Texture::fromColor(100, 100, 0xFFFFFFFF).value();
    // The region is 20 x 30 at (10, 10) of a 100 x 100 texture. The frame's negative offset puts
    // it 5 right and 2 down inside an untrimmed 40 x 50 picture, so its far corner is at (5 + 20,
    // 2 + 30) = (25, 32).
    auto trimmed = SubTexture::create(root, {10, 10, 20, 30}, Rectangle{-5, -2, 40, 50}).value();
    Image image(trimmed);
    EXPECT_DOUBLE_EQ(image.width(), 40);
    EXPECT_DOUBLE_EQ(image.height(), 50);
    // The picture stands at its place in the frame, with the region's coordinates.
    const auto& v = image.localVertices();
    EXPECT_FLOAT_EQ(v[0].x, 5);
    EXPECT_FLOAT_EQ(v[0].y, 2);
    EXPECT_FLOAT_EQ(v[3].x, 25);
    EXPECT_FLOAT_EQ(v[3].y, 32);
    EXPECT_FLOAT_EQ(v[0].u, 0.1f);
    // Texture coordinates come from the region, not the frame: 10 / 100 on the left and (10 + 30)
    // / 100 at the bottom.
    EXPECT_FLOAT_EQ(v[3].v, 0.4f);
}

TEST(Image, TextureSwapKeepsTheSizeUnlessReadjusted)
{
    auto small = Texture::fromColor(10, 10, 0xFFFFFFFF).value();
    auto large = Texture::fromColor(30, 20, 0xFFFFFFFF).value();
    Image image(small);
    // The new texture is stretched over the old 10 x 10 area until readjustSize takes over its own
    // size.
    image.setTexture(large);
    EXPECT_DOUBLE_EQ(image.width(), 10);
    image.readjustSize();
    EXPECT_DOUBLE_EQ(image.width(), 30);
    EXPECT_DOUBLE_EQ(image.height(), 20);
}

TEST(Image, TintTexCoordsAndSmoothingReachTheVertices)
{
    auto t = Texture::fromColor(10, 10, 0xFFFFFFFF).value();
    Image image(t);
    image.setColor(0x80FF00);
    // Moves vertex 1 to the middle of the texture's width; the arguments are the vertex, then u
    // and v.
    image.setTexCoords(1, 0.5, 0);
    image.setSmoothing(TextureSmoothing::None);
    const auto& v = image.localVertices();
    EXPECT_EQ(v[2].r, 0x80);
    EXPECT_EQ(v[2].g, 0xFF);
    EXPECT_EQ(v[2].b, 0x00);
    EXPECT_FLOAT_EQ(v[1].u, 0.5f);
    EXPECT_EQ(image.drawnSmoothing(), TextureSmoothing::None);
    EXPECT_EQ(image.getTexCoords(1).x, 0.5);
}

TEST(Image, WithoutATextureDrawsNothing)
{
    NullRenderer renderer;
    auto stage = Stage::create(10, 10);
    stage->addChild(std::make_shared<Image>(nullptr));
    stage->render(renderer);
    // A missing texture yields no batch at all, not an untextured quad.
    EXPECT_TRUE(renderer.frameBatches().empty());
}

TEST_F(StageTest, ADisposedTextureDrawsNothing)
{
    auto t = Texture::fromColor(4, 4, 0xFFFFFFFF).value();
    stage->addChild(std::make_shared<Image>(t));
    // The image still refers to the texture, so rendering itself has to notice that it was
    // disposed.
    t->dispose();
    NullRenderer renderer;
    stage->render(renderer);
    EXPECT_TRUE(renderer.frameBatches().empty());
}

TEST(Quad, CornerColoursAndAlphas)
{
    Quad quad(10, 10, 0x27FFFF);
    quad.setVertexColor(2, 0xFFD23B);
    quad.setVertexColor(3, 0xFFD23B);
    quad.setVertexAlpha(1, 0.5);
    const auto& v = quad.localVertices();
    EXPECT_EQ(v[0].r, 0x27);
    EXPECT_EQ(v[2].g, 0xD2);
    // 0.5 × 255 is 127.5, rounded up to 128. Corner 3 keeps 255, since an alpha belongs to one
    // corner.
    EXPECT_EQ(v[1].a, 128);
    EXPECT_EQ(v[3].a, 255);
    EXPECT_EQ(quad.getVertexColor(3), 0xFFD23Bu);
    // A quad has corners 0 to 3, and an index beyond them throws instead of reading past the end.
    EXPECT_THROW(quad.getVertexColor(4), std::out_of_range);
}
