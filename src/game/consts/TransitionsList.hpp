#pragma once

namespace bramble {

// Transition names carried by screen and popup requests.
class TransitionsList {
public:
    static constexpr const char* NONE = "none";
    static constexpr const char* RIGHT_TO_LEFT = "RightToLeft";
    static constexpr const char* LEFT_TO_RIGHT = "LeftToRight";
    static constexpr const char* SHOW = "SHOW";
    static constexpr const char* HIDE = "HIDE";
    static constexpr const char* BACK = "BACK";
    static constexpr const char* CLOSE = "CLOSE";
};

} // namespace bramble
