#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Timer.hpp"

#include <cmath>
#include <cstdint>

namespace bramble {

// A tick source: a 50 ms regulator adds up the real time that passed and, once per tick period,
// advances the keeper's value by a fixed step while it is ticking, announcing each change.
// At most one tick happens per regulator event, so a long pause is worked off over the
// following events; late events lose no time because each measures elapsed time itself.
class Timekeeper : public platform::EventDispatcher {
public:
    Timekeeper();
    ~Timekeeper() override;

    double getValue() const { return time; }
    // A value that differs (not-a-number differs from everything) is stored and announced.
    void setValue(double ms);
    // Wall-clock milliseconds since the Unix epoch, without an announcement.
    void setRealTimeValue();
    void setRealTimeTick();

    double getTickDuration() const { return tickDuration; }
    void setTickDuration(double ms) { tickDuration = ms; }
    int getTickFrequency() const { return tickFrequency; }
    void setTickFrequency(int ms) { tickFrequency = ms; }

    void startTicking() { isTicking = true; }
    void stopTicking() { isTicking = false; }
    bool ticking() const { return isTicking; }

    // Stops listening to the regulator (and stops it): nothing ticks afterwards.
    void destroy();

    // One regulator event; the regulator timer calls it every 50 ms.
    void onRegulator();

private:
    static std::int64_t runtimeClockMs();

    double time = NAN;
    bool isTicking = false;
    int tickFrequency = 1000;
    double tickDuration = 1000;
    platform::Timer regulator{50};
    platform::EventListener _regulatorListener;
    std::int64_t regulatorAcc = 0;
    std::int64_t regulatorCache = 0;
};

} // namespace bramble
