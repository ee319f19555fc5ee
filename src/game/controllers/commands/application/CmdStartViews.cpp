/*
 * Puts the game's main screens up once the intro has been answered, with an optional social login
 * in front. execute() locks touch, then either calls startViews() directly or passes login() two
 * callbacks. A cancelled login still leads to startViews(), as does a login into the player's own
 * account; a login into another account dispatches a reboot instead. startViews() unlocks touch,
 * asks for the tutorial check, then sends the build events and hides the intro.
 */
#include "controllers/commands/application/CmdStartViews.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventFTU.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"

#include <utility>

namespace bramble {

namespace {

void track(int eid)
{
    TrackerManager::getInstance().trackInsightsEID(eid);
}

} // namespace

void CmdStartViews::execute()
{
    CmdVantelBase::execute();
    deactivateTouchable();

    auto request = event<EventApplication>();
    // Without a request, connect is false and the command takes the play path.
    const bool connect = request && request->dataValue().asBool(false);
    // Only the mobile builds log in from here; elsewhere the connect button plays.
    if (!connect || ConfigApplication::PLATFORM_WEB || !SystemProperties::isMobileDevice()) {
        track(InsightEvents::NAVIGATION_INTRO_PLAY);
        startViews();
        return;
    }

    track(InsightEvents::NAVIGATION_INTRO_FB_CONNECT);
    // Both callbacks use this after execute() may have returned, so each holds keepAlive(); touch
    // stays locked while the login is pending.
    login(
        [this, alive = keepAlive()](bool ownAccount) {
            track(InsightEvents::NAVIGATION_INTRO_FB_CONNECT_SUCCESS);
            if (ownAccount) {
                startViews();
                return;
            }
            // Another account's data replaced ours: the screens are rebuilt from it.
            EventApplication reboot(EventApplication::CMD_REBOOT, this);
            dispatch(reboot);
        },
        [this, alive = keepAlive()] {
            track(InsightEvents::NAVIGATION_INTRO_FB_CONNECT_CANCEL);
            startViews();
        });
}

void CmdStartViews::login(ModelFacebook::OnComplete onComplete, ModelFacebook::Callback onCancel)
{
    injector().getInstance<ModelFacebook>()->login(std::move(onComplete), std::move(onCancel));
}

void CmdStartViews::startViews()
{
    // Ends the lock from execute() before the build events go out, so that a lock taken by a build
    // command for its own loading, as in CmdBuildViewBackground, comes later and is not undone
    // here.
    activateTouchable();

    EventFTU check(EventFTU::CMD_CHECK, this);
    dispatch(check);

    struct Screen {
        const char* type;
        const char* view;
        const char* layer;
        const char* transition;
    };
    static constexpr Screen kScreens[] = {
        {EventUI::CMD_BUILD_HEADER, "ViewHeader", LayersList::HUD, TransitionsList::RIGHT_TO_LEFT},
        {EventUI::CMD_BUILD_FOOTER, "ViewFooter", LayersList::HUD, TransitionsList::RIGHT_TO_LEFT},
        {EventUI::CMD_BUILD_BACKGROUND, "ViewBackground", LayersList::BACKGROUND,
         TransitionsList::RIGHT_TO_LEFT},
        {EventUI::CMD_BUILD_SHEEP, "ViewSheep", LayersList::SHEEP, TransitionsList::RIGHT_TO_LEFT},
        {EventUI::CMD_BUILD_HOME, "ViewHome", LayersList::SCREEN, TransitionsList::NONE},
    };
    // The record is null because the event only asks for a screen: CmdBuildViewBackground, for
    // one, makes its own record and takes just the transition from the request.
    for (const Screen& screen : kScreens) {
        EventUI build(screen.type, this, ViewClass(screen.view), nullptr, screen.layer, screen.transition);
        dispatch(build);
    }

    // Sent after the build events, but nothing here waits for their atlases to load.
    EventUI hideIntro(EventUI::HIDE, this, ViewClass("ViewIntro"), nullptr, LayersList::HIGH);
    dispatch(hideIntro);
}

} // namespace bramble
