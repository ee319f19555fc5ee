/*
 * Builds a sponsor event with the record as its data and copies it as the same class.
 */
#include "controllers/events/EventSponsor.hpp"

namespace bramble {

EventSponsor::EventSponsor(std::string type, ObjectRef sender, std::shared_ptr<VOSponsor> sponsor,
                           bool bubbles, bool cancelable)
    : EventBasic(std::move(type), sender, std::move(sponsor), bubbles, cancelable)
{
}

std::shared_ptr<platform::Event> EventSponsor::clone() const
{
    // The copy points to the same VOSponsor, so an edit to that object reaches both events.
    return std::make_shared<EventSponsor>(*this);
}

} // namespace bramble
