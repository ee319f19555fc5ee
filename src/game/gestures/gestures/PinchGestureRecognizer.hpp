#pragma once

#include "gestures/gestures/GestureRecognizerPlugin.hpp"
#include "platform/display/Point.hpp"

namespace bramble {

// Two touches moving apart or together: reports the change of their distance as a ratio and
// the movement of their centre.
class PinchGestureRecognizer : public GestureRecognizerPlugin {
public:
    explicit PinchGestureRecognizer(int priority = 0, bool requireGestureRecognizerToFail = false);

    bool checkGesture(const TouchList& touches) override;
    bool updateValue(const TouchList& touches) override;

private:
    static bool anyEnded(const TouchList& touches);
    void reset(bool offsets);
    void locate(const platform::display::Point& centre);

    // (0, 0) while no pinch runs.
    platform::display::Point _center;
    platform::display::Point _vector;
};

} // namespace bramble
