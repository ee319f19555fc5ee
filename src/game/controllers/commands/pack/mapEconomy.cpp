/*
 * Registers what the shop, the tickets and the reward prompts need: models as singletons, views
 * with their mediators, and events with their commands. The commands reach one another only
 * through these rows: a purchase sends the euro price event, and a ticket refill the player cannot
 * pay sends the credits event. Taking a row out therefore breaks a step of another command, not
 * just its own.
 */
#include "controllers/commands/pack/mapEconomy.hpp"

#include "controllers/commands/Wiring.hpp"
#include "controllers/commands/build/CmdBuildViewAskTickets.hpp"
#include "controllers/commands/build/CmdBuildViewCredits.hpp"
#include "controllers/commands/build/CmdBuildViewLevelUp.hpp"
#include "controllers/commands/build/CmdBuildViewPushLike.hpp"
#include "controllers/commands/build/CmdBuildViewPushRate.hpp"
#include "controllers/commands/build/CmdBuildViewTickets.hpp"
#include "controllers/commands/pack/CmdBuyPack.hpp"
#include "controllers/commands/pack/CmdBuyTickets.hpp"
#include "controllers/commands/pack/CmdGetEuroPrice.hpp"
#include "controllers/events/EventPack.hpp"
#include "controllers/events/EventTicket.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelInApp.hpp"
#include "models/ModelMarketing.hpp"
#include "models/ModelPacks.hpp"
#include "models/ModelTransactions.hpp"
#include "views/components/ViewAskTickets.hpp"
#include "views/components/ViewCredits.hpp"
#include "views/components/ViewTickets.hpp"
#include "views/mediators/MediatorAskTickets.hpp"
#include "views/mediators/MediatorCredits.hpp"
#include "views/mediators/MediatorLevelUp.hpp"
#include "views/mediators/MediatorPushLike.hpp"
#include "views/mediators/MediatorPushRate.hpp"
#include "views/mediators/MediatorTickets.hpp"

namespace bramble {

void mapEconomy(Wiring& wiring)
{
    wiring.singleton<ModelTransactions>();
    // CmdBuyPack fetches this model from the injector for purchases on the phone; as a singleton,
    // it is the same object for each buy.
    wiring.singleton<ModelInApp>();
    wiring.singleton<ModelMarketing>();
    wiring.singleton<ModelPacks>();

    // The level-up pop-up and the rate and like prompts.
    wiring.view<ViewLevelUp, MediatorLevelUp>();
    wiring.view<ViewPushRate, MediatorPushRate>();
    // Mapped though nothing sends it yet.
    wiring.view<ViewPushLike, MediatorPushLike>();
    // Each pop-up here has two rows: the view row pairs it with its mediator, and the EventUI row
    // names the command that builds it.
    wiring.command<CmdBuildViewLevelUp, EventUI>(EventUI::CMD_BUILD_LEVEL_UP);
    wiring.command<CmdBuildViewPushRate, EventUI>(EventUI::CMD_BUILD_PUSH_RATE);
    wiring.command<CmdBuildViewPushLike, EventUI>(EventUI::CMD_BUILD_PUSH_LIKE);

    wiring.command<CmdBuyPack, EventPack>(EventPack::CMD_BUY);
    // Sent by CmdBuyPack after a completed page payment, with the pack just bought.
    wiring.command<CmdGetEuroPrice, EventPack>(EventPack::CMD_GET_EURO_PRICE);
    wiring.view<ViewCredits, MediatorCredits>();
    wiring.view<ViewTickets, MediatorTickets>();
    // Besides other senders, CmdBuyTickets uses this event to open the shop when the hard money
    // falls short.
    wiring.command<CmdBuildViewCredits, EventUI>(EventUI::CMD_BUILD_CREDITS);
    wiring.command<CmdBuildViewTickets, EventUI>(EventUI::CMD_BUILD_TICKETS);
    // Not the pack purchase above: this CMD_BUY belongs to EventTicket and refills tickets for
    // hard money.
    wiring.command<CmdBuyTickets, EventTicket>(EventTicket::CMD_BUY);
    wiring.view<ViewAskTickets, MediatorAskTickets>();
    wiring.command<CmdBuildViewAskTickets, EventUI>(EventUI::CMD_BUILD_ASK_TICKETS);
}

} // namespace bramble
