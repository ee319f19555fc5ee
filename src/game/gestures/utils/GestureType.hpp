#pragma once

namespace bramble {

// The gesture types, each the key of its recogniser in the manager's type table.
struct GestureType {
    static constexpr const char* TAP = "tap";
    static constexpr const char* DOUBLE_TAP = "doubleTap";
    static constexpr const char* HOLD = "hold";
    static constexpr const char* PAN = "pan";
    static constexpr const char* SWIPE = "swipe";
    static constexpr const char* PINCH = "pinch";
    static constexpr const char* ROTATE = "rotate";
};

} // namespace bramble
