/*
 * Follows one touch as a drag, with _began telling both methods whether a move has been seen.
 * checkGesture() opens the drag on the first move, and updateValue() turns each touch into a step
 * in the shared result and reports it.
 */
#include "gestures/gestures/PanGestureRecognizer.hpp"

#include "gestures/utils/GestureType.hpp"

namespace bramble {

using platform::display::TouchPhase;

PanGestureRecognizer::PanGestureRecognizer(int priority, bool requireGestureRecognizerToFail)
    : GestureRecognizerPlugin(GestureType::PAN, priority, requireGestureRecognizerToFail, true, 1)
{
}

bool PanGestureRecognizer::checkGesture(const TouchList& touches)
{
    if (touches.empty())
        return false;
    switch (touches.front()->phase()) {
    case TouchPhase::Moved:
        if (!_began && hasBeganCallback())
            notifyBegan();
        _began = true;
        return true;
    case TouchPhase::Ended: {
        // A release counts only after a move, so a plain press and release returns false.
        const bool began = _began;
        _began = false;
        return began;
    }
    default:
        return false;
    }
}

bool PanGestureRecognizer::updateValue(const TouchList& touches)
{
    if (touches.empty())
        return _began;
    const auto& touch = *touches.front();
    _result->dx = touch.globalX() - touch.previousGlobalX();
    _result->dy = touch.globalY() - touch.previousGlobalY();
    notifyChanged();
    // The release's own step has gone out as a change before the end is reported.
    if (touch.phase() == TouchPhase::Ended) {
        _began = false;
        notifyEnded();
    }
    return _began;
}

} // namespace bramble
