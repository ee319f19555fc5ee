#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Lifetime.hpp"
#include "platform/core/Scheduler.hpp"

#include <memory>

namespace platform {

// The runtime's timer, driven by the loop of Runtime::current() on the installed clock.
// Each period it counts one and dispatches "timer"; after the last of repeatCount periods
// (0 = forever) it stops and dispatches "timerComplete". Periods that passed at once (a long
// frame, a jump of a manual clock) each fire, in order, in the same frame. A timer that is
// destroyed never fires again.
class Timer : public EventDispatcher {
public:
    // The delay is in milliseconds; a negative or non-finite one is a programming error
    // (std::invalid_argument). Periods shorter than 1 ms run as 1 ms.
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    double delay() const { return _delay; }
    // While running, the current period starts again from now with the new delay.
    void setDelay(double delayMs);
    int repeatCount() const { return _repeatCount; }
    // While running, a count at or below currentCount stops the timer (no "timerComplete").
    void setRepeatCount(int count);
    int currentCount() const { return _currentCount; }
    bool running() const { return _running; }

    // Starts counting periods from now; nothing when already running. A completed timer that
    // is started again without reset() fires once more and completes again.
    void start();
    // Keeps the count.
    void stop();
    // Stops and sets the count back to 0.
    void reset();

private:
    void arm();
    void tick();

    double _delay;
    int _repeatCount;
    int _currentCount = 0;
    bool _running = false;
    ScheduledCall _call;
    // Lets tick() notice that a listener destroyed the timer.
    Lifetime _lifetime;
};

} // namespace platform
