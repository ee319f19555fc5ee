#include "controllers/commands/pack/mapEconomy.hpp"

#include "controllers/commands/Wiring.hpp"
#include "controllers/commands/build/CmdBuildViewCredits.hpp"
#include "controllers/commands/build/CmdBuildViewTickets.hpp"
#include "controllers/commands/pack/CmdBuyTickets.hpp"
#include "controllers/events/EventTicket.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelInApp.hpp"
#include "models/ModelMarketing.hpp"
#include "models/ModelPacks.hpp"
#include "models/ModelTransactions.hpp"
#include "views/components/ViewCredits.hpp"
#include "views/components/ViewTickets.hpp"
#include "views/mediators/MediatorCredits.hpp"
#include "views/mediators/MediatorTickets.hpp"

namespace bramble {

void mapEconomy(Wiring& wiring)
{
    wiring.singleton<ModelTransactions>();
    wiring.singleton<ModelInApp>();
    wiring.singleton<ModelMarketing>();
    wiring.singleton<ModelPacks>();

    wiring.view<ViewCredits, MediatorCredits>();
    wiring.view<ViewTickets, MediatorTickets>();
    wiring.command<CmdBuildViewCredits, EventUI>(EventUI::CMD_BUILD_CREDITS);
    wiring.command<CmdBuildViewTickets, EventUI>(EventUI::CMD_BUILD_TICKETS);
    wiring.command<CmdBuyTickets, EventTicket>(EventTicket::CMD_BUY);
}

} // namespace bramble
