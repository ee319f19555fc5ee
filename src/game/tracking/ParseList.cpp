/*
 * Relays integer, date and text properties to the PushNotification singleton, with one shared gate
 * in front of each call. The gate is read afresh every time and stands before getInstance(), so a
 * refused write never touches the singleton and the caller gets no sign of it.
 */
#include "tracking/ParseList.hpp"

#include "config/ConfigPushNotification.hpp"
#include "extensions/PushNotification.hpp"

namespace bramble {

namespace {

bool propertiesOn(const std::string& name)
{
    return ConfigPushNotification::SUPPORTED && !ConfigPushNotification::DISABLED_PARSE && !name.empty();
}

} // namespace

void parseSetInteger(const std::string& name, int value)
{
    if (propertiesOn(name))
        PushNotification::getInstance().setInteger(name, value);
}

void parseSetDate(const std::string& name, std::int64_t timestampInSeconds)
{
    if (propertiesOn(name))
        PushNotification::getInstance().setDate(name, timestampInSeconds);
}

void parseSetString(const std::string& name, const std::string& value)
{
    if (propertiesOn(name) && !value.empty())
        PushNotification::getInstance().setString(name, value);
}

} // namespace bramble
