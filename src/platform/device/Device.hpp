#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"
#include "platform/device/DeviceFacts.hpp"
#include "platform/device/NativeApplication.hpp"
#include "platform/device/ReachabilityMonitor.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform::device {

// The device as the game asks about it: the facts of this machine (or of whatever device a
// test stands in for), the native application object, the web build switch and the
// reachability monitors.
class Device {
public:
    Device() = delete;

    // The desktop's facts, read at the first ask, or those a test set; in the web build with
    // player type "PlugIn", no native application and no network information.
    static const DeviceFacts& facts();
    // Replaces the facts wholesale (tests: a phone, a tablet, a browser page).
    static void setFacts(DeviceFacts facts);

    // Failures carry the runtime's reason (the web build has no network information).
    static Result<bool> networkInformationSupported();
    static Result<std::vector<NetworkInterface>> networkInterfaces();

    // None where the runtime has no such object (the web build). One instance per run.
    static std::shared_ptr<NativeApplication> nativeApplication();

    // Marks this run as the web build, with the launch parameters of the hosting page (an
    // object of texts; anything else counts as no parameters).
    static void setWebBuild(Value parameters);
    static bool isWebBuild();
    // An object; empty outside the web build.
    static const Value& launchParameters();

    // A monitor for the address from the installed factory; the desktop's watches it over HTTP.
    static std::unique_ptr<ReachabilityMonitor> createReachabilityMonitor(const std::string& url);
    // Null goes back to the desktop's.
    static void setReachabilityFactory(ReachabilityFactory factory);

    // Forgets the facts, the web switch, the factory and the native application (tests).
    static void reset();
};

} // namespace platform::device
