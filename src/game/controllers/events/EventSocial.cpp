/*
 * Builds a social event with the record as its data and copies it as the same class.
 */
#include "controllers/events/EventSocial.hpp"

namespace bramble {

EventSocial::EventSocial(std::string type, ObjectRef sender, std::shared_ptr<VOSocial> social, bool bubbles,
                         bool cancelable)
    : EventBasic(std::move(type), sender, std::move(social), bubbles, cancelable)
{
}

std::shared_ptr<platform::Event> EventSocial::clone() const
{
    // The copy points to the same VOSocial, so an edit to that object reaches both events.
    return std::make_shared<EventSocial>(*this);
}

} // namespace bramble
