#pragma once

#include "platform/core/Result.hpp"

#include <array>
#include <cstdint>
#include <span>

namespace platform::display {

// The pixel arithmetic of the filters, over straight RGBA buffers (8 bits a channel, rows top
// first). Shared by the renderer and the stage snapshot.
class FilterMath {
public:
    // Four rows of five: each output channel (R, G, B, A) is the sum of the input channels times
    // the row's first four numbers, plus the fifth (an offset in 0 to 255 units).
    using ColorMatrix = std::array<float, 20>;

    static constexpr ColorMatrix kIdentity = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    // The weights of red, green and blue in perceived brightness.
    static constexpr float kLumaR = 0.299f;
    static constexpr float kLumaG = 0.587f;
    static constexpr float kLumaB = 0.114f;

    static Status applyColorMatrix(std::span<std::uint8_t> rgba, int width, int height, const ColorMatrix& m);

    // A box blur of blurX by blurY pixels (the box spans that many pixels, rounded to the next
    // odd number; 1 or less leaves that direction alone), run `passes` times: three passes are
    // close to a gaussian. Colours are blurred premultiplied, so transparent pixels do not darken
    // their neighbours; outside the buffer is transparent, so a spot well inside keeps its
    // total weight.
    static Status boxBlur(std::span<std::uint8_t> rgba, int width, int height, double blurX, double blurY,
                          int passes = 1);

    // A gaussian blur of the standard deviations, made of three box passes of matched widths.
    static Status gaussianBlur(std::span<std::uint8_t> rgba, int width, int height, double sigmaX,
                               double sigmaY);

    // Matrix product: `second` applied after `first`.
    static ColorMatrix concat(const ColorMatrix& first, const ColorMatrix& second);
};

} // namespace platform::display
