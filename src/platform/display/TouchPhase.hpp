#pragma once

#include <cstdint>
#include <string_view>

namespace platform::display {

// Where a touch is in its life: hover (a mouse pointer over the stage without a press), began,
// moved, stationary (down and not moved this frame), ended.
enum class TouchPhase : std::uint8_t { Hover, Began, Moved, Stationary, Ended };

constexpr std::string_view touchPhaseName(TouchPhase phase)
{
    switch (phase) {
    case TouchPhase::Hover:
        return "hover";
    case TouchPhase::Began:
        return "began";
    case TouchPhase::Moved:
        return "moved";
    case TouchPhase::Stationary:
        return "stationary";
    case TouchPhase::Ended:
        return "ended";
    }
    return "";
}

} // namespace platform::display
