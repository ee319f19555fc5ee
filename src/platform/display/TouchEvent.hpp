#pragma once

#include "platform/core/Event.hpp"
#include "platform/display/Touch.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace platform::display {

// "touch": sent to the target of each touch that changed in a frame, bubbling up its parents.
// It carries every current touch; getTouches picks those over one object.
class TouchEvent : public Event {
public:
    static constexpr const char* TOUCH = "touch";

    explicit TouchEvent(std::vector<std::shared_ptr<Touch>> touches, double timestamp = 0);

    const std::vector<std::shared_ptr<Touch>>& touches() const { return _touches; }
    double timestamp() const { return _timestamp; }

    // The touches whose target is the object or inside it, in the phase when one is given.
    std::vector<std::shared_ptr<Touch>> getTouches(const DisplayObject* target,
                                                   std::optional<TouchPhase> phase = std::nullopt) const;
    // The first such touch (of that id when id >= 0), or null.
    std::shared_ptr<Touch> getTouch(const DisplayObject* target,
                                    std::optional<TouchPhase> phase = std::nullopt, int id = -1) const;
    // Whether any touch is over the object.
    bool interactsWith(const DisplayObject* target) const;

    std::shared_ptr<Event> clone() const override;

private:
    std::vector<std::shared_ptr<Touch>> _touches;
    double _timestamp;
};

} // namespace platform::display
