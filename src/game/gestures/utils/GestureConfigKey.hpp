#pragma once

namespace bramble {

// Settings a description can hand its recogniser.
struct GestureConfigKey {
    static constexpr const char* MAX_DIST = "max_dist";
    static constexpr const char* TIME_THRESHOLD = "timeThreshold";
    static constexpr const char* POINT_MODE = "pointMode";
    // A predicate without arguments: while it answers false the recogniser is not asked.
    static constexpr const char* SHOULD_RECEIVE_TOUCH = "shouldReceiveTouch";
};

} // namespace bramble
