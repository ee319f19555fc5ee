#pragma once

#include "gestures/gestures/GestureRecognizerPlugin.hpp"
#include "platform/core/EventListener.hpp"
#include "platform/core/Timer.hpp"

#include <memory>

namespace bramble {

// A touch held still for "timeThreshold" milliseconds (1000 unless set); any movement ends it.
// Recognised through its timer.
class HoldGestureRecognizer : public GestureRecognizerPlugin {
public:
    static constexpr double kDefaultTimeThresholdMs = 1000;

    explicit HoldGestureRecognizer(int priority = 0, bool requireGestureRecognizerToFail = false);
    ~HoldGestureRecognizer() override;

    bool _onInitGesture(std::shared_ptr<Gesture> description, const GestureConfig* config,
                        GestureManager* manager) override;
    bool checkGesture(const TouchList& touches) override;
    void dispose() override;

    double timeThreshold() const { return _timeThreshold; }

private:
    void onTimer();
    void stopTimer();

    double _timeThreshold = kDefaultTimeThresholdMs;
    bool _validated = false;
    bool _disposed = false;
    // Made on the first touch.
    std::unique_ptr<platform::Timer> _timer;
    platform::EventListener _timerListener;
};

} // namespace bramble
