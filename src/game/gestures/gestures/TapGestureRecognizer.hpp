#pragma once

#include "gestures/gestures/GestureRecognizerPlugin.hpp"

namespace bramble {

// A touch released on the target, or within "max_dist" stage pixels of its bounds. In
// "pointMode" any movement cancels it.
class TapGestureRecognizer : public GestureRecognizerPlugin {
public:
    static constexpr unsigned kDefaultMaxDist = 80;

    explicit TapGestureRecognizer(int priority = 0, bool requireGestureRecognizerToFail = false);

    bool _onInitGesture(std::shared_ptr<Gesture> description, const GestureConfig* config,
                        GestureManager* manager) override;
    bool checkGesture(const TouchList& touches) override;

private:
    unsigned _maxDist = kDefaultMaxDist;
    bool _pointMode = false;
};

} // namespace bramble
