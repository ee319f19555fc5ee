/*
 * Waits SEND_DELAY after the ASK signal, then dispatches the list of requests to the inbox as
 * CMD_SET_INBOX.
 */
#include "views/mediators/MediatorAskTickets.hpp"

#include "controllers/events/EventInbox.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "platform/display/DelayedCall.hpp"
#include "utils/tween/addDelayVantel.hpp"

namespace bramble {

void MediatorAskTickets::onSignal(const std::string& type, const std::any& data)
{
    PopupMediator::onSignal(type, data);
    if (type != ViewAskTickets::ASK)
        return;
    // The pointer form of any_cast gives null for any other type instead of throwing.
    const auto* requests = std::any_cast<EventInbox::RequestList>(&data);
    if (!requests) {
        Log::w("Warning : MediatorAskTickets -> " + type + " without a list of requests", this);
        return;
    }
    // The pop-up and this mediator are gone by then: the call holds only the bus.
    std::weak_ptr<platform::EventDispatcher> bus = eventDispatcher();
    // The list is copied into the call, since `data` is just a reference valid during this signal.
    addDelayVantel(std::make_shared<platform::display::DelayedCall>(
        [bus, asks = *requests] {
            // If the bus has gone by then, nothing is sent.
            if (auto live = bus.lock()) {
                EventInbox send(EventInbox::CMD_SET_INBOX, nullptr, asks);
                live->dispatchEvent(send);
            }
        },
        SEND_DELAY));
}

} // namespace bramble
