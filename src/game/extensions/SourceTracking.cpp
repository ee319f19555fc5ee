/*
 * Reports where an Android install came from. initialize() starts the native side there, and
 * onStatus() later turns its messages into events; elsewhere initialize() dispatches the "tracked"
 * event itself, so listeners can wait for the same ending on each platform.
 */
#include "extensions/SourceTracking.hpp"

#include "extensions/SourceTrackingEvent.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "platform/core/Json.hpp"

namespace bramble {

SourceTracking::SourceTracking(Token token)
    : SingleInstance(token, "This is a singleton, use getInstance, do not call the constructor directly")
{
    open(NAME, "[SourcesTracking] _extCtx is null");
}

void SourceTracking::initialize(bool debug)
{
    _debug = debug;
    trace("[SourceTracking] initialize");
    if (SystemProperties::isDeviceANDROID()) {
        call("initialize", {debug});
        return;
    }
    // Sent from inside initialize(), so a listener added afterwards misses it.
    SourceTrackingEvent event(SourceTrackingEvent::APPLICATION_INSTALL_TRACKED);
    dispatchEvent(event);
}

void SourceTracking::notifyInstallationTracking()
{
    trace("[SourceTracking] notify installation tracking");
    if (SystemProperties::isDeviceANDROID())
        call("notifyInstallationTracking");
}

void SourceTracking::onStatus(const std::string& code, const std::string& level)
{
    // The base version only traces the message, which is why the codes are handled below.
    ExtensionWrapper::onStatus(code, level);
    if (code == "INSTALL") {
        auto parsed = platform::parseJson(level);
        // A text that is not a JSON object produces no event at all.
        if (!parsed || !parsed.value().isObject())
            return;
        const platform::Value& install = parsed.value();
        // For example, {"referrer":"abc","timestamp":12} gives an event with utm "abc" and
        // timestamp 12.
        SourceTrackingEvent event(SourceTrackingEvent::APPLICATION_INSTALL, install.get("referrer").toText(),
                                  install.get("timestamp").toInt());
        dispatchEvent(event);
    } else if (code == "TRACKED") {
        SourceTrackingEvent event(SourceTrackingEvent::APPLICATION_INSTALL_TRACKED);
        dispatchEvent(event);
    }
}

} // namespace bramble
