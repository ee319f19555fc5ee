/*
 * Builds an event whose data is one friend record.
 */
#include "controllers/events/EventFriend.hpp"

namespace bramble {

EventFriend::EventFriend(std::string type, ObjectRef sender, std::shared_ptr<VOFriend> friendVO, bool bubbles,
                         bool cancelable)
    : EventBasic(std::move(type), sender, std::move(friendVO), bubbles, cancelable)
{
}

std::shared_ptr<platform::Event> EventFriend::clone() const
{
    // The new event points at the same VOFriend; the record itself is not duplicated.
    return std::make_shared<EventFriend>(*this);
}

} // namespace bramble
