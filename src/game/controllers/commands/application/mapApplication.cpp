/*
 * Ties the application's views to their mediators, its event types to the commands that answer
 * them, and its storage and core models to shared instances. The rows meet at run time: an event
 * such as CMD_START_VIEWS makes CmdStartViews run, its build events lead to further commands from
 * this table, and those show views whose mediators are paired here. Commands then fetch the models
 * through the injector.
 */
#include "controllers/commands/application/mapApplication.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/commands/Wiring.hpp"
#include "controllers/commands/application/CmdActivate.hpp"
#include "controllers/commands/application/CmdDeactivate.hpp"
#include "controllers/commands/application/CmdReboot.hpp"
#include "controllers/commands/application/CmdSave.hpp"
#include "controllers/commands/application/CmdStartViews.hpp"
#include "controllers/commands/build/CmdBuildViewBackground.hpp"
#include "controllers/commands/build/CmdBuildViewError.hpp"
#include "controllers/commands/build/CmdBuildViewFooter.hpp"
#include "controllers/commands/build/CmdBuildViewHeader.hpp"
#include "controllers/commands/build/CmdBuildViewIntro.hpp"
#include "controllers/commands/build/CmdBuildViewSettings.hpp"
#include "controllers/commands/build/CmdBuildViewSplash.hpp"
#include "controllers/commands/build/CmdBuildWaiting.hpp"
#include "controllers/commands/settings/CmdSettingsConnect.hpp"
#include "controllers/commands/settings/CmdSettingsMute.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventSettings.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/storage/sql/ISQLStorage.hpp"
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "fw/tools/storage/sql/SQLStorageFake.hpp"
#include "models/ModelLevels.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelUser.hpp"
#include "views/components/ViewBackground.hpp"
#include "views/components/ViewFooter.hpp"
#include "views/components/ViewHeader.hpp"
#include "views/components/ViewIntro.hpp"
#include "views/components/ViewSettings.hpp"
#include "views/components/ViewSplash.hpp"
#include "views/components/ViewWaiting.hpp"
#include "views/components/ViewDialog.hpp"
#include "views/components/ViewWarning.hpp"
#include "views/mediators/MediatorBackground.hpp"
#include "views/mediators/MediatorFooter.hpp"
#include "views/mediators/MediatorHeader.hpp"
#include "views/mediators/MediatorIntro.hpp"
#include "views/mediators/MediatorSettings.hpp"
#include "views/mediators/MediatorSplash.hpp"
#include "views/mediators/MediatorWaiting.hpp"
#include "views/mediators/MediatorDialog.hpp"
#include "views/mediators/MediatorWarning.hpp"

namespace bramble {

// A screen of the shell usually needs two rows, one pairing its view with a mediator and one
// binding its build event to a command. ViewSettings, for example, is paired with MediatorSettings
// and is asked for with CMD_BUILD_SETTINGS.
void mapApplication(Wiring& wiring)
{
    wiring.view<ViewSplash, MediatorSplash>();
    wiring.view<ViewIntro, MediatorIntro>();
    wiring.view<ViewWaiting, MediatorWaiting>();
    wiring.view<ViewBackground, MediatorBackground>();
    wiring.view<ViewFooter, MediatorFooter>();
    wiring.view<ViewHeader, MediatorHeader>();
    wiring.view<ViewWarning, MediatorWarning>();
    wiring.view<ViewDialog, MediatorDialog>();
    wiring.view<ViewSettings, MediatorSettings>();

    // All these rows share the class EventUI, so the type string alone picks the command.
    // CmdStartViews sends the background, footer and header types; the sheep and home types it
    // also sends are not among these rows.
    wiring.command<CmdBuildViewSplash, EventUI>(EventUI::CMD_BUILD_SPLASH);
    wiring.command<CmdBuildViewIntro, EventUI>(EventUI::CMD_BUILD_INTRO);
    wiring.command<CmdBuildWaiting, EventUI>(EventUI::CMD_BUILD_WAITING);
    wiring.command<CmdBuildViewBackground, EventUI>(EventUI::CMD_BUILD_BACKGROUND);
    wiring.command<CmdBuildViewFooter, EventUI>(EventUI::CMD_BUILD_FOOTER);
    wiring.command<CmdBuildViewHeader, EventUI>(EventUI::CMD_BUILD_HEADER);
    // The warning type is answered by CmdBuildViewError, despite the different name.
    // CmdBuildViewCredits sends it with a DataBuilderWarning record when there is no network.
    wiring.command<CmdBuildViewError, EventUI>(EventUI::CMD_BUILD_WARNING);
    wiring.command<CmdBuildViewSettings, EventUI>(EventUI::CMD_BUILD_SETTINGS);

    wiring.command<CmdSettingsMuteSound, EventSettings>(EventSettings::CMD_MUTE_SOUND);
    wiring.command<CmdSettingsMuteMusic, EventSettings>(EventSettings::CMD_MUTE_MUSIC);
    wiring.command<CmdSettingsConnect, EventSettings>(EventSettings::CMD_CONNECT);

    // The event class in a row has to match the one the command reads: CmdStartViews and CmdSave
    // both call event<EventApplication>() and treat a null result as a request without data.
    // CmdStartViews also sends CMD_REBOOT itself after a login into another account.
    wiring.command<CmdStartViews, EventApplication>(EventApplication::CMD_START_VIEWS);
    wiring.command<CmdReboot, EventApplication>(EventApplication::CMD_REBOOT);
    wiring.command<CmdSave, EventApplication>(EventApplication::CMD_SAVE);
    wiring.command<CmdActivate, EventApplication>(EventApplication::CMD_ACTIVATE);
    wiring.command<CmdDeactivate, EventApplication>(EventApplication::CMD_DEACTIVATE);

    // Chosen once: the web build has no database of its own.
    if (ConfigApplication::PLATFORM_WEB)
        wiring.singleton<ISQLStorage, SQLStorageFake>();
    else
        wiring.singleton<ISQLStorage, SQLStorage>();
    // One shared instance matters here: CmdSave raises the version on ModelSave while the tutorial
    // plays, and a new object for each request would lose that count.
    wiring.singleton<ModelSave>();
    wiring.singleton<ModelUser>();
    wiring.singleton<ModelLevels>();
}

} // namespace bramble
