/*
 * Passes a plain value to EventBasic as the start-up event's payload and reads it back through
 * eventValue, which yields a null value when the payload is of another type.
 */
#include "controllers/events/EventStartUp.hpp"

#include "controllers/events/eventValue.hpp"

namespace bramble {

EventStartUp::EventStartUp(std::string type, ObjectRef sender, platform::Value data, bool bubbles,
                           bool cancelable)
    : EventBasic(std::move(type), sender, std::move(data), bubbles, cancelable)
{
}

const platform::Value& EventStartUp::dataValue() const
{
    // The reference points into this event's data, so read it before the data is replaced.
    return eventValue(data());
}

std::shared_ptr<platform::Event> EventStartUp::clone() const
{
    return std::make_shared<EventStartUp>(*this);
}

} // namespace bramble
