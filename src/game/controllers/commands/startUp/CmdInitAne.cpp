/*
 * Starts the device services, the dialogs, the social network and the store, then hands on to the
 * data step. On the web and desktop the connection event goes out at once; on a phone,
 * listenOnMobile registers listeners that send it when the application starts. These listeners are
 * static because they outlive the command, and they share Consts::TRAFFIC_SOURCE, which must be
 * set before the connection or source event reads it. The store's callbacks end the step through
 * handOn.
 */
#include "controllers/commands/startUp/CmdInitAne.hpp"

#include "config/ConfigAdColony.hpp"
#include "config/ConfigApplication.hpp"
#include "config/ConfigFacebook.hpp"
#include "config/ConfigMoPub.hpp"
#include "controllers/commands/startUp/StartUpStep.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "extensions/PushNotificationEvent.hpp"
#include "config/ConfigAdjustIO.hpp"
#include "extensions/AdjustIO.hpp"
#include "extensions/JailbreakDetector.hpp"
#include "extensions/PushNotification.hpp"
#include "extensions/SourceTracking.hpp"
#include "extensions/SourceTrackingEvent.hpp"
#include "fw/tools/insights/InsightsInstallDatasBuilder.hpp"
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
#include "utils/external/TestPersonChooser.hpp"
#include "utils/system/getApplicationVersion.hpp"

#include <memory>
#include <utility>

namespace bramble {

namespace {

void trackConnection()
{
    // Reads the traffic source at the moment of the call, so on a phone the start listener updates
    // it first.
    TrackerManager::getInstance().trackInsightsEID(
        InsightEvents::CONNECTION,
        InsightsConnectionDatasBuilder::build(getApplicationVersion(), Consts::TRAFFIC_SOURCE));
}

void trackSource()
{
    TrackerManager::getInstance().trackInsightsEID(
        InsightEvents::SOURCE, InsightsSourceDatasBuilder::build(Consts::TRAFFIC_SOURCE));
}

// They live for the whole run and touch only the traffic source, analytics and the push side.
SystemProperties::StartListener& startListener()
{
    // One static object per listener lets resetListeners remove the very one that was registered.
    // It starts empty and is filled in listenOnMobile.
    static SystemProperties::StartListener listener;
    return listener;
}

SystemProperties::StopListener& stopListener()
{
    static SystemProperties::StopListener listener;
    return listener;
}

platform::EventListener& notificationListener()
{
    static platform::EventListener listener;
    return listener;
}

platform::EventListener& installListener()
{
    static platform::EventListener listener;
    return listener;
}

// Stands in for an install that brings no campaign data, so the install event still has all three
// fields.
constexpr const char* UNKNOWN_INSTALL = "utm_source=unknown&utm_medium=unknown&utm_campaign=unknown";

} // namespace

void CmdInitAne::resetListeners()
{
    // Removal comes before the clearing below, because it needs the listener as it was registered.
    SystemProperties::removeOnStartListener(startListener());
    SystemProperties::removeOnStopListener(stopListener());
    startListener() = {};
    stopListener() = {};
    notificationListener() = {};
    installListener() = {};
}

void CmdInitAne::execute()
{
    // A phone sends no connection event here: its traffic source is known only from the start
    // arguments.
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
    // A phone-facts run without a social network of its own logs in as a local test person.
    TestPersonChooser::install();

    injector().getInstance<ModelFacebook>()->init(ConfigFacebook::APPID());
    // Cancel goes on as a successful start does; no error callback, so the store shows its dialog.
    auto next = [this, alive = keepAlive()] { handOn(); };
    // The same callback serves completion and cancel. It holds keepAlive(), so the command is
    // still there when the store answers after execute() has returned.
    injector().getInstance<ModelInApp>()->init(next, nullptr, next);
}

void CmdInitAne::listenOnMobile()
{
    // A debug run uses the demo identifier, so its adverts are kept apart from the real
    // application's.
    ManagerMoPub::getInstance().initialize(Consts::DEBUG ? ConfigMoPub::APPID_DEMO() : ConfigMoPub::APPID(),
                                           Consts::DEBUG);
    ManagerAdColony& videos = ManagerAdColony::getInstance();
    videos.initialize(ConfigAdColony::APPID(), ConfigAdColony::V4VC(), ConfigAdColony::VIDEO(),
                      ConfigAdColony::V4VC_NOTES(), ConfigAdColony::VIDEO_NOTES(), Consts::DEBUG);
    videos.setCustomID(SystemProperties::deviceID());

    // The crash reporter is not linked into this build: that part is skipped.
    if (SystemProperties::isDeviceIOS()) {
        JailbreakDetector& detector = JailbreakDetector::getInstance();
        // The order matters: support is checked first, then the detector is initialised, and only
        // then asked for its result.
        if (detector.isSupported()) {
            detector.initialize(Consts::DEBUG);
            if (detector.isJailbreak())
                TrackerManager::getInstance().trackInsightsEID(InsightEvents::JAILBREAK, platform::Value::object());
        }
    }

    // Heard before initialize: off Android the answer comes during that call.
    SourceTracking& sourceTracking = SourceTracking::getInstance();
    installListener() = platform::EventListener([](platform::Event& event) {
        auto* install = dynamic_cast<SourceTrackingEvent*>(&event);
        // The same listener is registered for both install events, but only APPLICATION_INSTALL
        // passes. The tracked event is ignored, so it neither sends a second INSTALL nor notifies
        // again.
        if (!install || install->type() != SourceTrackingEvent::APPLICATION_INSTALL)
            return;
        const std::string utm = install->utm().empty() ? UNKNOWN_INSTALL : install->utm();
        TrackerManager::getInstance().trackInsightsEID(InsightEvents::INSTALL, InsightsInstallDatasBuilder::build(utm));
        // Called after the install event has been handed to the tracker, so the installation is
        // not marked as tracked before that.
        SourceTracking::getInstance().notifyInstallationTracking();
    });
    sourceTracking.addEventListener(SourceTrackingEvent::APPLICATION_INSTALL, installListener());
    sourceTracking.addEventListener(SourceTrackingEvent::APPLICATION_INSTALL_TRACKED, installListener());
    sourceTracking.initialize(Consts::DEBUG);

    AdjustIO::getInstance().initialize(ConfigAdjustIO::TOKEN(), ConfigAdjustIO::SANDBOX());

    notificationListener() = platform::EventListener([](platform::Event& event) {
        auto* pushEvent = dynamic_cast<PushNotificationEvent*>(&event);
        const platform::Value none;
        // The current source is passed as the fallback here, while the start listener passes
        // DEFAULT_UTM: a notification refines the source of the running session, a start begins a
        // new one. An event of another type is read as an empty value.
        Consts::TRAFFIC_SOURCE =
            URLUtil::extractUTMFromObject(pushEvent ? pushEvent->parameters : none, Consts::TRAFFIC_SOURCE);
        trackSource();
    });
    // Registered before the start listener, whose body asks the push service about a notification
    // and relies on this handler for the answer.
    PushNotification::getInstance().addEventListener(PushNotificationEvent::COMING_FROM_NOTIFICATION,
                                                     notificationListener());

    startListener() = SystemProperties::StartListener([](const platform::Value& arguments) {
        // Set first, because both tracking calls and the test for a special source read it.
        Consts::TRAFFIC_SOURCE = URLUtil::extractUTMFromObject(arguments, URLUtil::DEFAULT_UTM);
        trackConnection();
        // A special source is reported directly. For an ordinary one the push service is asked,
        // and the source event follows only if COMING_FROM_NOTIFICATION reaches the handler above.
        if (URLUtil::isSpecialUTM(Consts::TRAFFIC_SOURCE))
            trackSource();
        else
            PushNotification::getInstance().checkIfComingFromNotification();
        AdjustIO::getInstance().onStart();
    });
    SystemProperties::addOnStartListener(startListener(), true);
    // Pairs with the onStart call above, so AdjustIO hears of both the start and the stop of the
    // application.
    stopListener() = SystemProperties::StopListener([] { AdjustIO::getInstance().onStop(); });
    SystemProperties::addOnStopListener(stopListener());
}

void CmdInitAne::handOn()
{
    // Completion and cancel share this method, so a second answer from the store must not start
    // the data step again.
    if (_handedOn)
        return;
    // Set before the dispatch, so a call arriving while the next step runs is already turned away.
    _handedOn = true;
    handOnStartUp(*this, "CMD_INIT_ANE", "CMD_PREPARE_DATAS", EventStartUp::CMD_PREPARE_DATAS);
}

} // namespace bramble
