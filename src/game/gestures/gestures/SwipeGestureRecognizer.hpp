#pragma once

#include "gestures/gestures/GestureRecognizerPlugin.hpp"

namespace bramble {

// Judged at the release on the touch's last step: more than 5 stage pixels horizontally, or
// more than 5 vertically when the last two moves were less than 0.1 s apart.
class SwipeGestureRecognizer : public GestureRecognizerPlugin {
public:
    static constexpr double kMinStep = 5;
    static constexpr double kMaxVerticalInterval = 0.1;

    explicit SwipeGestureRecognizer(int priority = 0, bool requireGestureRecognizerToFail = false);

    bool checkGesture(const TouchList& touches) override;
    // A new event each time, carrying the last step and its interval.
    void executeGesturRecognizedCallback() override;

private:
    double _dx = 0;
    double _dy = 0;
    double _interval = 0;
    double _time = 0;
};

} // namespace bramble
