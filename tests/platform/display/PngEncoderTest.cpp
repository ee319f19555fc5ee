/*
 * Encodes a computed gradient with PngEncoder and reads it back through PngDecoder, so the pair
 * must preserve the pixels exactly. chunks() looks at the raw file for what decoding does not
 * show, namely how the data is split. Arguments that contradict each other are expected to throw,
 * unlike the decoder's failures, which come back as results.
 */
#include "platform/display/PngEncoder.hpp"

#include "platform/display/PngDecoder.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace platform::display {
namespace {

Bytes gradient(int width, int height)
{
    Bytes rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            // Values wrap at 256, so a wide image repeats. Alpha reaches 0 at x = 255 while the
            // colours there are not all 0, so the large sheet also shows that the colour of fully
            // transparent pixels survives.
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = static_cast<std::uint8_t>(x ^ y);
            p[3] = static_cast<std::uint8_t>(255 - x);
        }
    return rgba;
}

// The data lengths of the chunks of that type.
std::vector<std::size_t> chunks(const Bytes& png, const char* type)
{
    std::vector<std::size_t> sizes;
    // Starts behind the 8-byte signature. Each chunk has 12 bytes around its data: length, type
    // and checksum, 4 each.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t length = (std::size_t{png[at]} << 24) | (std::size_t{png[at + 1]} << 16) |
                                   (std::size_t{png[at + 2]} << 8) | png[at + 3];
        if (std::memcmp(png.data() + at + 4, type, 4) == 0)
            sizes.push_back(length);
        at += 12 + length;
    }
    return sizes;
}

TEST(PngEncoder, WhatItWritesDecodesToTheSamePixelsAtEveryLevel)
{
    const Bytes rgba = gradient(70, 9);
    for (int level : {0, 1, 9}) {
        SCOPED_TRACE(level);
        const Bytes png = PngEncoder::encode(70, 9, rgba, level);
        auto decoded = PngDecoder::decode(png, 100);
        ASSERT_TRUE(decoded) << decoded.error();
        EXPECT_EQ(decoded.value().width, 70);
        EXPECT_EQ(decoded.value().height, 9);
        EXPECT_EQ(decoded.value().rgba, rgba);
    }
    // Level 0 does not compress: 70 * 9 * 4 = 2520 pixel bytes, plus a filter byte for each of the
    // 9 rows and the wrapping.
    EXPECT_GT(PngEncoder::encode(70, 9, rgba, 0).size(), rgba.size()) << "stored: every byte is there";
    EXPECT_LT(PngEncoder::encode(70, 9, rgba, 9).size(), rgba.size());
}

TEST(PngEncoder, ALargeStoredSheetIsSplitIntoChunksOfAtMostAMegabyte)
{
    const Bytes rgba = gradient(1024, 300); // 1.2 MB of pixels
    const Bytes png = PngEncoder::encode(1024, 300, rgba, 0);
    const std::vector<std::size_t> data = chunks(png, "IDAT");
    // The pixels take 1228800 bytes, more than the 1048576 of a full chunk but less than two, so a
    // full one and a remainder are expected.
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[0], std::size_t{1} << 20);
    EXPECT_EQ(chunks(png, "IEND").size(), 1u);
    EXPECT_EQ(PngDecoder::decode(png, 2048).value().rgba, rgba);
}

TEST(PngEncoder, SizesThatDoNotMatchThePixelsAreProgrammingErrors)
{
    EXPECT_THROW(PngEncoder::encode(2, 2, Bytes(15), 0), std::invalid_argument);
    // Zero pixels do match a width of 0, so it is the size itself that is refused. In the next
    // line the pixels fit and the level is past 9.
    EXPECT_THROW(PngEncoder::encode(0, 2, Bytes(), 0), std::invalid_argument);
    EXPECT_THROW(PngEncoder::encode(1, 1, Bytes(4), 10), std::invalid_argument);
}

} // namespace
} // namespace platform::display
