#pragma once

#include "platform/core/Event.hpp"

#include <memory>

namespace platform::display {

// Sent each frame to every display object on the stage that listens for "enterFrame", with
// the seconds since the previous frame. It does not bubble.
class EnterFrameEvent : public Event {
public:
    explicit EnterFrameEvent(double passedTime) : Event(Event::ENTER_FRAME), _passedTime(passedTime) {}

    double passedTime() const { return _passedTime; }
    std::shared_ptr<Event> clone() const override;

private:
    double _passedTime;
};

} // namespace platform::display
