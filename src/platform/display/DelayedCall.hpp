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
    bool isComplete() const { return _repeatCount == 1 && _currentTime >= _totalTime; }
    int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int count) { _repeatCount = count < 0 ? 1 : count; }

private:
    std::function<void()> _fn;
    Lifetime::Ref _owner;
    double _totalTime;
    double _currentTime = 0;
    int _repeatCount = 1;
};

} // namespace platform::display
