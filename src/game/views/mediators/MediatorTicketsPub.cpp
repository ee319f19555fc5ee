/*
 * Turns the LOOK_PUB signal into a CMD_LOOK_PUB request and leaves other signals to the base.
 */
#include "views/mediators/MediatorTicketsPub.hpp"

#include "controllers/events/EventTicket.hpp"

namespace bramble {

void MediatorTicketsPub::onSignal(const std::string& type, const std::any& data)
{
    PopupMediator::onSignal(type, data);
    if (type != ViewTicketsPub::LOOK_PUB)
        return;
    EventTicket look(EventTicket::CMD_LOOK_PUB, this);
    dispatch(look);
}

} // namespace bramble
