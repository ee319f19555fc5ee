#include "controllers/commands/settings/CmdSettingsConnect.hpp"

#include "consts/LayersList.hpp"
#include "controllers/commands/build/datas/DataBuilderPushConnect.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventSettings.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelFacebook.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOUser.hpp"
#include "vantel/view/ViewClass.hpp"
#include "platform/core/Value.hpp"

#include <string>

namespace bramble {

void CmdSettingsConnect::execute()
{
    CmdVantelBase::execute();
    auto request = event<EventSettings>();
    const bool on = request && request->dataValue().asBool(false);
    _modelFacebook = injector().getInstance<ModelFacebook>();
    _modelUser = injector().getInstance<ModelUser>();

    if (!on) {
        _modelFacebook->logout([this, alive = keepAlive()] { reply(false); });
        return;
    }
    if (_modelFacebook->isLogged())
        login();
    else
        askConnect();
}

void CmdSettingsConnect::askConnect()
{
    // A refusal needs nothing: the switch never moved.
    auto record = DataBuilderPushConnect::socialConnect([this, alive = keepAlive()] { login(); });
    EventUI ask(EventUI::CMD_BUILD_PUSH_CONNECT, this, ViewClass("ViewPushConnect"), record,
                LayersList::POPUP_HIGH);
    dispatch(ask);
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
    const auto& user = _modelUser->user();
    platform::Value answer =
        platform::Value::object({{"auid", platform::Value(user ? user->aid() : std::string())},
                                 {"connected", platform::Value(connected)}});
    EventSettings event(EventSettings::CONNECTED, this, std::move(answer));
    dispatch(event);
}

} // namespace bramble
