#include "controllers/commands/pack/mapEconomy.hpp"

#include "controllers/commands/Wiring.hpp"
#include "controllers/commands/build/CmdBuildViewLevelUp.hpp"
#include "controllers/commands/build/CmdBuildViewPushLike.hpp"
#include "controllers/commands/build/CmdBuildViewPushRate.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelInApp.hpp"
#include "models/ModelMarketing.hpp"
#include "models/ModelPacks.hpp"
#include "models/ModelTransactions.hpp"
#include "views/mediators/MediatorLevelUp.hpp"
#include "views/mediators/MediatorPushLike.hpp"
#include "views/mediators/MediatorPushRate.hpp"

namespace bramble {

void mapEconomy(Wiring& wiring)
{
    wiring.singleton<ModelTransactions>();
    wiring.singleton<ModelInApp>();
    wiring.singleton<ModelMarketing>();
    wiring.singleton<ModelPacks>();

    // The level-up pop-up and the rate prompt. The like prompt is built by no request, so the
    // context maps neither its request nor its screen.
    wiring.view<ViewLevelUp, MediatorLevelUp>();
    wiring.view<ViewPushRate, MediatorPushRate>();
    // Mapped though nothing sends it yet.
    wiring.view<ViewPushLike, MediatorPushLike>();
    wiring.command<CmdBuildViewLevelUp, EventUI>(EventUI::CMD_BUILD_LEVEL_UP);
    wiring.command<CmdBuildViewPushRate, EventUI>(EventUI::CMD_BUILD_PUSH_RATE);
    wiring.command<CmdBuildViewPushLike, EventUI>(EventUI::CMD_BUILD_PUSH_LIKE);
}

} // namespace bramble
