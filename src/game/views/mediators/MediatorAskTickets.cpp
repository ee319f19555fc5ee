#include "views/mediators/MediatorAskTickets.hpp"

#include "controllers/events/EventInbox.hpp"
#include "fw/tools/loggers/Log.hpp"

namespace bramble {

void MediatorAskTickets::onSignal(const std::string& type, const std::any& data)
{
    PopupMediator::onSignal(type, data);
    if (type != ViewAskTickets::ASK)
        return;
    const auto* requests = std::any_cast<EventInbox::RequestList>(&data);
    if (!requests) {
        Log::w("Warning : MediatorAskTickets -> " + type + " without a list of requests", this);
        return;
    }
    EventInbox send(EventInbox::CMD_SET_INBOX, this, *requests);
    dispatch(send);
}

} // namespace bramble
