/*
 * Starts the push service and plans the welcome-back notifications and the badge, then hands on to
 * the cloud check. execute() settles whether push is supported; only then does startPush register
 * its listeners and planWelcomeBack renew the local notifications. The listeners are static and
 * outlive the command, so a token may arrive after the step has ended. Planned moments come from
 * the player's registration time through localMoment, and those already past are dropped.
 */
#include "controllers/commands/startUp/CmdInitParse.hpp"

#include "config/ConfigPushNotification.hpp"
#include "consts/NotificationList.hpp"
#include "consts/TextKeys.hpp"
#include "controllers/commands/startUp/StartUpStep.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "extensions/PushNotificationEvent.hpp"
#include "extensions/PushNotification.hpp"
#include "fw/tools/insights/InsightsTokenDatasBuilder.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/ModelUser.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/LocalNotifications.hpp"
#include "tracking/TrackerManager.hpp"
#include "utils/getTimeStamp.hpp"
#include "platform/text/Translations.hpp"

#include <cmath>
#include <ctime>

namespace bramble {

namespace {

constexpr int BADGE_DELAY = 259200; // three days

platform::EventListener& tokenListener()
{
    // Static so that the handler can name and remove itself when the token arrives, without
    // holding the command.
    static platform::EventListener listener;
    return listener;
}

SystemProperties::StartListener& foregroundListener()
{
    static SystemProperties::StartListener listener;
    return listener;
}

SystemProperties::StopListener& backgroundListener()
{
    static SystemProperties::StopListener listener;
    return listener;
}

} // namespace

const std::vector<CmdInitParse::WelcomeBack>& CmdInitParse::welcomeBackPlan()
{
    // Each row gives days after registration and a local hour: the second one falls two days later
    // at 13:00.
    static const std::vector<WelcomeBack> plan = {
        {NotificationList::CODE_NOTIF_WP_1, 1, 19, TextKeys::NOTIF_WP_1, NotificationList::UTM_NOTIF_WP_1},
        {NotificationList::CODE_NOTIF_WP_2, 2, 13, TextKeys::NOTIF_WP_2, NotificationList::UTM_NOTIF_WP_2},
        {NotificationList::CODE_NOTIF_WP_3, 4, 19, TextKeys::NOTIF_WP_3, NotificationList::UTM_NOTIF_WP_3},
        {NotificationList::CODE_NOTIF_WP_4, 5, 13, TextKeys::NOTIF_WP_4, NotificationList::UTM_NOTIF_WP_4},
    };
    return plan;
}

std::int64_t CmdInitParse::localMoment(std::int64_t reference, int days, int hour)
{
    const std::time_t seconds = static_cast<std::time_t>(reference);
    std::tm local{};
    // Worked in local time so the hour is the player's own. From 30 January 15:20 with 4 days and
    // hour 19, the day becomes 34, which mktime turns into 3 February 19:00.
    localtime_r(&seconds, &local);
    // mktime rolls the day over into the next month and year, and settles summer time itself.
    local.tm_mday += days;
    local.tm_hour = hour;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Without this, the summer-time flag of the reference date would be kept, and a moment beyond
    // a clock change would be an hour off.
    local.tm_isdst = -1;
    // mktime gives -1 when it cannot represent the moment; planWelcomeBack then takes it as past
    // and schedules nothing.
    return static_cast<std::int64_t>(std::mktime(&local));
}

void CmdInitParse::resetListeners()
{
    // Empty until startPush has run, and then there is nothing to remove.
    if (tokenListener())
        PushNotification::getInstance().removeEventListener(
            PushNotificationEvent::PERMISSION_GIVEN_WITH_TOKEN, tokenListener());
    SystemProperties::removeOnStartListener(foregroundListener());
    SystemProperties::removeOnStopListener(backgroundListener());
    tokenListener() = {};
    foregroundListener() = {};
    backgroundListener() = {};
}

void CmdInitParse::execute()
{
    PushNotification& push = PushNotification::getInstance();
    if (!SystemProperties::isMobileDevice() || !push.isPushNotificationSupported()) {
        ConfigPushNotification::SUPPORTED = false;
    } else {
        ConfigPushNotification::SUPPORTED = true;
        startPush();
        planWelcomeBack();
    }
    // Runs on both branches and without waiting for the player's answer about notifications, so
    // start-up cannot stall on it.
    handOnStartUp(*this, "CMD_INIT_PARSE", "CMD_VERIFY_CLOUD", EventStartUp::CMD_VERIFY_CLOUD);
}

void CmdInitParse::startPush()
{
    PushNotification& push = PushNotification::getInstance();
    // Heard once; the token itself is never logged.
    tokenListener() = platform::EventListener([](platform::Event& event) {
        PushNotification::getInstance().removeEventListener(
            PushNotificationEvent::PERMISSION_GIVEN_WITH_TOKEN, tokenListener());
        auto* pushEvent = dynamic_cast<PushNotificationEvent*>(&event);
        // An empty token sends no event, though the listener has already been removed by then.
        if (pushEvent && !pushEvent->token.empty())
            TrackerManager::getInstance().trackInsightsEID(
                InsightEvents::ENABLE_NOTIFICATIONS, InsightsTokenDatasBuilder::build(pushEvent->token));
    });
    // Added before initialize and registerForPushNotification, so a token delivered during either
    // call is still heard.
    push.addEventListener(PushNotificationEvent::PERMISSION_GIVEN_WITH_TOKEN, tokenListener());

    push.initialize(platform::text::Translations::translate(TextKeys::GAME_TITLE), true);
    push.registerForPushNotification();

    foregroundListener() = SystemProperties::StartListener(
        [](const platform::Value&) { PushNotification::getInstance().setIsAppInForeground(true); });
    backgroundListener() = SystemProperties::StopListener([] {
        PushNotification::getInstance().setIsAppInForeground(false);
        PushNotification::getInstance().onStop();
    });
    // Registered after both handlers are filled in, since the static listeners are empty until
    // then.
    SystemProperties::addOnStartListener(foregroundListener(), true);
    SystemProperties::addOnStopListener(backgroundListener());
}

void CmdInitParse::planWelcomeBack()
{
    const std::int64_t now = getTimeStamp();
    // The player record made in this launch's model step: the saved game is read only later.
    std::int64_t reference = now;
    auto user = injector().getInstance<ModelUser>()->user();
    // The registration time is rounded down to whole seconds, which is what localMoment expects.
    if (user)
        reference = static_cast<std::int64_t>(std::floor(user->tsRegister()));
    else
        Log::w("CmdInitParse :: no player record, the welcome-back days count from now", this);

    for (const WelcomeBack& row : welcomeBackPlan()) {
        const std::int64_t moment = localMoment(reference, row.days, row.hour);
        // Removed even when the moment is past, so one planned by an earlier launch neither
        // lingers nor appears twice.
        removeLocalNotification(row.id);
        // The delay counts from now, in seconds. With registration and launch both on Monday at
        // 10:00, the first row falls on Tuesday at 19:00, 33 hours or 118800 seconds away, barring
        // a clock change.
        if (moment > now)
            addLocalNotification(row.id, row.utm, platform::text::Translations::translate(row.textKey),
                                 static_cast<int>(moment - now));
    }
    removeLocalNotification(NotificationList::CODE_NOTIF_ICON);
    // Counted from this launch rather than from registration, so each launch that gets here puts
    // the badge off by another three days.
    setBadgeNb(1, BADGE_DELAY, 0, NotificationList::CODE_NOTIF_ICON);
}

} // namespace bramble
