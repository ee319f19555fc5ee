#include "controllers/commands/pack/mapEconomy.hpp"

#include "controllers/commands/Wiring.hpp"
#include "controllers/commands/pack/CmdBuyPack.hpp"
#include "controllers/commands/pack/CmdGetEuroPrice.hpp"
#include "controllers/events/EventPack.hpp"
#include "models/ModelInApp.hpp"
#include "models/ModelMarketing.hpp"
#include "models/ModelPacks.hpp"
#include "models/ModelTransactions.hpp"

namespace bramble {

void mapEconomy(Wiring& wiring)
{
    wiring.singleton<ModelTransactions>();
    wiring.singleton<ModelInApp>();
    wiring.singleton<ModelMarketing>();
    wiring.singleton<ModelPacks>();
    wiring.command<CmdBuyPack, EventPack>(EventPack::CMD_BUY);
    wiring.command<CmdGetEuroPrice, EventPack>(EventPack::CMD_GET_EURO_PRICE);
}

} // namespace bramble
