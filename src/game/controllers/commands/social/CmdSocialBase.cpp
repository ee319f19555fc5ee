/*
 * Gives the story and invitation commands their shared steps: the build, the request's record, and
 * a login chained to a next step. askConnectThen leads through the pop-up into loginThen, and both
 * callbacks hold keepAlive() so the command outlasts the wait.
 */
#include "controllers/commands/social/CmdSocialBase.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/commands/social/askSocialConnect.hpp"
#include "controllers/events/EventSocial.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/ModelFacebook.hpp"

#include <utility>

namespace bramble {

CmdSocialBase::Build CmdSocialBase::build()
{
    // Tested before the device, so a web build counts as Web whatever it runs on.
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
    askSocialConnect(*this, [this, alive = keepAlive(), step = std::move(step)] { loginThen(step); });
}

} // namespace bramble
