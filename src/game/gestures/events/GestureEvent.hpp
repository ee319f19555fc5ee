#pragma once

#include "platform/core/Event.hpp"
#include "platform/display/Point.hpp"

#include <memory>
#include <string>

namespace bramble {

class GestureManager;

// What a recogniser hands its description's callbacks. Most recognisers reuse one event for
// every call, so a callback must not keep it.
class GestureEvent : public platform::Event {
public:
    static constexpr const char* GESTURE = "gesture";

    explicit GestureEvent(std::string type, GestureManager* gm = nullptr, std::string state = "");

    std::shared_ptr<platform::Event> clone() const override;

    GestureManager* gm = nullptr;
    std::string state;
    // Stage pixels: the touch's last step, or that of the centre between two touches.
    double dx = 0;
    double dy = 0;
    // The centre between two touches in the target's own space.
    platform::display::Point localLocation;
    // Ratio of the distance between two touches to the one at the last call.
    double dScale = 1;
    // Radians since the last call; clockwise is positive on the y-down stage.
    double rotation = 0;
    // Seconds between the last two moves.
    double interval = 0;
    bool possible = true;
};

} // namespace bramble
