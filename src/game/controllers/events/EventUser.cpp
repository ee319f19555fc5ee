/*
 * Builds a user event with the record as its data and copies it as the same class.
 */
#include "controllers/events/EventUser.hpp"

namespace bramble {

EventUser::EventUser(std::string type, ObjectRef sender, std::shared_ptr<VOUser> user, bool bubbles,
                     bool cancelable)
    : EventBasic(std::move(type), sender, std::move(user), bubbles, cancelable)
{
}

std::shared_ptr<platform::Event> EventUser::clone() const
{
    // The copy points to the same VOUser, so an edit to that object reaches both events.
    return std::make_shared<EventUser>(*this);
}

} // namespace bramble
