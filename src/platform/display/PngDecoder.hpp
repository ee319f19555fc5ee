#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <cstdint>
#include <span>

namespace platform::display {

// Decodes PNG files (untrusted bytes) to straight RGBA, 8 bits a channel, whatever the file's
// colour type, depth or interlacing. The size is read from the header and checked against the
// cap before anything is decoded. Safe to call from any thread.
class PngDecoder {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };
    struct Image {
        int width = 0;
        int height = 0;
        Bytes rgba;
    };

    // The header's size, checked against the cap: what decode would fail on first.
    static Result<Size> size(std::span<const std::uint8_t> bytes, int maxSide);
    static Result<Image> decode(std::span<const std::uint8_t> bytes, int maxSide);
};

} // namespace platform::display
