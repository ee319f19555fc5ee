/*
 * Gives display tests an in-memory PNG built from raw pixels, a fixture with a current 800 x 600
 * stage, and a point comparison with a tolerance. The PNG writer assembles each chunk in turn and
 * leaves compression and checksums to zlib.
 */
#pragma once

#include "platform/core/Value.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace display_test {

// A PNG file written by hand: RGBA, 8 bits, no interlace, filter 0 on every row.
inline platform::Bytes makePng(int width, int height, const platform::Bytes& rgba)
{
    platform::Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // PNG stores its numbers with the highest byte first, whatever the machine does: 800 becomes
    // 00 00 03 20.
    auto be32 = [](platform::Bytes& b, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            b.push_back(static_cast<std::uint8_t>(v >> shift));
    };
    // The length counts the data alone while the checksum covers type and data together, so the
    // two are joined in typed first. The type must have four characters.
    auto chunk = [&](const char* type, const platform::Bytes& data) {
        be32(out, static_cast<std::uint32_t>(data.size()));
        platform::Bytes typed(type, type + 4);
        typed.insert(typed.end(), data.begin(), data.end());
        out.insert(out.end(), typed.begin(), typed.end());
        be32(out, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
    };
    platform::Bytes header;
    be32(header, static_cast<std::uint32_t>(width));
    be32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});
    chunk("IHDR", header);
    platform::Bytes raw;
    for (int y = 0; y < height; ++y) {
        // The filter byte stands before each row, so raw grows to height × (width × 4 + 1) bytes:
        // 27 for a 2 x 3 picture.
        raw.push_back(0);
        // rgba must hold width × height × 4 bytes, top row first and without padding between rows.
        const auto row = rgba.begin() + static_cast<std::ptrdiff_t>(y) * width * 4;
        raw.insert(raw.end(), row, row + width * 4);
    }
    // The buffer starts at zlib's worst case. compress then writes the real length back into size,
    // and the resize cuts off the unused tail, which would otherwise end up inside the chunk.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    platform::Bytes packed(size);
    compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(size);
    chunk("IDAT", packed);
    chunk("IEND", {});
    return out;
}

// A stage that is the current one for the test, and none afterwards.
class StageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::display::Stage::setCurrent(nullptr);
        stage = platform::display::Stage::create(800, 600);
        // The current stage is set through a plain pointer; the stage member is what keeps the
        // object alive during the test.
        platform::display::Stage::setCurrent(stage.get());
    }
    // Lets go of the fixture's stage and then clears the current one, so the next test does not
    // start with a stale pointer.
    void TearDown() override
    {
        stage.reset();
        platform::display::Stage::setCurrent(nullptr);
    }

    std::shared_ptr<platform::display::Stage> stage;
};

} // namespace display_test

// Doubles that went through sines and cosines.
#define EXPECT_POINT_NEAR(p, ex, ey)                                                                         \
    do {                                                                                                     \
        EXPECT_NEAR((p).x, (ex), 1e-9);                                                                      \
        EXPECT_NEAR((p).y, (ey), 1e-9);                                                                      \
    } while (0)
