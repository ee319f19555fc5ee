/*
 * Puts one on/off test in front of the push service, then forwards each call to its single
 * instance.
 */
#include "tracking/LocalNotifications.hpp"

#include "config/ConfigPushNotification.hpp"
#include "consts/TextKeys.hpp"
#include "extensions/PushNotification.hpp"
#include "platform/text/Translations.hpp"

namespace bramble {

namespace {

// Both settings have to agree; otherwise the service instance is not even requested.
bool notificationsOn()
{
    return ConfigPushNotification::SUPPORTED && !ConfigPushNotification::DISABLED_NOTIF;
}

} // namespace

void addLocalNotification(int id, const std::string& utm, const std::string& text, int delayInSec,
                          int recurrenceType)
{
    if (!notificationsOn())
        return;
    // The service takes the id last and the delay before the recurrence. These are all plain ints,
    // so the compiler would not notice a swap. The title is translated at the time of this call.
    PushNotification::getInstance().sendLocalNotification(
        platform::text::Translations::translate(TextKeys::GAME_TITLE), text, delayInSec, utm, recurrenceType,
        id);
}

void removeLocalNotification(int id)
{
    if (notificationsOn())
        PushNotification::getInstance().cancelLocalNotification(id);
}

void setBadgeNb(int value, int delayInSec, int recurrenceType, int id)
{
    if (notificationsOn())
        PushNotification::getInstance().setBadgeNb(value, delayInSec, recurrenceType, id);
}

} // namespace bramble
