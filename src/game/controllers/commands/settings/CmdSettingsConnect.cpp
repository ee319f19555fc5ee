/*
 * Carries the settings switch through the social model's asynchronous login or logout. Each
 * callback captures a keepAlive() handle, so the command and the two models it stores are still
 * there when the answer arrives. Both directions report through reply(), except a login that
 * brought in another account, which ends in a reboot request.
 */
#include "controllers/commands/settings/CmdSettingsConnect.hpp"

#include "controllers/commands/social/askSocialConnect.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventSettings.hpp"
#include "models/ModelFacebook.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOUser.hpp"
#include "platform/core/Value.hpp"

#include <string>

namespace bramble {

void CmdSettingsConnect::execute()
{
    CmdVantelBase::execute();
    auto request = event<EventSettings>();
    // A missing request counts as off and therefore leads to a logout.
    const bool on = request && request->dataValue().asBool(false);
    _modelFacebook = injector().getInstance<ModelFacebook>();
    _modelUser = injector().getInstance<ModelUser>();

    if (!on) {
        _modelFacebook->logout([this, alive = keepAlive()] { reply(false); });
        return;
    }
    // An active login skips the connect pop-up but still goes through login(), whose callback
    // tells whether the account is the player's own.
    if (_modelFacebook->isLogged())
        login();
    else
        askConnect();
}

void CmdSettingsConnect::askConnect()
{
    // A refusal needs nothing: the switch never moved.
    askSocialConnect(*this, [this, alive = keepAlive()] { login(); });
}

void CmdSettingsConnect::login()
{
    _modelFacebook->login([this, alive = keepAlive()](bool ownAccount) {
        if (ownAccount) {
            reply(true);
            return;
        }
        // The other account's data replaced the game's: everything is rebuilt from them.
        EventApplication reboot(EventApplication::CMD_REBOOT, this);
        dispatch(reboot);
    });
}

void CmdSettingsConnect::reply(bool connected)
{
    // Read when the answer is sent, not when the request came, so it reflects the login or logout.
    // Without a user the id is an empty string.
    const auto& user = _modelUser->user();
    platform::Value answer =
        platform::Value::object({{"auid", platform::Value(user ? user->aid() : std::string())},
                                 {"connected", platform::Value(connected)}});
    EventSettings event(EventSettings::CONNECTED, this, std::move(answer));
    dispatch(event);
}

} // namespace bramble
