/*
 * Registers the tutorial: its model, the commands for its events, and the overlay view with its
 * mediator and build command.
 */
#include "controllers/commands/ftu/mapTutorial.hpp"

#include "controllers/commands/Wiring.hpp"
#include "controllers/commands/build/CmdBuildViewFTU.hpp"
#include "controllers/commands/ftu/CmdCheckFTU.hpp"
#include "controllers/commands/ftu/CmdFakeRace.hpp"
#include "controllers/commands/ftu/CmdFocusFTU.hpp"
#include "controllers/commands/ftu/CmdRedirectFTU.hpp"
#include "controllers/commands/ftu/CmdSaveFTU.hpp"
#include "controllers/events/EventFTU.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelFTU.hpp"
#include "views/components/ViewFTU.hpp"
#include "views/mediators/MediatorFTU.hpp"

namespace bramble {

void mapTutorial(Wiring& wiring)
{
    // One shared instance matters: a command stores the chapter there and the following check
    // reads it back.
    wiring.singleton<ModelFTU>();

    // The tutorial's own commands.
    wiring.command<CmdCheckFTU, EventFTU>(EventFTU::CMD_CHECK);
    wiring.command<CmdFocusFTU, EventFTU>(EventFTU::CMD_FOCUS);
    wiring.command<CmdFakeRace, EventFTU>(EventFTU::CMD_FAKE_RACE);
    wiring.command<CmdRedirectFTU, EventFTU>(EventFTU::CMD_REDIRECT);
    wiring.command<CmdSaveFTU, EventFTU>(EventFTU::CMD_SAVE);

    // The overlay and its build.
    wiring.view<ViewFTU, MediatorFTU>();
    // CmdCheckFTU sends this event when a chapter is due and no overlay is up.
    wiring.command<CmdBuildViewFTU, EventUI>(EventUI::CMD_BUILD_FTU);
}

} // namespace bramble
