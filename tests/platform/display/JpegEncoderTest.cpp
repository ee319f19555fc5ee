/*
 * Feeds JpegEncoder::encode fixed pseudo-random bitmaps and reads the result back without a JPEG
 * decoder. noise() makes the input and frameSize() walks the segments of the output to find the
 * size it declares. The tests cover the stream's outer markers, the effect and limits of the
 * quality setting, and bitmaps that must come back as an error.
 */
#include "platform/display/JpegEncoder.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform::display {
namespace {

// Width and height from the frame header of a baseline JPEG; 0 x 0 when there is none.
std::pair<int, int> frameSize(const Bytes& jpeg)
{
    // Starts after the two-byte SOI marker. A segment's length counts its own two bytes but not
    // the marker, so the next one is 2 + length further on.
    for (std::size_t i = 2; i + 8 < jpeg.size();) {
        if (jpeg[i] != 0xFF)
            break;
        const int marker = jpeg[i + 1];
        const std::size_t length = (std::size_t(jpeg[i + 2]) << 8) | jpeg[i + 3];
        if (marker == 0xC0)
            return {(jpeg[i + 7] << 8) | jpeg[i + 8], (jpeg[i + 5] << 8) | jpeg[i + 6]};
        i += 2 + length;
    }
    return {0, 0};
}

BitmapData noise(int width, int height)
{
    BitmapData bitmap{width, height, Bytes(static_cast<std::size_t>(width) * height * 4)};
    std::uint32_t state = 12345;
    for (auto& byte : bitmap.rgba) {
        // The seed is fixed, so equal sizes give equal bitmaps. The top byte is taken because the
        // low bits of such a generator repeat quickly.
        state = state * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bitmap;
}

TEST(JpegEncoder, WritesAWholeJpegOfTheBitmapsSize)
{
    // Neither side is a multiple of 8, so a size padded to whole blocks would show up as 40 x 24.
    auto jpeg = JpegEncoder::encode(noise(37, 21));
    ASSERT_TRUE(jpeg.ok()) << jpeg.error();
    const Bytes& bytes = jpeg.value();
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    EXPECT_EQ(bytes[bytes.size() - 2], 0xFF);
    EXPECT_EQ(bytes[bytes.size() - 1], 0xD9);
    EXPECT_EQ(frameSize(bytes), std::make_pair(37, 21));
}

TEST(JpegEncoder, QualityTradesSizeAndIsHeldInRange)
{
    const BitmapData bitmap = noise(64, 64);
    const std::size_t low = JpegEncoder::encode(bitmap, 10).value().size();
    const std::size_t usual = JpegEncoder::encode(bitmap).value().size();
    const std::size_t best = JpegEncoder::encode(bitmap, 100).value().size();
    EXPECT_LT(low, usual);
    EXPECT_LT(usual, best);
    EXPECT_EQ(JpegEncoder::encode(bitmap, -5).value(), JpegEncoder::encode(bitmap, 1).value());
    EXPECT_EQ(JpegEncoder::encode(bitmap, 500).value(), JpegEncoder::encode(bitmap, 100).value());
}

TEST(JpegEncoder, RefusesBitmapsItCannotEncode)
{
    struct Row {
        std::string name;
        BitmapData bitmap;
    };
    // The negative row has the 16 bytes of a 2 x 2 bitmap and the too wide row has exactly the
    // bytes its size needs, so a check of the byte count's magnitude cannot explain those
    // refusals.
    const std::vector<Row> rows = {
        {"empty", BitmapData{}},
        {"negative", BitmapData{-2, 2, Bytes(16)}},
        {"short pixels", BitmapData{4, 4, Bytes(4 * 4 * 4 - 1)}},
        {"long pixels", BitmapData{4, 4, Bytes(4 * 4 * 4 + 4)}},
        {"too wide",
         BitmapData{JpegEncoder::MAX_SIDE + 1, 1, Bytes(std::size_t(JpegEncoder::MAX_SIDE + 1) * 4)}},
    };
    for (const Row& row : rows) {
        auto jpeg = JpegEncoder::encode(row.bitmap);
        EXPECT_FALSE(jpeg.ok()) << row.name;
        EXPECT_FALSE(jpeg.error().empty()) << row.name;
    }
}

} // namespace
} // namespace platform::display
