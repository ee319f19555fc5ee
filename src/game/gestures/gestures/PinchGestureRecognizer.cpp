/*
 * Turns two touches into a zoom ratio and a centre movement, both measured from one update to the
 * next. checkGesture() stores the starting centre and the vector between the touches;
 * updateValue() compares new positions with them and then replaces them. Losing a touch resets the
 * centre, so the next pair starts afresh.
 */
#include "gestures/gestures/PinchGestureRecognizer.hpp"

#include "gestures/utils/GestureType.hpp"
#include "platform/display/DisplayObject.hpp"

namespace bramble {

using platform::display::Point;
using platform::display::TouchPhase;

namespace {

Point positionOf(const platform::display::Touch& touch)
{
    return {touch.globalX(), touch.globalY()};
}

Point midpoint(const Point& a, const Point& b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

} // namespace

PinchGestureRecognizer::PinchGestureRecognizer(int priority, bool requireGestureRecognizerToFail)
    : GestureRecognizerPlugin(GestureType::PINCH, priority, requireGestureRecognizerToFail, true, 2)
{
}

bool PinchGestureRecognizer::anyEnded(const TouchList& touches)
{
    // Both places are indexed, so callers test for exactly two touches first.
    return touches[0]->phase() == TouchPhase::Ended || touches[1]->phase() == TouchPhase::Ended;
}

void PinchGestureRecognizer::reset(bool offsets)
{
    _center = {};
    if (offsets) {
        _result->dx = 0;
        _result->dy = 0;
    }
}

void PinchGestureRecognizer::locate(const Point& centre)
{
    // Without a target the centre stays in global coordinates.
    auto* object = target();
    _result->localLocation = object ? object->globalToLocal(centre) : centre;
}

bool PinchGestureRecognizer::checkGesture(const TouchList& touches)
{
    if (touches.size() != 2 || anyEnded(touches)) {
        reset(true);
        return false;
    }
    // A stored centre means the pinch is running, and its reference must not be overwritten here.
    if (_center != Point{})
        return true;
    const Point first = positionOf(*touches[0]);
    const Point second = positionOf(*touches[1]);
    _center = midpoint(first, second);
    _vector = first - second;
    // The first report is neutral: no movement and a ratio of 1.
    _result->dx = 0;
    _result->dy = 0;
    _result->dScale = 1;
    locate(_center);
    notifyChanged();
    return true;
}

bool PinchGestureRecognizer::updateValue(const TouchList& touches)
{
    if (touches.size() != 2) {
        reset(false);
        return false;
    }
    if (anyEnded(touches)) {
        reset(true);
        return false;
    }
    const Point first = positionOf(*touches[0]);
    const Point second = positionOf(*touches[1]);
    const Point centre = midpoint(first, second);
    _result->dx = centre.x - _center.x;
    _result->dy = centre.y - _center.y;
    const Point vector = first - second;
    // Mended: two touches on one point would divide by a zero distance; no ratio is 1.
    const double reference = _vector.length();
    // The ratio is per step, not since the start: distances of 100, 150 and 150 give 1.5 and then
    // 1.
    _result->dScale = reference > 0 ? vector.length() / reference : 1;
    _vector = vector;
    _center = centre;
    locate(centre);
    notifyChanged();
    return true;
}

} // namespace bramble
