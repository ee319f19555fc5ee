/*
 * Connects the race part of the game to the event system. Models are registered as singletons,
 * views are paired with their mediators, and commands are tied to an event type and an event name.
 * The commands of this folder rely on these rows: launching asks for the race screen and finishing
 * asks for the result screen purely by dispatching an EventUI, which the rows here route to the
 * build commands.
 */
#include "controllers/commands/race/mapRace.hpp"

#include "controllers/commands/Wiring.hpp"
#include "controllers/commands/build/CmdBuildViewMaps.hpp"
#include "controllers/commands/build/CmdBuildViewRace.hpp"
#include "controllers/commands/build/CmdBuildViewRaceResult.hpp"
#include "controllers/commands/build/CmdBuildViewSponsorsheep.hpp"
#include "controllers/commands/build/CmdBuildViewUnlockSponsor.hpp"
#include "controllers/commands/sponsor/CmdUnlockSponsor.hpp"
#include "controllers/events/EventSponsor.hpp"
#include "controllers/events/EventUI.hpp"
#include "controllers/commands/race/CmdFinishRace.hpp"
#include "controllers/commands/race/CmdLaunchRace.hpp"
#include "controllers/events/EventRace.hpp"
#include "models/ModelPlayers.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelSponsors.hpp"
#include "models/ModelWorlds.hpp"
#include "views/components/ViewMaps.hpp"
#include "views/components/ViewRace.hpp"
#include "views/components/ViewRaceResult.hpp"
#include "views/components/ViewSponsorsheep.hpp"
#include "views/components/ViewUnlockSponsor.hpp"
#include "views/mediators/MediatorMaps.hpp"
#include "views/mediators/MediatorRace.hpp"
#include "views/mediators/MediatorRaceResult.hpp"
#include "views/mediators/MediatorSponsorsheep.hpp"
#include "views/mediators/MediatorUnlockSponsor.hpp"

namespace bramble {

void mapRace(Wiring& wiring)
{
    // One instance each, because the commands share state through them: the tally that finishing a
    // race writes to the worlds and races must be what later readers find.
    wiring.singleton<ModelSponsors>();
    wiring.singleton<ModelRaces>();
    wiring.singleton<ModelPlayers>();
    wiring.singleton<ModelWorlds>();

    wiring.view<ViewRace, MediatorRace>();
    wiring.view<ViewMaps, MediatorMaps>();
    wiring.view<ViewRaceResult, MediatorRaceResult>();
    wiring.view<ViewSponsorsheep, MediatorSponsorsheep>();

    // The event type given here has to match what the command reads: the launch and finish
    // commands fetch an EventRace to get at their race.
    wiring.command<CmdBuildViewRace, EventUI>(EventUI::CMD_BUILD_RACE);
    wiring.command<CmdBuildViewMaps, EventUI>(EventUI::CMD_BUILD_MAPS);
    wiring.command<CmdBuildViewRaceResult, EventUI>(EventUI::CMD_BUILD_RACE_RESULT);
    wiring.command<CmdBuildViewSponsorsheep, EventUI>(EventUI::CMD_BUILD_SPONSORSHEEP);
    wiring.command<CmdLaunchRace, EventRace>(EventRace::CMD_LAUNCH);
    wiring.command<CmdFinishRace, EventRace>(EventRace::CMD_FINISH);

    // Unlocking a sponsor takes its view, the command that builds it and the command that performs
    // the unlock, which listens to EventSponsor instead of EventUI.
    wiring.view<ViewUnlockSponsor, MediatorUnlockSponsor>();
    wiring.command<CmdBuildViewUnlockSponsor, EventUI>(EventUI::CMD_BUILD_UNLOCK_SPONSOR);
    wiring.command<CmdUnlockSponsor, EventSponsor>(EventSponsor::CMD_UNLOCK);
}

} // namespace bramble
