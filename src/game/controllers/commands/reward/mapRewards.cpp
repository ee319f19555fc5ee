/*
 * Ties the ticket pop-up to its mediator and build command, and the two video commands to the
 * events that ask for them.
 */
#include "controllers/commands/reward/mapRewards.hpp"

#include "controllers/commands/Wiring.hpp"
#include "controllers/commands/build/CmdBuildViewTicketsPub.hpp"
#include "controllers/commands/reward/CmdLookPubNotes.hpp"
#include "controllers/commands/reward/CmdLookPubTickets.hpp"
#include "controllers/events/EventReward.hpp"
#include "controllers/events/EventTicket.hpp"
#include "controllers/events/EventUI.hpp"
#include "views/components/ViewTicketsPub.hpp"
#include "views/mediators/MediatorTicketsPub.hpp"

namespace bramble {

void mapRewards(Wiring& wiring)
{
    wiring.view<ViewTicketsPub, MediatorTicketsPub>();
    wiring.command<CmdBuildViewTicketsPub, EventUI>(EventUI::CMD_BUILD_TICKETS_PUB);
    // The two videos listen to different event types, so each request reaches its own subclass of
    // the shared video flow.
    wiring.command<CmdLookPubTickets, EventTicket>(EventTicket::CMD_LOOK_PUB);
    wiring.command<CmdLookPubNotes, EventReward>(EventReward::CMD_LOOK_PUB_NOTES);
}

} // namespace bramble
