#pragma once

#include "platform/display/DisplayObject.hpp"

#include <functional>
#include <memory>

namespace bramble {

// The pop-in and pop-out of objects standing on the ground: they rise 20 units from below while
// growing from half size and fading in, and sink back the same way (0.5 s, "easeOutBack"). A
// new pop replaces a running one of the same object.
class ScreenUtils {
public:
    ScreenUtils() = delete;

    // Shows the object at once, half size, transparent and 20 units low, then after the delay
    // in seconds brings it up to full size and opacity at its own height and calls the callback.
    static void popGroundObject(const std::shared_ptr<platform::display::DisplayObject>& object,
                                double delay = 0, std::function<void()> callback = {});
    // After the delay, sinks a visible object 20 units, half size and transparent, then puts it
    // back at its height and full size, hidden (still transparent). An invisible one is left alone.
    static void unpopGroundObject(const std::shared_ptr<platform::display::DisplayObject>& object,
                                  double delay = 0);
};

} // namespace bramble
