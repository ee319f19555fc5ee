/*
 * Decides whether a social login is needed and ends in one of the subclass's hooks or in a reboot.
 * Web and desktop go straight on, a LOCAL save is offered the connect pop-up, and any other save
 * logs in directly.
 */
#include "controllers/commands/build/CmdBuildViewSocialBase.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/commands/social/askSocialConnect.hpp"
#include "controllers/events/EventApplication.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/ModelFacebook.hpp"
#include "models/ModelSave.hpp"
#include "models/SaveTypes.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"

namespace bramble {

void CmdBuildViewSocialBase::loginFirst()
{
    deactivateTouchable();
    if (ConfigApplication::PLATFORM_WEB || !SystemProperties::isMobileDevice()) {
        onSocialReady();
        return;
    }
    if (injector().getInstance<ModelSave>()->saveType == SaveTypes::LOCAL) {
        // Set before the hook, so offered() already answers true inside onConnectOffered.
        _offered = true;
        onConnectOffered();
        // Both callbacks hold a keepAlive handle, which keeps this command alive until the player
        // answers.
        askSocialConnect(*this, [this, alive = keepAlive()] { login(); },
                         [this, alive = keepAlive()] { onConnectRefused(); });
        return;
    }
    login();
}

void CmdBuildViewSocialBase::login()
{
    injector().getInstance<ModelFacebook>()->login(
        [this, alive = keepAlive()](bool ownAccount) { onLogin(ownAccount); },
        [this, alive = keepAlive()] {
            if (_offered)
                TrackerManager::getInstance().trackInsightsEID(InsightEvents::NAVIGATION_FB_CONNECT_SPONSORS_REFUSE);
            onLoginCancelled();
        });
}

void CmdBuildViewSocialBase::onLogin(bool ownAccount)
{
    // The answer arrives later, so touch is locked again whatever happened to it meanwhile.
    deactivateTouchable();
    // Tracked before the account check, so an accepted offer counts even when it leads to a
    // reboot.
    if (_offered)
        TrackerManager::getInstance().trackInsightsEID(InsightEvents::NAVIGATION_FB_CONNECT_SPONSORS_ACCEPT);
    if (!ownAccount) {
        EventApplication reboot(EventApplication::CMD_REBOOT, this);
        dispatch(reboot);
        return;
    }
    onSocialReady();
}

} // namespace bramble
