#include "platform/display/DelayedCall.hpp"

#include <algorithm>

namespace platform::display {

DelayedCall::DelayedCall(std::function<void()> fn, double delay, Lifetime::Ref owner)
    : _fn(std::move(fn)), _owner(std::move(owner)), _totalTime(std::max(0.0, delay))
{
}

void DelayedCall::reset(std::function<void()> fn, double delay)
{
    _fn = std::move(fn);
    _totalTime = std::max(0.0, delay);
    _currentTime = 0;
    _complete = false;
}

void DelayedCall::advanceTime(double seconds)
{
    if (seconds < 0 || isComplete())
        return;
    if (!_owner.empty() && !_owner.alive()) {
        // Its owner has gone without taking it along: the function may point at it.
        removeFromJuggler();
        return;
    }
    _currentTime = std::min(_totalTime, _currentTime + seconds);
    if (_currentTime < _totalTime)
        return;

    // A copy: the call may reset or drop this object.
    std::function<void()> fn = _fn;
    if (_repeatCount == 0 || _repeatCount > 1) {
        if (_repeatCount > 1)
            --_repeatCount;
        _currentTime = 0;
    } else {
        _complete = true;
        removeFromJuggler();
    }
    if (fn)
        fn();
}

} // namespace platform::display
