#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace render_test {

struct Rgb {
    int r, g, b;
};

// The colour of an RGBA pixel, without its alpha.
inline Rgb rgbOf(std::uint32_t rgba)
{
    return {static_cast<int>(rgba >> 24), static_cast<int>((rgba >> 16) & 0xFF),
            static_cast<int>((rgba >> 8) & 0xFF)};
}

// Software rendering differs a little from one build to the next at edges and in blends.
inline ::testing::AssertionResult near(std::uint32_t actual, Rgb expected, int tolerance = 6)
{
    const Rgb got = rgbOf(actual);
    if (std::abs(got.r - expected.r) <= tolerance && std::abs(got.g - expected.g) <= tolerance &&
        std::abs(got.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << got.r << ", " << got.g << ", " << got.b << "), expected (" << expected.r << ", "
           << expected.g << ", " << expected.b << ")";
}

} // namespace render_test
