/*
 * Turns push requests into named native calls, and native status messages into
 * PushNotificationEvents for the listeners. Requests go through callSupported(), which drops them
 * off iOS and Android, then through the base call(), which drops them when no context was found.
 * Platform support and the context are settled once, in the constructor. Answers come later
 * through onStatus(), except that checkIfComingFromNotification() on Android dispatches its event
 * itself.
 */
#include "extensions/PushNotification.hpp"

#include "extensions/PushNotificationEvent.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Json.hpp"
#include "platform/core/Logger.hpp"

#include <cmath>
#include <cstdint>
#include <utility>

namespace bramble {

PushNotification::PushNotification(Token token)
    : SingleInstance(token, "This is a singleton, use getInstance, do not call the constructor directly"),
      _supported(SystemProperties::isDeviceIOS() || SystemProperties::isDeviceANDROID())
{
    // Opened on phones only, so other platforms do not log the missing-context line.
    if (_supported)
        open(PushNotificationContext::NAME, "extCtx is null.");
}

bool PushNotification::isPushNotificationSupported() const
{
    trace(std::string("Push notification is") + (_supported ? " supported" : " not supported"));
    return _supported;
}

void PushNotification::callSupported(const std::string& name, std::vector<platform::Value> arguments)
{
    if (_supported)
        call(name, std::move(arguments));
}

// The meaning of level depends on the code: the token, an error text, JSON parameters or a line to
// trace. Other codes are ignored. The base version is not called, because it would trace the token
// when the debug flag is on.
void PushNotification::onStatus(const std::string& code, const std::string& level)
{
    if (code == "TOKEN_SUCCESS") {
        PushNotificationEvent event(PushNotificationEvent::PERMISSION_GIVEN_WITH_TOKEN_EVENT);
        event.token = level;
        dispatchEvent(event);
    } else if (code == "TOKEN_FAILT") {
        PushNotificationEvent event(PushNotificationEvent::PERMISSION_REFUSED_EVENT);
        event.errorCode = "NativeCodeError";
        event.errorMessage = level;
        dispatchEvent(event);
    } else if (code == "COMING_FROM_NOTIFICATION") {
        PushNotificationEvent event(PushNotificationEvent::COMING_FROM_NOTIFICATION_EVENT);
        // An empty text means a launch without parameters. In that case, and when parsing fails,
        // the event still goes out with its parameters at their default, so listeners learn of the
        // launch either way.
        if (!level.empty()) {
            auto parsed = platform::parseJson(level);
            if (parsed)
                event.parameters = parsed.value();
            else
                platform::logInfo("[PushNotification Error] cannot parse the params string " + level);
        }
        dispatchEvent(event);
    } else if (code == "LOGGING") {
        trace(code + " " + level);
    }
}

void PushNotification::initialize(const std::string& applicationName, bool debug)
{
    _debug = debug;
    if (SystemProperties::isDeviceANDROID())
        callSupported("initialize", {applicationName, debug});
}

void PushNotification::registerForPushNotification()
{
    callSupported("registerPush", {});
}

void PushNotification::setInteger(const std::string& name, int value)
{
    callSupported("setInteger", {name, value});
}

void PushNotification::setString(const std::string& name, const std::string& value)
{
    callSupported("setString", {name, value});
}

void PushNotification::setDate(const std::string& name, std::int64_t timestampInSeconds)
{
    callSupported("setDate", {name, timestampInSeconds});
}

void PushNotification::setChannel(const std::string& name)
{
    callSupported("setChannel", {name});
}

void PushNotification::onStop()
{
    // The native operation is named "save", unlike this method.
    callSupported("save", {});
}

void PushNotification::sendLocalNotification(const std::string& title, const std::string& message,
                                             int sendingDelayInSec, const std::string& utm,
                                             int recurrenceType, int id)
{
    trace("[Push Notification] sendLocalNotification");
    // The clock's milliseconds are cut to whole seconds before the delay is added: 1700000000900
    // ms with a delay of 60 gives 1700000060.
    const double fireTime = std::floor(platform::clock().wallMs() / 1000.0) + sendingDelayInSec;
    // The native side reads its arguments by position, so this order must stay although it differs
    // from the method's own parameters.
    callSupported("sendLocalNotification",
         {message, static_cast<std::int32_t>(fireTime), title, utm, recurrenceType, id});
}

void PushNotification::cancelLocalNotification(int id)
{
    trace("[Push Notification] cancelLocalNotification");
    callSupported("cancelLocalNotification", {id});
}

void PushNotification::setIsAppInForeground(bool value)
{
    trace(std::string("[Push Notification] setIsAppInForeground - ") + (value ? "true" : "false"));
    if (SystemProperties::isDeviceANDROID())
        callSupported("setIsAppInForeground", {value});
}

void PushNotification::setBadgeNb(int value, int sendingDelayInSec, int recurrenceType, int id)
{
    trace("[Push Notification] setBadgeNb - value: " + std::to_string(value) +
          ", delay: " + std::to_string(sendingDelayInSec));
    // callSupported() alone would let Android through, so iOS is tested here. The trace above is
    // written on either platform.
    if (!SystemProperties::isDeviceIOS())
        return;
    callSupported("setBadgeNb", {value, sendingDelayInSec, recurrenceType, id});
}

void PushNotification::checkIfComingFromNotification()
{
    trace("[Push Notification] checkIfComingFromNotification");
    if (!_supported)
        return;
    if (SystemProperties::isDeviceIOS()) {
        callSupported("checkIfComingFromNotification", {});
    } else if (SystemProperties::isDeviceANDROID()) {
        // Dispatched before this method returns, so listeners must be added first. No native call
        // is made, so the event comes even without a context and does not prove that a
        // notification opened the game.
        PushNotificationEvent event(PushNotificationEvent::COMING_FROM_NOTIFICATION_EVENT);
        dispatchEvent(event);
    }
}

} // namespace bramble
