/*
 * Drives a value from regulator events: the constructor takes a first clock reading and starts the
 * timer, onRegulator measures the time since the last reading, and setValue carries each step to
 * listeners until destroy unhooks the timer.
 */
#include "fw/tools/timer/Timekeeper.hpp"

#include "fw/tools/timer/TimekeeperEvent.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/TimerEvent.hpp"

namespace bramble {

Timekeeper::Timekeeper()
{
    regulatorAcc = 0;
    regulatorCache = runtimeClockMs();
    _regulatorListener = [this](platform::Event&) { onRegulator(); };
    regulator.addEventListener(platform::TimerEvent::TIMER, _regulatorListener);
    regulator.start();
}

Timekeeper::~Timekeeper() { destroy(); }

std::int64_t Timekeeper::runtimeClockMs()
{
    return static_cast<std::int64_t>(std::floor(platform::clock().sinceStartMs()));
}

void Timekeeper::setValue(double ms)
{
    // NaN compares unequal to itself, so a keeper never set announces every tick.
    if (ms == time)
        return;
    time = ms;
    TimekeeperEvent event(TimekeeperEvent::CHANGE, time);
    dispatchEvent(event);
}

void Timekeeper::setRealTimeValue() { time = std::floor(platform::clock().wallMs()); }

void Timekeeper::setRealTimeTick()
{
    tickDuration = 1000;
    tickFrequency = 1000;
}

void Timekeeper::destroy()
{
    regulator.removeEventListener(platform::TimerEvent::TIMER, _regulatorListener);
    regulator.stop();
}

void Timekeeper::onRegulator()
{
    std::int64_t now = runtimeClockMs();
    regulatorAcc += now - regulatorCache;
    // The period must be exceeded, not just met: at 1000 nothing happens, at 1040 one step is made
    // and 40 carries over. The period is taken off even while not ticking, so stopped time does
    // not pile up for a later start.
    if (regulatorAcc > tickFrequency) {
        if (isTicking)
            setValue(time + tickDuration);
        regulatorAcc -= tickFrequency;
    }
    regulatorCache = now;
}

} // namespace bramble
