#pragma once

#include <string>

namespace bramble {

// The interstitial network: Android's ad units, then the tablet's (iPad), then the phone's for
// every other build; the same in every environment. Filled at the first read, and again after
// the environment changed.
//
// Settings (assets/SETTINGS.md), DEVICE = phone, android or tablet:
//   interstitial.DEVICE.unit       the ad unit (32 lower-case hexadecimal digits)
//   interstitial.DEVICE.testUnit   its test ad unit, used while Consts::DEBUG is set
class ConfigMoPub {
public:
    ConfigMoPub() = delete;

    static std::string APPID();
    static std::string APPID_DEMO();
    // Milliseconds to wait for an interstitial to show: 10000 on Android, else 3000.
    static int TIME_OUT();

    static void reset();
};

} // namespace bramble
