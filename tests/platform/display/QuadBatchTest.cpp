/*
 * Adds images to a QuadBatch and reads its vertices directly. The first test shows that a quad is
 * copied with its transform, alpha and texture coordinates at the moment it is added. The second
 * shows which differences in drawing state make the batch turn a quad away.
 */
#include "platform/display/QuadBatch.hpp"

#include "platform/core/Logger.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <gtest/gtest.h>

#include <numbers>

using namespace platform::display;

TEST(QuadBatch, CopiesImagesWithTheirTransformAndAlpha)
{
    auto atlas = std::make_shared<TextureAtlas>(Texture::fromColor(64, 64, 0xFFFFFFFF).value());
    ASSERT_TRUE(atlas->addRegion("a", {0, 0, 32, 32}));
    ASSERT_TRUE(atlas->addRegion("b", {32, 0, 16, 16}));
    QuadBatch batch;
    // One image serves every copy, as the layout builder does.
    Image image(atlas->getTexture("a"));
    image.setX(10);
    image.setAlpha(0.5);
    EXPECT_TRUE(batch.addQuad(image));
    image.setTexture(atlas->getTexture("b"));
    image.readjustSize();
    image.setX(100);
    image.setScaleX(-1); // mirrored
    image.setAlpha(1);
    EXPECT_TRUE(batch.addQuad(image));
    EXPECT_EQ(batch.numQuads(), 2);
    const auto& v = batch.vertices();
    EXPECT_FLOAT_EQ(v[0].x, 10);
    // 0.5 * 255 = 127.5, rounded up.
    EXPECT_EQ(v[0].a, 128);
    EXPECT_FLOAT_EQ(v[4].x, 100);
    // Each quad has four vertices, so the second starts at 4. Mirrored about x = 100 and 16 wide,
    // its right corner is at 84; that corner's u is (32 + 16) / 64 = 0.75.
    EXPECT_FLOAT_EQ(v[5].x, 84); // the right corner went left
    EXPECT_FLOAT_EQ(v[5].u, 0.75f);
    // The first quad spans x from 10 to 42 and the second from 84 to 100, which gives a width of
    // 90.
    EXPECT_EQ(batch.getBounds(&batch), (Rectangle{10, 0, 90, 32}));
    // The copies do not follow the image.
    image.setX(0);
    EXPECT_FLOAT_EQ(batch.vertices()[4].x, 100);
    batch.reset();
    EXPECT_EQ(batch.numQuads(), 0);
    EXPECT_EQ(batch.texture(), nullptr);
}

TEST(QuadBatch, RefusesAQuadOfAnotherTexture)
{
    // Silences the log for the refusals below. The checks are EXPECTs, so a failed one still
    // reaches the line that restores the sink.
    platform::setLogSink([](platform::LogLevel, std::string_view) {});
    QuadBatch batch;
    Image one(Texture::fromColor(4, 4, 0xFFFFFFFF).value());
    Image two(Texture::fromColor(4, 4, 0xFFFFFFFF).value());
    EXPECT_TRUE(batch.addQuad(one));
    // Same size and colour, but a separate texture: identity counts, not content.
    EXPECT_FALSE(batch.addQuad(two));
    Quad plain(4, 4);
    EXPECT_FALSE(batch.addQuad(plain));
    one.setSmoothing(TextureSmoothing::None);
    EXPECT_FALSE(batch.addQuad(one));
    platform::setLogSink(nullptr);
    EXPECT_EQ(batch.numQuads(), 1);
}
