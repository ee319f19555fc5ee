#include "controllers/commands/startUp/CmdInitAne.hpp"

#include "config/ConfigAdColony.hpp"
#include "config/ConfigApplication.hpp"
#include "config/ConfigFacebook.hpp"
#include "config/ConfigMoPub.hpp"
#include "controllers/commands/startUp/StartUpStep.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "extensions/PushNotificationEvent.hpp"
#include "extensions/PushNotificationService.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/insights/InsightsConnectionDatasBuilder.hpp"
#include "fw/tools/insights/InsightsSourceDatasBuilder.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "managers/dialogs/Dialog.hpp"
#include "managers/dialogs/InGameDialog.hpp"
#include "managers/pub/ManagerAdColony.hpp"
#include "managers/pub/ManagerMoPub.hpp"
#include "models/ModelFacebook.hpp"
#include "models/ModelInApp.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "utils/URLUtil.hpp"
#include "utils/external/TestPayment.hpp"
#include "utils/system/getApplicationVersion.hpp"

#include <memory>
#include <utility>

namespace bramble {

namespace {

void trackConnection()
{
    TrackerManager::getInstance().trackInsightsEID(
        InsightEvents::CONNECTION,
        InsightsConnectionDatasBuilder(getApplicationVersion(), Consts::TRAFFIC_SOURCE).build());
}

void trackSource()
{
    TrackerManager::getInstance().trackInsightsEID(
        InsightEvents::SOURCE, InsightsSourceDatasBuilder(Consts::TRAFFIC_SOURCE).build());
}

// They live for the whole run and touch only the traffic source, analytics and the push side.
SystemProperties::StartListener& startListener()
{
    static SystemProperties::StartListener listener;
    return listener;
}

platform::EventListener& notificationListener()
{
    static platform::EventListener listener;
    return listener;
}

} // namespace

void CmdInitAne::resetListeners()
{
    SystemProperties::removeOnStartListener(startListener());
    startListener() = {};
    notificationListener() = {};
}

void CmdInitAne::execute()
{
    if (ConfigApplication::PLATFORM_WEB || SystemProperties::isDesktopDevice())
        trackConnection();
    else
        listenOnMobile();

    // Without native dialogs the game's own stands in, so every prompt gets its answer.
    if (!Dialog::isInitialized()) {
        auto inGame = std::make_shared<InGameDialog>();
        inGame->setEventDispatcher(eventDispatcher());
        Dialog::setInGame(std::move(inGame));
    }
    // The desktop's --web run pays through that dialog, as a test payment.
    TestPayment::install(injector());

    injector().getInstance<ModelFacebook>()->init(ConfigFacebook::APPID());
    // Cancel goes on as a successful start does; no error callback, so the store shows its dialog.
    auto next = [this, alive = keepAlive()] { handOn(); };
    injector().getInstance<ModelInApp>()->init(next, nullptr, next);
}

void CmdInitAne::listenOnMobile()
{
    ManagerMoPub::getInstance().initialize(Consts::DEBUG ? ConfigMoPub::APPID_DEMO() : ConfigMoPub::APPID(),
                                           Consts::DEBUG);
    ManagerAdColony& videos = ManagerAdColony::getInstance();
    videos.initialize(ConfigAdColony::APPID(), ConfigAdColony::V4VC(), ConfigAdColony::VIDEO(),
                      ConfigAdColony::V4VC_NOTES(), ConfigAdColony::VIDEO_NOTES(), Consts::DEBUG);
    videos.setCustomID(SystemProperties::deviceID());

    // The jailbreak detector, the crash reporter, the install-source tracking and the attribution
    // service are not linked into this build: those parts are skipped.
    notificationListener() = platform::EventListener([](platform::Event& event) {
        auto* pushEvent = dynamic_cast<PushNotificationEvent*>(&event);
        const platform::Value none;
        Consts::TRAFFIC_SOURCE =
            URLUtil::extractUTMFromObject(pushEvent ? pushEvent->parameters : none, Consts::TRAFFIC_SOURCE);
        trackSource();
    });
    PushNotificationService::getInstance().addEventListener(PushNotificationEvent::COMING_FROM_NOTIFICATION,
                                                            notificationListener());

    startListener() = SystemProperties::StartListener([](const platform::Value& arguments) {
        Consts::TRAFFIC_SOURCE = URLUtil::extractUTMFromObject(arguments, URLUtil::DEFAULT_UTM);
        trackConnection();
        if (URLUtil::isSpecialUTM(Consts::TRAFFIC_SOURCE))
            trackSource();
        else
            PushNotificationService::getInstance().checkIfComingFromNotification();
    });
    SystemProperties::addOnStartListener(startListener(), true);
}

void CmdInitAne::handOn()
{
    if (_handedOn)
        return;
    _handedOn = true;
    handOnStartUp(*this, "CMD_INIT_ANE", "CMD_PREPARE_DATAS", EventStartUp::CMD_PREPARE_DATAS);
}

} // namespace bramble
