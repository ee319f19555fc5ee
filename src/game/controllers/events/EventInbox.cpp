/*
 * Carries the inbox requests and the show flag as one Payload in the event's data.
 */
#include "controllers/events/EventInbox.hpp"

namespace bramble {

EventInbox::EventInbox(std::string type, ObjectRef sender, std::optional<RequestList> requests,
                       platform::Value showInbox, bool bubbles, bool cancelable)
    : EventBasic(std::move(type), sender, Payload{std::move(requests), std::move(showInbox)}, bubbles,
                 cancelable)
{
}

const EventInbox::Payload& EventInbox::payload() const
{
    // When the data holds another type, callers get the empty payload: no request list, and a show
    // flag of false.
    if (const auto* held = std::any_cast<Payload>(&data()))
        return *held;
    static const Payload none;
    return none;
}

void EventInbox::setRequests(std::optional<RequestList> requests)
{
    // The copy preserves the show flag while the list is replaced.
    Payload next = payload();
    next.requests = std::move(requests);
    setData(std::move(next));
}

void EventInbox::setShowInbox(platform::Value showInbox)
{
    // Stored as given, with no conversion to bool here; the request list is kept.
    Payload next = payload();
    next.showInbox = std::move(showInbox);
    setData(std::move(next));
}

std::shared_ptr<platform::Event> EventInbox::clone() const
{
    return std::make_shared<EventInbox>(*this);
}

} // namespace bramble
