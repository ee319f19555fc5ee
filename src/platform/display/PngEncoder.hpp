#pragma once

#include "platform/core/Value.hpp"

#include <cstdint>
#include <span>

namespace platform::display {

// Writes straight RGBA, 8 bits a channel, as a PNG file: no interlace, no filter on any row,
// the rows deflated at the zlib level given (0 stores them as they are). Without filters the
// file decodes faster, and for the game's flat-coloured art it is no larger.
class PngEncoder {
public:
    // rgba holds width × height × 4 bytes, rows top first: std::invalid_argument otherwise, or
    // for a level outside 0 to 9.
    static Bytes encode(int width, int height, std::span<const std::uint8_t> rgba, int level);
};

} // namespace platform::display
