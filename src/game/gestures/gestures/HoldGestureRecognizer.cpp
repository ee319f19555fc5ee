/*
 * Recognises one touch that stays down without moving until a timer runs out. The start of a touch
 * restarts the timer, a move or release stops it, and onTimer() reports success to the manager
 * from the timer's event, not from a touch. checkGesture() thus returns false on each start, move
 * and release. The threshold has to be set before the first touch, because the timer is built once
 * with it.
 */
#include "gestures/gestures/HoldGestureRecognizer.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "gestures/GestureManager.hpp"
#include "gestures/core/PropGesture.hpp"
#include "gestures/utils/GestureConfigKey.hpp"
#include "gestures/utils/GestureType.hpp"
#include "platform/core/TimerEvent.hpp"

#include <cmath>
#include <string>

namespace bramble {

using platform::display::TouchPhase;

HoldGestureRecognizer::HoldGestureRecognizer(int priority, bool requireGestureRecognizerToFail)
    : GestureRecognizerPlugin(GestureType::HOLD, priority, requireGestureRecognizerToFail, false, 1)
{
}

HoldGestureRecognizer::~HoldGestureRecognizer()
{
    // The listener captures a bare this, so it must come off the timer before the members are
    // destroyed.
    if (_timer)
        _timer->removeEventListener(platform::TimerEvent::TIMER, _timerListener);
}

bool HoldGestureRecognizer::_onInitGesture(std::shared_ptr<Gesture> description,
                                           const GestureConfig* settings, GestureManager* manager)
{
    const bool accepted = GestureRecognizerPlugin::_onInitGesture(std::move(description), settings, manager);
    if (const double* threshold = configNumber(GestureConfigKey::TIME_THRESHOLD)) {
        // The runtime's timer takes no such delay.
        if (std::isfinite(*threshold) && *threshold >= 0)
            _timeThreshold = *threshold;
        else
            Log::w("HoldGestureRecognizer: timeThreshold " + std::to_string(*threshold) +
                   " is not a duration; the hold waits " + std::to_string(kDefaultTimeThresholdMs) + " ms");
    }
    return accepted;
}

void HoldGestureRecognizer::stopTimer()
{
    if (_timer)
        _timer->stop();
}

void HoldGestureRecognizer::dispose()
{
    // From here on a new touch neither makes nor starts the timer.
    _disposed = true;
    stopTimer();
}

bool HoldGestureRecognizer::checkGesture(const TouchList& touches)
{
    // Without touches the last verdict stands: true once the timer has fired, until the next
    // start, move or release clears it.
    if (touches.empty())
        return _validated;
    switch (touches.front()->phase()) {
    case TouchPhase::Began:
        _validated = false;
        if (!_disposed) {
            if (!_timer) {
                _timer = std::make_unique<platform::Timer>(_timeThreshold, 1);
                _timerListener = [this](platform::Event&) { onTimer(); };
                _timer->addEventListener(platform::TimerEvent::TIMER, _timerListener);
            }
            // One timer serves each touch in turn, so it is reset before every start.
            _timer->reset();
            _timer->start();
        }
        _failed = false;
        break;
    case TouchPhase::Moved:
        _validated = false;
        stopTimer();
        // A move marks the gesture failed; a release does not, and the next start clears the mark.
        _failed = true;
        break;
    case TouchPhase::Ended:
        _validated = false;
        stopTimer();
        break;
    default:
        break;
    }
    return _validated;
}

void HoldGestureRecognizer::onTimer()
{
    GestureManager* g = manager();
    if (!g)
        return;
    // A gesture the manager already gave the touches to keeps them.
    if (PropGesture* head = g->firstG(); head && head->r && !g->allowSimultaneous())
        return;
    _validated = true;
    // Last: the verdict's callbacks may release the manager, and this recogniser with it.
    g->gestureRecognizerStateChange(GestureType::HOLD, true);
}

} // namespace bramble
