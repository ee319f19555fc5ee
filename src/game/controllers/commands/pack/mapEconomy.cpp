#include "controllers/commands/pack/mapEconomy.hpp"

#include "controllers/commands/Wiring.hpp"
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
}

} // namespace bramble
