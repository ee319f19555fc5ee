/*
 * Forwards the start-up's push requests to the native context and passes its answers on as events.
 * call() is the one gate: it skips a request off iOS and Android or when no context was found.
 * Unlike PushNotification, this class sets no status listener, so answers arrive through its two
 * public callback methods.
 */
#include "extensions/PushNotificationService.hpp"

#include "extensions/PushNotificationEvent.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "platform/device/NativeExtensions.hpp"

#include <utility>

namespace bramble {

PushNotificationService::PushNotificationService(Token token)
    : SingleInstance(token, "This is a singleton, use getInstance, do not call the constructor directly"),
      _supported(SystemProperties::isDeviceIOS() || SystemProperties::isDeviceANDROID())
{
    // Looked up once. If nothing is found the pointer stays null for the life of this instance,
    // and no line is logged.
    if (_supported)
        _context = platform::device::NativeExtensions::find<PushNotificationContext>();
}

void PushNotificationService::call(const std::string& name, std::vector<platform::Value> arguments)
{
    if (_supported && _context)
        _context->call(name, arguments);
}

void PushNotificationService::initialize(const std::string& applicationName, bool debug)
{
    // The debug flag is only handed to the native side; nothing here keeps it.
    if (SystemProperties::isDeviceANDROID())
        call("initialize", {applicationName, debug});
}

void PushNotificationService::registerForPushNotification()
{
    call("registerForPushNotification", {});
}

void PushNotificationService::checkIfComingFromNotification()
{
    if (SystemProperties::isDeviceIOS()) {
        call("checkIfComingFromNotification", {});
    } else if (SystemProperties::isDeviceANDROID()) {
        // Listeners run before this method returns, so they must be registered beforehand. This
        // path does not need a context.
        PushNotificationEvent event(PushNotificationEvent::COMING_FROM_NOTIFICATION);
        dispatchEvent(event);
    }
}

void PushNotificationService::setIsAppInForeground(bool inForeground)
{
    if (SystemProperties::isDeviceANDROID())
        call("setIsAppInForeground", {inForeground});
}

void PushNotificationService::onStop()
{
    call("onStop", {});
}

void PushNotificationService::tokenReceived(const std::string& token)
{
    PushNotificationEvent event(PushNotificationEvent::PERMISSION_GIVEN_WITH_TOKEN, token);
    dispatchEvent(event);
}

void PushNotificationService::launchedFromNotification(const platform::Value& parameters)
{
    PushNotificationEvent event(PushNotificationEvent::COMING_FROM_NOTIFICATION, {}, parameters);
    dispatchEvent(event);
}

} // namespace bramble
