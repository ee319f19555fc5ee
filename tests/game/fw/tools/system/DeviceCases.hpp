/*
 * Gives tests ready-made DeviceFacts for ten kinds of device, so that a case is picked by an enum
 * value and the texts that identify it are kept in one place. Each call builds a fresh object that
 * the caller may change before handing it on.
 */
#pragma once

#include "platform/device/DeviceFacts.hpp"

#include <string>

namespace testing_support {

// Devices as their runtimes describe themselves.
enum class DeviceCase {
    IPhone,
    IPad,
    Android,
    Windows,
    Mac,
    Linux,
    UnknownDesktop,
    WebPlugIn,
    WebActiveX,
    Other
};

inline platform::device::DeviceFacts deviceFacts(DeviceCase kind)
{
    platform::device::DeviceFacts facts;
    // Set for each case before the switch, so a test that wants no wifi has to replace the list.
    facts.networkInterfaces = {{"en0", true, "02:00:00:00:00:01"}};
    switch (kind) {
    case DeviceCase::IPhone:
        facts.versionText = "IOS 3,9,1,1030";
        facts.osText = "iPhone OS 7.0.4 iPhone5,2";
        break;
    case DeviceCase::IPad:
        facts.versionText = "IOS 3,9,1,1030";
        facts.osText = "iPhone OS 7.0.4 iPad3,4";
        break;
    case DeviceCase::Android:
        // The operating system text starts with "Linux" here as well, so the "AND" in the version
        // text is what separates this case from the desktop Linux one.
        facts.versionText = "AND 3,9,1,1030";
        facts.osText = "Linux 3.4.0-perf-g2dd2b54";
        break;
    case DeviceCase::Windows:
        facts.versionText = "WIN 11,9,900,170";
        facts.osText = "Windows 7";
        break;
    case DeviceCase::Mac:
        facts.versionText = "MAC 11,9,900,170";
        facts.osText = "Mac OS 10.9.2";
        break;
    case DeviceCase::Linux:
        facts.osText = "Linux 6.1.0-13-amd64";
        break;
    case DeviceCase::UnknownDesktop:
        facts.osText = "Haiku R1";
        break;
    case DeviceCase::WebPlugIn:
    case DeviceCase::WebActiveX:
        facts.playerType = kind == DeviceCase::WebPlugIn ? "PlugIn" : "ActiveX";
        facts.osText = "Windows 8";
        facts.nativeApplication = false;
        facts.networkInformationError = "no network information in a page";
        break;
    case DeviceCase::Other:
        facts.playerType = "External";
        facts.osText = "Linux 6.1.0";
        break;
    }
    return facts;
}

} // namespace testing_support
