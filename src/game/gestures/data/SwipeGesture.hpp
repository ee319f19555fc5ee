#pragma once

#include "gestures/data/Gesture.hpp"

namespace bramble {

// A swipe description with its recognised callback.
class SwipeGesture : public Gesture {
public:
    explicit SwipeGesture(GestureCallback recognized = nullptr);
};

} // namespace bramble
