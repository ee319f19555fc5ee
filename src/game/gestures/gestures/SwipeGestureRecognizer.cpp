/*
 * Judges a swipe at the release from what the last move left behind. Each move overwrites the step
 * and the interval since the move before, and a new touch clears them, so a release without a move
 * is no swipe.
 */
#include "gestures/gestures/SwipeGestureRecognizer.hpp"

#include "gestures/data/Gesture.hpp"
#include "gestures/utils/GestureState.hpp"
#include "gestures/utils/GestureType.hpp"

#include <cmath>

namespace bramble {

using platform::display::TouchPhase;

SwipeGestureRecognizer::SwipeGestureRecognizer(int priority, bool requireGestureRecognizerToFail)
    : GestureRecognizerPlugin(GestureType::SWIPE, priority, requireGestureRecognizerToFail, false, 1)
{
}

bool SwipeGestureRecognizer::checkGesture(const TouchList& touches)
{
    if (touches.empty())
        return false;
    const auto& touch = *touches.front();
    switch (touch.phase()) {
    case TouchPhase::Began:
        _dx = _dy = _interval = _time = 0;
        return false;
    case TouchPhase::Moved:
        _dx = touch.globalX() - touch.previousGlobalX();
        _dy = touch.globalY() - touch.previousGlobalY();
        // The first interval counts from time 0, so one vertical move alone is never a swipe.
        _interval = touch.timestamp() - _time;
        _time = touch.timestamp();
        return false;
    case TouchPhase::Ended:
        // Both limits are strict: a step of exactly 5 fails. A vertical step of 6 passes with
        // moves at 2.00 and 2.05, but not at 2.00 and 2.20; a horizontal 6 passes either way.
        return std::abs(_dx) > kMinStep || (std::abs(_dy) > kMinStep && _interval < kMaxVerticalInterval);
    default:
        return false;
    }
}

void SwipeGestureRecognizer::executeGesturRecognizedCallback()
{
    if (!description() || !description()->recognized)
        return;
    GestureEvent event(GestureEvent::GESTURE, manager(), GestureState::RECOGNIZED);
    event.dx = _dx;
    event.dy = _dy;
    event.interval = _interval;
    description()->recognized(event);
}

} // namespace bramble
