#include "gestures/gestures/RotationGestureRecognizer.hpp"

#include "gestures/utils/GestureType.hpp"
#include "platform/display/DisplayObject.hpp"

#include <cmath>
#include <numbers>

namespace bramble {

using platform::display::Point;
using platform::display::TouchPhase;

namespace {

Point positionOf(const platform::display::Touch& touch)
{
    return {touch.globalX(), touch.globalY()};
}

// Into (-pi, pi]: the angle jumps by a full turn where the finger crosses the line above the
// pivot, and that jump is no turn of the fingers.
double shortestTurn(double radians)
{
    constexpr double kTurn = 2 * std::numbers::pi;
    while (radians > std::numbers::pi)
        radians -= kTurn;
    while (radians <= -std::numbers::pi)
        radians += kTurn;
    return radians;
}

} // namespace

RotationGestureRecognizer::RotationGestureRecognizer(int priority, bool requireGestureRecognizerToFail)
    : GestureRecognizerPlugin(GestureType::ROTATE, priority, requireGestureRecognizerToFail, true, 2)
{
}

bool RotationGestureRecognizer::anyEnded(const TouchList& touches)
{
    return touches[0]->phase() == TouchPhase::Ended || touches[1]->phase() == TouchPhase::Ended;
}

void RotationGestureRecognizer::forgetPositions()
{
    _p1 = {};
    _p2 = {};
    _prevAngle = 0;
}

bool RotationGestureRecognizer::checkGesture(const TouchList& touches)
{
    if (touches.size() != 2) {
        _pivot.x = 0;
        _result->dx = 0;
        _result->dy = 0;
        _angle = 0;
        _prevAngle = 0;
        return _began;
    }
    if (anyEnded(touches))
        return _began;
    if (!_began) {
        if (hasBeganCallback())
            notifyBegan();
        forgetPositions();
        _began = true;
    }
    if (_p1.x == 0) {
        _p1 = positionOf(*touches[0]);
        _p2 = positionOf(*touches[1]);
        _prevAngle = 0;
    }
    return true;
}

bool RotationGestureRecognizer::updateValue(const TouchList& touches)
{
    if (touches.size() != 2 || anyEnded(touches)) {
        _began = false;
        notifyEnded();
        forgetPositions();
        return false;
    }
    const Point q1 = positionOf(*touches[0]);
    const Point q2 = positionOf(*touches[1]);
    const double m1 = Point::distance(q1, _p1);
    const double m2 = Point::distance(q2, _p2);
    if (m1 == 0 && m2 == 0) {
        _p1 = q1;
        _p2 = q2;
        return true;
    }
    const double share = m1 / (m1 + m2);
    const Point pivot{_p1.x + (_p2.x - _p1.x) * share, _p1.y + (_p2.y - _p1.y) * share};
    _result->dx = pivot.x - _pivot.x;
    _result->dy = pivot.y - _pivot.y;
    _pivot = pivot;
    auto* object = target();
    _result->localLocation = object ? object->globalToLocal(pivot) : pivot;
    if (_prevAngle == 0) {
        // The horizontal difference comes first: the angle is measured from straight below.
        _prevAngle = std::atan2(_p1.x - pivot.x, _p1.y - pivot.y);
        _result->dx = 0;
        _result->dy = 0;
    }
    _angle = std::atan2(q1.x - pivot.x, q1.y - pivot.y);
    // Mended: without this a turn across the line above the pivot reported a full extra turn.
    _result->rotation = shortestTurn(_prevAngle - _angle);
    _prevAngle = _angle;
    notifyChanged();
    _p1 = q1;
    _p2 = q2;
    return _began;
}

} // namespace bramble
