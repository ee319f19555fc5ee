#include "controllers/commands/build/CmdBuildViewAskTickets.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/LayersList.hpp"
#include "controllers/commands/build/datas/DataBuilderAskTickets.hpp"
#include "controllers/commands/build/datas/DataBuilderPushConnect.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/ModelFacebook.hpp"
#include "models/ModelFriends.hpp"
#include "models/ModelSave.hpp"
#include "models/SaveTypes.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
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
    deactivateTouchable();
    if (ConfigApplication::PLATFORM_WEB || !SystemProperties::isMobileDevice()) {
        loadView(ViewAskTickets::TEXTURES);
        return;
    }
    if (injector().getInstance<ModelSave>()->saveType == SaveTypes::LOCAL) {
        _offered = true;
        askConnect();
        return;
    }
    login();
}

void CmdBuildViewAskTickets::askConnect()
{
    // Closing the prompt only gives touch back: the tickets pop-up beneath stays.
    auto record = DataBuilderPushConnect::socialConnect([this, alive = keepAlive()] { login(); },
                                                        [alive = keepAlive()] { activateTouchable(); });
    EventUI ask(EventUI::CMD_BUILD_PUSH_CONNECT, this, ViewClass("ViewPushConnect"), record,
                LayersList::POPUP_HIGH);
    dispatch(ask);
}

void CmdBuildViewAskTickets::login()
{
    injector().getInstance<ModelFacebook>()->login(
        [this, alive = keepAlive()](bool ownAccount) { onLogin(ownAccount); },
        [this, alive = keepAlive()] { onCancel(); });
}

void CmdBuildViewAskTickets::onLogin(bool ownAccount)
{
    deactivateTouchable();
    if (_offered)
        TrackerManager::getInstance().trackInsightsEID(InsightEvents::NAVIGATION_FB_CONNECT_SPONSORS_ACCEPT);
    if (!ownAccount) {
        // The models now hold the other account's data: everything is rebuilt from them.
        EventApplication reboot(EventApplication::CMD_REBOOT, this);
        dispatch(reboot);
        return;
    }
    loadView(ViewAskTickets::TEXTURES);
}

void CmdBuildViewAskTickets::onCancel()
{
    if (_offered)
        TrackerManager::getInstance().trackInsightsEID(InsightEvents::NAVIGATION_FB_CONNECT_SPONSORS_REFUSE);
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
