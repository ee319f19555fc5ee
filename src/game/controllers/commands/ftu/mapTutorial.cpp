#include "controllers/commands/ftu/mapTutorial.hpp"

#include "controllers/commands/Wiring.hpp"
#include "controllers/commands/build/CmdBuildViewFTU.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelFTU.hpp"
#include "views/components/ViewFTU.hpp"
#include "views/mediators/MediatorFTU.hpp"

namespace bramble {

void mapTutorial(Wiring& wiring)
{
    wiring.singleton<ModelFTU>();

    // The overlay and its build.
    wiring.view<ViewFTU, MediatorFTU>();
    wiring.command<CmdBuildViewFTU, EventUI>(EventUI::CMD_BUILD_FTU);
}

} // namespace bramble
