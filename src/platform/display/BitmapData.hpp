#pragma once

#include "platform/core/Value.hpp"

namespace platform::display {

// A picture on the CPU: straight RGBA, 8 bits a channel, rows top first (width × height × 4
// bytes). What image loaders hand out; a texture is made from it when it is to be drawn.
struct BitmapData {
    int width = 0;
    int height = 0;
    Bytes rgba;
};

} // namespace platform::display
