/*
 * Passes a plain value to EventBasic as the settings event's payload and reads it back through
 * eventValue, which yields a null value when the payload is of another type.
 */
#include "controllers/events/EventSettings.hpp"

#include "controllers/events/eventValue.hpp"

namespace bramble {

EventSettings::EventSettings(std::string type, ObjectRef sender, platform::Value data, bool bubbles,
                             bool cancelable)
    : EventBasic(std::move(type), sender, std::move(data), bubbles, cancelable)
{
}

const platform::Value& EventSettings::dataValue() const
{
    // The reference points into this event's data, so read it before the data is replaced.
    return eventValue(data());
}

std::shared_ptr<platform::Event> EventSettings::clone() const
{
    return std::make_shared<EventSettings>(*this);
}

} // namespace bramble
