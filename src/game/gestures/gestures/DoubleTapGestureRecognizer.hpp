#pragma once

#include "gestures/gestures/GestureRecognizerPlugin.hpp"
#include "platform/core/EventListener.hpp"
#include "platform/core/Timer.hpp"

namespace bramble {

// Two releases less than 300 ms and less than 80 stage pixels apart on each axis. A first
// release that no second one follows in time fails on the timer.
class DoubleTapGestureRecognizer : public GestureRecognizerPlugin {
public:
    static constexpr double kMaxIntervalMs = 300;
    static constexpr double kMaxDistance = 80;

    explicit DoubleTapGestureRecognizer(int priority = 0, bool requireGestureRecognizerToFail = false);
    ~DoubleTapGestureRecognizer() override;

    bool checkGesture(const TouchList& touches) override;
    void dispose() override;

private:
    void onTimer();

    int _count = 0;
    bool _validated = false;
    double _firstX = 0;
    double _firstY = 0;
    platform::Timer _timer{kMaxIntervalMs, 1};
    platform::EventListener _timerListener;
};

} // namespace bramble
