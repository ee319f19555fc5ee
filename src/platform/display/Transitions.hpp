#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::display {

// The named easing curves of tweens: each maps the elapsed fraction of a tween (0 to 1) to the
// fraction of the way done. All start at 0 and end at 1; the back and elastic curves overshoot
// on the way.
class Transitions {
public:
    using Curve = double (*)(double ratio);

    static constexpr const char* LINEAR = "linear";
    static constexpr const char* EASE_IN = "easeIn";
    static constexpr const char* EASE_OUT = "easeOut";
    static constexpr const char* EASE_IN_OUT = "easeInOut";
    static constexpr const char* EASE_OUT_IN = "easeOutIn";
    static constexpr const char* EASE_IN_BACK = "easeInBack";
    static constexpr const char* EASE_OUT_BACK = "easeOutBack";
    static constexpr const char* EASE_IN_OUT_BACK = "easeInOutBack";
    static constexpr const char* EASE_OUT_IN_BACK = "easeOutInBack";
    static constexpr const char* EASE_IN_ELASTIC = "easeInElastic";
    static constexpr const char* EASE_OUT_ELASTIC = "easeOutElastic";
    static constexpr const char* EASE_IN_OUT_ELASTIC = "easeInOutElastic";
    static constexpr const char* EASE_OUT_IN_ELASTIC = "easeOutInElastic";
    static constexpr const char* EASE_IN_BOUNCE = "easeInBounce";
    static constexpr const char* EASE_OUT_BOUNCE = "easeOutBounce";
    static constexpr const char* EASE_IN_OUT_BOUNCE = "easeInOutBounce";
    static constexpr const char* EASE_OUT_IN_BOUNCE = "easeOutInBounce";

    // The curve of that name; an unknown name logs a warning and gives the linear curve.
    static Curve get(std::string_view name);
    static bool exists(std::string_view name);
    static std::vector<std::string> names();

    static double linear(double r);
    static double easeIn(double r);
    static double easeOut(double r);
    static double easeInOut(double r);
    static double easeOutIn(double r);
    static double easeInBack(double r);
    static double easeOutBack(double r);
    static double easeInOutBack(double r);
    static double easeOutInBack(double r);
    static double easeInElastic(double r);
    static double easeOutElastic(double r);
    static double easeInOutElastic(double r);
    static double easeOutInElastic(double r);
    static double easeInBounce(double r);
    static double easeOutBounce(double r);
    static double easeInOutBounce(double r);
    static double easeOutInBounce(double r);
};

} // namespace platform::display
