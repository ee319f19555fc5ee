/*
 * Fixes the description's type to the swipe type and stores the given callback as recognized.
 */
#include "gestures/data/SwipeGesture.hpp"

#include "gestures/utils/GestureType.hpp"

namespace bramble {

SwipeGesture::SwipeGesture(GestureCallback callback) : Gesture(GestureType::SWIPE)
{
    recognized = std::move(callback);
}

} // namespace bramble
