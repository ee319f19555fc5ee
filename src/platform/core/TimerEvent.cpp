/*
 * Passes its arguments on to Event, and clones by copy so the TimerEvent type survives.
 */
#include "platform/core/TimerEvent.hpp"

namespace platform {

TimerEvent::TimerEvent(std::string type, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable)
{
}

std::shared_ptr<Event> TimerEvent::clone() const
{
    return std::make_shared<TimerEvent>(*this);
}

} // namespace platform
