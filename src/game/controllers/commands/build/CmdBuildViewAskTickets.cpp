#include "controllers/commands/build/CmdBuildViewAskTickets.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/commands/build/datas/DataBuilderAskTickets.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/ModelFriends.hpp"
#include "views/components/ViewAskTickets.hpp"

namespace bramble {

namespace {

// The desktop has no social network: two made-up friends stand in.
constexpr int kDesktopFriends = 2;

} // namespace

void CmdBuildViewAskTickets::execute()
{
    CmdBuildViewBase::execute();
    Log::i("execute", this);
    loginFirst();
}

void CmdBuildViewAskTickets::onSocialReady()
{
    loadView(ViewAskTickets::TEXTURES);
}

// A refusal or a cancel only gives touch back: the tickets pop-up beneath stays.
void CmdBuildViewAskTickets::onConnectRefused()
{
    activateTouchable();
}

void CmdBuildViewAskTickets::onLoginCancelled()
{
    activateTouchable();
}

void CmdBuildViewAskTickets::buildView()
{
    CmdBuildViewBase::buildView();
    auto record = std::make_shared<DataBuilderAskTickets>();
    if (!ConfigApplication::PLATFORM_WEB && SystemProperties::isDesktopDevice()) {
        record->friends = ModelFriends::getFakeFriends(kDesktopFriends);
    } else {
        record->friends = injector().getInstance<ModelFriends>()->getClonedFriends(true, true);
        // An id of "0" is no real friend.
        if (!record->friends.empty() && record->friends.front() && record->friends.front()->fbuid() == "0")
            record->friends.erase(record->friends.begin());
    }
    showPopup(ViewAskTickets::viewClass(), record);
}

} // namespace bramble
