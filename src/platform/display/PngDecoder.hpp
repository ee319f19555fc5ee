#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <cstdint>
#include <span>

namespace platform::display {

// Decodes PNG files (untrusted bytes) to straight RGBA through SDL_image. The size is read from
// the header and checked against the cap before anything is decoded.
class PngDecoder {
public:
    struct Image {
        int width = 0;
        int height = 0;
        Bytes rgba;
    };

    static Result<Image> decode(std::span<const std::uint8_t> bytes, int maxSide);
};

} // namespace platform::display
