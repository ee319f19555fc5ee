#pragma once

#include "gestures/gestures/GestureRecognizerPlugin.hpp"

namespace bramble {

// A continuous drag: begins on the first move and reports each step until the release.
class PanGestureRecognizer : public GestureRecognizerPlugin {
public:
    explicit PanGestureRecognizer(int priority = 0, bool requireGestureRecognizerToFail = false);

    bool checkGesture(const TouchList& touches) override;
    bool updateValue(const TouchList& touches) override;

private:
    bool _began = false;
};

} // namespace bramble
