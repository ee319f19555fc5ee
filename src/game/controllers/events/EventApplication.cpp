/*
 * Builds life-cycle events around a plain platform::Value payload, and copies them with their
 * data.
 */
#include "controllers/events/EventApplication.hpp"

#include "controllers/events/eventValue.hpp"

namespace bramble {

EventApplication::EventApplication(std::string type, ObjectRef sender, platform::Value data, bool bubbles,
                                   bool cancelable)
    : EventBasic(std::move(type), sender, std::move(data), bubbles, cancelable)
{
}

const platform::Value& EventApplication::dataValue() const
{
    // The payload is stored as general event data, so eventValue is what reads it back as a Value.
    return eventValue(data());
}

std::shared_ptr<platform::Event> EventApplication::clone() const
{
    return std::make_shared<EventApplication>(*this);
}

} // namespace bramble
