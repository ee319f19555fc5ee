#pragma once

#include "platform/display/IAnimatable.hpp"

#include <functional>

namespace platform::display {

// Calls a function once its delay has passed on the frame scheduler, repeatCount times
// (0: for ever), a delay apart. Arguments are captured in the function. A call with an owner
// goes with it: it is dropped when the owner leaves the display list or ends, and never runs
// once the owner has gone.
class DelayedCall : public IAnimatable {
public:
    DelayedCall(std::function<void()> fn, double delay, Lifetime::Ref owner = {});

    // Starts over with a new function and delay.
    void reset(std::function<void()> fn, double delay);

    void advanceTime(double seconds) override;
    const Lifetime::Ref& owner() const override { return _owner; }

    double totalTime() const { return _totalTime; }
    double currentTime() const { return _currentTime; }
    // Once its last call has run (a call with no delay is not complete before it runs).
    bool isComplete() const { return _complete; }
    int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int count) { _repeatCount = count < 0 ? 1 : count; }

private:
    std::function<void()> _fn;
    Lifetime::Ref _owner;
    double _totalTime;
    double _currentTime = 0;
    int _repeatCount = 1;
    bool _complete = false;
};

} // namespace platform::display
