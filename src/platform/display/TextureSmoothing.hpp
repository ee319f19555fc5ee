#pragma once

#include <cstdint>

namespace platform::display {

// How a texture is sampled when it is drawn larger or smaller than its pixels.
enum class TextureSmoothing : std::uint8_t { None, Bilinear, Trilinear };

} // namespace platform::display
