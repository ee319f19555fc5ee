#pragma once

#include <cstdint>

namespace platform::display {

// How a display object's pixels combine with what lies beneath. Auto takes the parent's mode;
// the stage's is Normal (alpha blending).
enum class BlendMode : std::uint8_t { Auto, Normal, None, Add, Multiply };

} // namespace platform::display
