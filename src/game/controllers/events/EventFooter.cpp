/*
 * Builds footer events around a plain platform::Value payload, and copies them with their data.
 */
#include "controllers/events/EventFooter.hpp"

#include "controllers/events/eventValue.hpp"

namespace bramble {

EventFooter::EventFooter(std::string type, ObjectRef sender, platform::Value data, bool bubbles,
                         bool cancelable)
    : EventBasic(std::move(type), sender, std::move(data), bubbles, cancelable)
{
}

const platform::Value& EventFooter::dataValue() const
{
    // Reads the general event data back as a Value through eventValue.
    return eventValue(data());
}

std::shared_ptr<platform::Event> EventFooter::clone() const
{
    return std::make_shared<EventFooter>(*this);
}

} // namespace bramble
