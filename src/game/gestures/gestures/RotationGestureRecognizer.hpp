#pragma once

#include "gestures/gestures/GestureRecognizerPlugin.hpp"
#include "platform/display/Point.hpp"

namespace bramble {

// Two touches turning: reports the change of angle about a pivot on the segment between the
// touches, nearer the one that moved less. Clockwise on the y-down stage is positive.
class RotationGestureRecognizer : public GestureRecognizerPlugin {
public:
    explicit RotationGestureRecognizer(int priority = 0, bool requireGestureRecognizerToFail = false);

    bool checkGesture(const TouchList& touches) override;
    bool updateValue(const TouchList& touches) override;

private:
    static bool anyEnded(const TouchList& touches);
    void forgetPositions();

    platform::display::Point _p1;
    platform::display::Point _p2;
    platform::display::Point _pivot;
    double _angle = 0;
    double _prevAngle = 0;
    bool _began = false;
};

} // namespace bramble
