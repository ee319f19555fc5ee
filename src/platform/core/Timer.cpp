/*
 * Counts periods by keeping one repeating call in the current runtime's scheduler and turning each
 * expiry into events. Starting arms that call, stopping or destroying the timer cancels it, and a
 * new delay while running replaces it.
 */
#include "platform/core/Timer.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Logger.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/TimerEvent.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

double checkedDelay(double delayMs)
{
    if (!std::isfinite(delayMs) || delayMs < 0)
        throw std::invalid_argument("Timer: the delay must be a finite number of milliseconds, 0 or more");
    return delayMs;
}

} // namespace

Timer::Timer(double delayMs, int repeatCount) : _delay(checkedDelay(delayMs)), _repeatCount(repeatCount) {}

Timer::~Timer()
{
    // The scheduled call captures this, so it must not outlast the timer.
    _call.cancel();
}

void Timer::setDelay(double delayMs)
{
    _delay = checkedDelay(delayMs);
    if (_running) {
        // Cancelled first, even from inside a tick, or the old repeating call would go on beside
        // the new one.
        _call.cancel();
        arm();
    }
}

void Timer::setRepeatCount(int count)
{
    _repeatCount = count;
    if (_running && count > 0 && count <= _currentCount)
        stop();
}

void Timer::start()
{
    if (_running)
        return;
    _running = true;
    arm();
}

void Timer::stop()
{
    _running = false;
    _call.cancel();
}

void Timer::reset()
{
    stop();
    _currentCount = 0;
}

void Timer::arm()
{
    Runtime* runtime = Runtime::current();
    if (!runtime) {
        logWarning("Timer started with no runtime: it will not fire");
        return;
    }
    // The scheduler takes a period of 0 as a single call, so the repeat is at least 1 ms; with a
    // delay of 0 the first expiry is due at once and the next 1 ms later.
    const double period = std::max(_delay, 1.0);
    _call = runtime->scheduler().callAt(
        clock().sinceStartMs() + _delay, [this] { tick(); }, period);
}

void Timer::tick()
{
    // A copy on the stack, still readable after a listener has destroyed the timer and its
    // members.
    const Lifetime::Ref alive = _lifetime;
    ++_currentCount;
    // Stopped before "timer" goes out, so its listeners already see the final state.
    const bool complete = _repeatCount > 0 && _currentCount >= _repeatCount;
    if (complete)
        stop();
    TimerEvent timer(TimerEvent::TIMER);
    dispatchEvent(timer);
    if (complete && alive.alive()) {
        TimerEvent done(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(done);
    }
}

} // namespace platform
