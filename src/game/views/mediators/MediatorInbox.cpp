/*
 * Passes inbox updates to the open pop-up and turns its DELETE signal into a CMD_DELETE_INBOX
 * request.
 */
#include "views/mediators/MediatorInbox.hpp"

#include "controllers/events/EventInbox.hpp"
#include "fw/tools/loggers/Log.hpp"

namespace bramble {

void MediatorInbox::onRegister()
{
    PopupMediator::onRegister();
    // The event map stops listening when the mediator is removed.
    eventMap().mapListener<EventInbox>(eventDispatcher(), EventInbox::UPDATED, [this](EventInbox& event) {
        if (auto inbox = viewInbox())
            inbox->onInboxUpdated(event);
    });
}

void MediatorInbox::onSignal(const std::string& type, const std::any& data)
{
    PopupMediator::onSignal(type, data);
    if (type != ViewInbox::DELETE)
        return;
    // The cast accepts exactly a RequestList, so any other payload is logged and dropped. An empty
    // list passes this test and is still dispatched.
    const auto* requests = std::any_cast<EventInbox::RequestList>(&data);
    if (!requests) {
        Log::w("Warning : MediatorInbox -> " + type + " without a list of requests", this);
        return;
    }
    EventInbox accept(EventInbox::CMD_DELETE_INBOX, this, *requests);
    dispatch(accept);
}

} // namespace bramble
