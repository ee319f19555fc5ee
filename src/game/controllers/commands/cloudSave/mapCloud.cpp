/*
 * Registers the cloud part of the game: the shared service and models, the conflict view with its
 * mediator, and the command that answers each event. A conflict event reaches CmdCloudSaveConflit,
 * which dispatches either one of the two resolve events mapped here or the UI event that builds
 * the pop-up.
 */
#include "controllers/commands/cloudSave/mapCloud.hpp"

#include "controllers/commands/Wiring.hpp"
#include "controllers/commands/build/CmdBuildViewConflict.hpp"
#include "controllers/commands/cloudSave/CmdCloudResolveConflictLocal.hpp"
#include "controllers/commands/cloudSave/CmdCloudResolveConflictRemote.hpp"
#include "controllers/commands/cloudSave/CmdCloudSaveConflit.hpp"
#include "controllers/commands/cloudSave/CmdCloudSaveConflitResolved.hpp"
#include "controllers/commands/cloudSave/CmdCloudSaveDataInitialized.hpp"
#include "controllers/commands/cloudSave/CmdCloudSaveDataSent.hpp"
#include "controllers/commands/cloudSave/CmdCloudSaveDataSynchronized.hpp"
#include "controllers/commands/cloudSave/CmdCloudSaveDataUpdated.hpp"
#include "controllers/commands/cloudSave/CmdCloudSaveError.hpp"
#include "controllers/events/EventCloudSave.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/net/services/AMFCloudService.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelCloudSave.hpp"
#include "views/components/ViewConflict.hpp"
#include "views/mediators/MediatorConflict.hpp"

namespace bramble {

void mapCloud(Wiring& wiring)
{
    // Binds the interface to its implementation, so code asking for ICloudService need not name
    // AMFCloudService.
    wiring.singleton<ICloudService, AMFCloudService>();
    wiring.singleton<ModelCloud>();
    wiring.singleton<ModelCloudSave>();

    // The cloud save's notices, the conflict and its pop-up.
    wiring.view<ViewConflict, MediatorConflict>();
    // Keyed to EventUI, unlike the other commands here, because CmdCloudSaveConflit asks for its
    // pop-up through the general UI event.
    wiring.command<CmdBuildViewConflict, EventUI>(EventUI::CMD_BUILD_CONFLICT);
    wiring.command<CmdCloudSaveConflit, EventCloudSave>(EventCloudSave::CMD_CONFLICT);
    // This command and the next two derive from CmdCloudSaveNotice and put a pop-up in front of
    // the player.
    wiring.command<CmdCloudSaveDataUpdated, EventCloudSave>(EventCloudSave::CMD_DATA_UPDATED);
    wiring.command<CmdCloudSaveConflitResolved, EventCloudSave>(EventCloudSave::CMD_CONFLICT_RESOLVED);
    wiring.command<CmdCloudSaveError, EventCloudSave>(EventCloudSave::CMD_ERROR);
    // This outcome and the next two only leave a log line.
    wiring.command<CmdCloudSaveDataInitialized, EventCloudSave>(EventCloudSave::CMD_DATA_INITILIZED);
    wiring.command<CmdCloudSaveDataSent, EventCloudSave>(EventCloudSave::CMD_DATA_SENT);
    wiring.command<CmdCloudSaveDataSynchronized, EventCloudSave>(EventCloudSave::CMD_DATA_SYNCHRONISED);
    // The resolve events also come from CmdCloudSaveConflit itself, when one save alone passes its
    // check, so these commands can run without the player having chosen.
    wiring.command<CmdCloudResolveConflictLocal, EventCloudSave>(EventCloudSave::CMD_RESOLVE_CONFLICT_LOCAL);
    wiring.command<CmdCloudResolveConflictRemote, EventCloudSave>(EventCloudSave::CMD_RESOLVE_CONFLICT_REMOTE);
}

} // namespace bramble
