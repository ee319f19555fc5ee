/*
 * Makes textures from PNG bytes, raw pixels and a single colour, and checks both the results and
 * the refusals. Pixel data is four bytes per pixel in the order red, green, blue, alpha, row by
 * row, and pixelAt packs the same four into one number with red on top. Factories return a result
 * that holds either a texture or an error text. The last test follows one texture through
 * replacing its pixels and disposal.
 */
#include "platform/display/Texture.hpp"

#include "DisplayTestSupport.hpp"
#include "platform/display/ConcreteTexture.hpp"

#include <gtest/gtest.h>

using namespace platform::display;
using platform::Bytes;

TEST(Texture, FromPngBytesDecodesToStraightRgba)
{
    // 2 x 2: red, half-transparent green, blue, transparent white.
    const Bytes pixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 255, 255, 255, 0};
    auto texture = Texture::fromPngBytes(display_test::makePng(2, 2, pixels), 2);
    ASSERT_TRUE(texture) << texture.error();
    const auto& t = *texture.value();
    EXPECT_EQ(t.pixelWidth(), 2);
    EXPECT_EQ(t.pixelHeight(), 2);
    // The transparent white pixel must keep its three 255s; multiplying colour by alpha would have
    // turned them to 0.
    EXPECT_EQ(t.pixels(), pixels);
    EXPECT_EQ(t.pixelAt(1, 0), 0x00FF0080u);
    // Points are pixels over the scale.
    EXPECT_DOUBLE_EQ(t.width(), 1);
    EXPECT_DOUBLE_EQ(t.nativeWidth(), 2);
    EXPECT_FALSE(t.premultipliedAlpha());
}

TEST(Texture, BadPngBytesFail)
{
    const Bytes good = display_test::makePng(4, 4, Bytes(64, 200));
    Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    Bytes corrupt = good;
    // A PNG has 8 signature bytes, 25 for the header chunk and 8 before the data of the next
    // chunk, which gives 41. The last 12 bytes are the end chunk and stay intact.
    for (std::size_t i = 41; i < corrupt.size() - 12; ++i)
        corrupt[i] ^= 0x5A; // inside the compressed pixels
    Bytes huge = display_test::makePng(1, 1, Bytes(4, 0));
    // The width sits in bytes 16 to 19, highest byte first.
    huge[16] = 0x00, huge[17] = 0x01, huge[18] = 0x00, huge[19] = 0x00; // width 65536 in the header
    Bytes zeroWide = display_test::makePng(1, 1, Bytes(4, 0));
    // The low byte held the 1 of the width, so clearing it makes the width 0.
    zeroWide[19] = 0;
    struct Row {
        const char* what;
        Bytes bytes;
    };
    const std::vector<Row> rows = {
        {"empty", {}},
        {"not a PNG", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                            0,   0,   0,   0,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"truncated", truncated},
        {"corrupt pixels", corrupt},
        {"too wide for the cap", huge},
        {"zero wide", zeroWide},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto texture = Texture::fromPngBytes(row.bytes);
        EXPECT_FALSE(texture);
        EXPECT_FALSE(texture.error().empty());
    }
}

TEST(Texture, FromPixelsAndFromColorCheckTheirSizes)
{
    // 2 x 1 pixels need 8 bytes, so 7 are refused below.
    EXPECT_TRUE(Texture::fromPixels(2, 1, Bytes(8, 1)));
    EXPECT_FALSE(Texture::fromPixels(2, 1, Bytes(7, 1)));
    // No bytes would match a width of 0, yet an empty texture is still refused.
    EXPECT_FALSE(Texture::fromPixels(0, 1, Bytes()));
    EXPECT_FALSE(Texture::fromPixels(Texture::kMaxSize + 1, 1, Bytes()));
    // The byte count is right; the scale of 0 is what fails.
    EXPECT_FALSE(Texture::fromPixels(1, 1, Bytes(4, 0), 0));
    auto colour = Texture::fromColor(3, 2, 0x11223344);
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour.value()->pixelAt(2, 1), 0x11223344u);
    EXPECT_EQ(colour.value()->pixelAt(3, 0), 0u); // outside
}

TEST(Texture, SetPixelsBumpsTheVersionAndDisposeFreesEverything)
{
    auto texture = Texture::fromColor(2, 2, 0xFFFFFFFF).value();
    texture->setRendererHandle(std::make_shared<int>(7));
    const auto before = texture->version();
    // A 2 x 2 texture needs 16 bytes, so 3 are rejected.
    EXPECT_FALSE(texture->setPixels(Bytes(3)));
    EXPECT_TRUE(texture->setPixels(Bytes(16, 9)));
    EXPECT_GT(texture->version(), before);
    texture->dispose();
    EXPECT_TRUE(texture->disposed());
    EXPECT_TRUE(texture->pixels().empty());
    EXPECT_EQ(texture->rendererHandle(), nullptr);
    // Reading a disposed texture gives 0, as reading outside one does.
    EXPECT_EQ(texture->pixelAt(0, 0), 0u);
}
