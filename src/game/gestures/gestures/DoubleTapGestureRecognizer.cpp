/*
 * Recognises a double tap from two releases, using a counter and a one-shot timer. The first
 * release stores its position and starts the timer; the second either completes the gesture or
 * ends the attempt. If the timer fires first, the attempt fails, and the manager is told when
 * another gesture depends on that failure.
 */
#include "gestures/gestures/DoubleTapGestureRecognizer.hpp"

#include "gestures/GestureManager.hpp"
#include "gestures/utils/GestureType.hpp"
#include "platform/core/TimerEvent.hpp"

#include <cmath>

namespace bramble {

using platform::display::TouchPhase;

DoubleTapGestureRecognizer::DoubleTapGestureRecognizer(int priority, bool requireGestureRecognizerToFail)
    : GestureRecognizerPlugin(GestureType::DOUBLE_TAP, priority, requireGestureRecognizerToFail, false, 1)
{
    _timerListener = [this](platform::Event&) { onTimer(); };
    _timer.addEventListener(platform::TimerEvent::TIMER, _timerListener);
}

DoubleTapGestureRecognizer::~DoubleTapGestureRecognizer()
{
    // The listener captures this, so it has to come off before the object goes.
    _timer.removeEventListener(platform::TimerEvent::TIMER, _timerListener);
    _timer.stop();
}

void DoubleTapGestureRecognizer::dispose()
{
    _timer.stop();
}

bool DoubleTapGestureRecognizer::checkGesture(const TouchList& touches)
{
    if (touches.empty())
        return false;
    const auto& touch = *touches.front();
    // A new touch clears the failure of the previous attempt, but only while no first release is
    // pending.
    if (touch.phase() == TouchPhase::Began && _count == 0) {
        _failed = false;
    } else if (touch.phase() == TouchPhase::Ended && _count == 0) {
        _count = 1;
        _validated = true;
        _timer.reset();
        _timer.start();
        _firstX = touch.globalX();
        _firstY = touch.globalY();
    } else if (touch.phase() == TouchPhase::Ended && _count == 1) {
        // Both axes are tested separately and strictly: from a first release at (100, 100), one at
        // (150, 179) passes with 50 and 79, while (100, 180) does not. Either way the count
        // returns to 0, so the next release is a first one again.
        const bool recognized = _validated && std::abs(touch.globalX() - _firstX) < kMaxDistance &&
                                std::abs(touch.globalY() - _firstY) < kMaxDistance;
        _count = 0;
        _timer.stop();
        return recognized;
    }
    return false;
}

void DoubleTapGestureRecognizer::onTimer()
{
    _failed = true;
    _validated = false;
    _count = 0;
    // Last: the verdict's callbacks may release the manager, and this recogniser with it.
    if (requireGestureRecognizerToFail())
        if (GestureManager* g = manager())
            g->gestureRecognizerStateChange(GestureType::DOUBLE_TAP, false);
}

} // namespace bramble
