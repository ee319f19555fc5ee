#include "extensions/PushNotification.hpp"

#include "fw/tools/system/SystemProperties.hpp"
#include "platform/core/Clock.hpp"
#include "platform/device/NativeExtensions.hpp"

#include <cmath>
#include <cstdint>
#include <utility>

namespace bramble {

PushNotification::PushNotification(Token token)
    : SingleInstance(token, "This is a singleton, use getInstance, do not call the constructor directly"),
      _supported(SystemProperties::isDeviceIOS() || SystemProperties::isDeviceANDROID())
{
    if (_supported)
        _context = platform::device::NativeExtensions::find<PushNotificationContext>();
}

bool PushNotification::isPushNotificationSupported() const
{
    return _supported;
}

void PushNotification::call(const std::string& name, std::vector<platform::Value> arguments)
{
    if (!_supported || !_context)
        return;
    _context->call(name, arguments);
}

void PushNotification::setInteger(const std::string& name, int value)
{
    call("setInteger", {name, value});
}

void PushNotification::setString(const std::string& name, const std::string& value)
{
    call("setString", {name, value});
}

void PushNotification::setDate(const std::string& name, std::int64_t timestampInSeconds)
{
    call("setDate", {name, timestampInSeconds});
}

void PushNotification::sendLocalNotification(const std::string& title, const std::string& message,
                                             int sendingDelayInSec, const std::string& utm,
                                             int recurrenceType, int id)
{
    const double fireTime = std::floor(platform::clock().wallMs() / 1000.0) + sendingDelayInSec;
    call("sendLocalNotification",
         {message, static_cast<std::int32_t>(fireTime), title, utm, recurrenceType, id});
}

void PushNotification::cancelLocalNotification(int id)
{
    call("cancelLocalNotification", {id});
}

void PushNotification::setBadgeNb(int value, int sendingDelayInSec, int recurrenceType, int id)
{
    if (!SystemProperties::isDeviceIOS())
        return;
    call("setBadgeNb", {value, sendingDelayInSec, recurrenceType, id});
}

} // namespace bramble
