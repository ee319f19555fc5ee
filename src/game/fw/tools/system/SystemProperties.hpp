#pragma once

#include "fw/tools/system/AppStateListener.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Value.hpp"

#include <concepts>
#include <functional>
#include <string>
#include <utility>

namespace bramble {

// The device facts the whole game asks about (build kind, operating system, screen, identifiers,
// network state) and the application's start and stop listeners, fed by the native
// application's "activate", "deactivate" and "invoke" notifications. Everything is static.
//
// The probe's default address is the setting "net.probe.url" (assets/SETTINGS.md).
// Identifiers and hardware addresses are never logged.
class SystemProperties {
public:
    SystemProperties() = delete;

    static constexpr const char* DEVICE_IOS = "ios";
    static constexpr const char* DEVICE_ANDROID = "android";
    static constexpr const char* DEVICE_WEB = "web";
    static constexpr const char* DEVICE_OTHER = "other";

    using Callback = std::function<void()>;
    using ProbeCallback = std::function<void()>;
    // Called with the start arguments (an array).
    using StartListener = AppStateListener<const platform::Value&>;
    using StopListener = AppStateListener<>;

    // With the stage of the game's root view, or null when the view is missing or off the stage.
    // On a view that is on the stage the asynchronous facts settle and the callback runs before
    // this returns; the application's notifications are hooked after that.
    static void initialize(platform::EventDispatcher* stage, Callback onAsyncPropertiesRetrieved = {});
    // With the view itself: anything whose stage() gives the stage (null off the stage).
    template <class View>
    requires requires(View* view)
    {
        {
            view->stage()
            } -> std::convertible_to<platform::EventDispatcher*>;
    }
    static void initialize(View* view, Callback onAsyncPropertiesRetrieved = {})
    {
        initialize(view ? static_cast<platform::EventDispatcher*>(view->stage()) : nullptr,
                   std::move(onAsyncPropertiesRetrieved));
    }

    static bool isMobileDevice();
    static bool isDesktopDevice();
    static bool isWebDevice();
    static bool isOtherDevice();
    static bool isDeviceIOS();
    static bool isDeviceANDROID();
    static bool isIPAD();

    static std::string operatingSystem();
    static std::string screenSize();
    static std::string deviceID();
    static std::string advertiserID();
    static std::string vendorID();

    // "" until the asynchronous facts have settled.
    static std::string operatingSystemVersion();
    static std::string model();
    static std::string userAgent();

    // Each refreshes the network state first (at most once per 10,000 ms).
    static bool isConnected();
    static bool hasWifi();
    static bool hasMobile();
    static std::string connectionType();
    static std::string macAddress();

    // Asks whether the address can be reached; callbacks wait for the one probe running and are
    // called last added first. An empty address means the probe address setting.
    static void isConnectedAsynch(ProbeCallback callback = {}, const std::string& address = {});

    static bool areAsyncPropertiesRetrieved();
    static bool areSyncPropertiesRetrieved();

    static double dpi();
    static double getRecommendedScale(double baseDensity = 160);
    // The stage given to initialize; null before.
    static platform::EventDispatcher* stage();

    // A listener added twice is called twice. With postDispatching, while started, the listener
    // is also called at once with the start arguments.
    static void addOnStartListener(const StartListener& listener, bool postDispatching = false);
    // Drops every copy of the listener.
    static void removeOnStartListener(const StartListener& listener);
    static void addOnStopListener(const StopListener& listener);
    static void removeOnStopListener(const StopListener& listener);

    // Forgets everything and unhooks from the native application (tests).
    static void reset();
};

} // namespace bramble
