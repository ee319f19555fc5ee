#include "controllers/commands/social/CmdSocialBase.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/LayersList.hpp"
#include "controllers/commands/build/datas/DataBuilderPushConnect.hpp"
#include "controllers/events/EventSocial.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/ModelFacebook.hpp"
#include "views/components/ViewPushConnect.hpp"

#include <utility>

namespace bramble {

CmdSocialBase::Build CmdSocialBase::build()
{
    if (ConfigApplication::PLATFORM_WEB)
        return Build::Web;
    return SystemProperties::isMobileDevice() ? Build::Mobile : Build::Desktop;
}

std::shared_ptr<VOSocial> CmdSocialBase::social()
{
    auto asked = event<EventSocial>();
    return asked ? asked->social() : nullptr;
}

std::shared_ptr<ModelFacebook> CmdSocialBase::facebook()
{
    return injector().getInstance<ModelFacebook>();
}

void CmdSocialBase::loginThen(std::function<void()> step)
{
    // The chain completes only for the save's own account; anything else never calls back.
    facebook()->login([alive = keepAlive(), step = std::move(step)](bool) { step(); });
}

void CmdSocialBase::askConnectThen(std::function<void()> step)
{
    auto record = DataBuilderPushConnect::socialConnect(
        [this, alive = keepAlive(), step = std::move(step)] { loginThen(step); });
    EventUI ask(EventUI::CMD_BUILD_PUSH_CONNECT, this, ViewPushConnect::viewClass(), record,
                LayersList::POPUP_HIGH);
    dispatch(ask);
}

} // namespace bramble
