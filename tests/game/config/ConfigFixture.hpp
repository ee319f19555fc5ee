/*
 * Gives the configuration tests a common starting point, since the classes under test keep their
 * values in static state that would otherwise leak from one test to the next. SetUp() clears that
 * state, installs the known settings and chooses Linux; TearDown() clears it again. A test that
 * needs another device calls useDevice(), which makes the device-dependent classes fill again at
 * their next read. A derived fixture with its own TearDown() has to call this one as well.
 */
#pragma once

#include "config/ConfigAdColony.hpp"
#include "config/ConfigAdjustIO.hpp"
#include "config/ConfigApplication.hpp"
#include "config/ConfigCloud.hpp"
#include "config/ConfigFacebook.hpp"
#include "config/ConfigInsight.hpp"
#include "config/ConfigMoPub.hpp"
#include "config/ConfigPushNotification.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "game/fw/tools/system/DeviceCases.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/NativeExtensions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Every configuration class, the device and the settings back to their start, with settings of
// known values for each key the classes read.
class ConfigFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset must precede the overrides, because resetAll() ends by clearing them.
        resetAll();
        for (const auto& [key, value] : testSettings())
            platform::storage::Settings::overrideForTest(key, value);
        // Desktop is the default device, so a test that names none gets the desktop ids, such as
        // 184 in production.
        useDevice(DeviceCase::Linux);
    }
    void TearDown() override { resetAll(); }

    static void resetAll()
    {
        bramble::ConfigApplication::reset();
        bramble::ConfigCloud::reset();
        bramble::ConfigInsight::reset();
        bramble::ConfigAdColony::reset();
        bramble::ConfigMoPub::reset();
        bramble::ConfigFacebook::reset();
        bramble::ConfigAdjustIO::reset();
        bramble::ConfigPushNotification::reset();
        bramble::SystemProperties::reset();
        bramble::Consts::reset();
        bramble::Log::reset();
        platform::device::Device::reset();
        platform::device::NativeExtensions::reset();
        platform::storage::Settings::clearTestOverrides();
    }

    // The device for the next fill: the kinds are read once, so the classes start over.
    static void useDevice(DeviceCase kind)
    {
        // Fewer classes are reset here than in resetAll(). ConfigApplication and the setting
        // overrides stay, so an ENVIRONMENT or an override chosen earlier in the test still holds
        // after a change of device.
        bramble::SystemProperties::reset();
        bramble::ConfigCloud::reset();
        bramble::ConfigInsight::reset();
        bramble::ConfigAdColony::reset();
        bramble::ConfigMoPub::reset();
        // Clears what the previous device left, a web build included, before the new facts go in;
        // a Linux case after a web one thus gets the shared path again.
        platform::device::Device::reset();
        platform::device::Device::setFacts(deviceFacts(kind));
    }

    static const std::vector<std::pair<std::string, std::string>>& testSettings()
    {
        // The list is built once, on the first call, and lives until the program ends, so the
        // returned reference stays valid. No two keys share a value: a getter that reads the wrong
        // key gives a visibly wrong text. The video ad values are a platform name plus a suffix,
        // which lets a test build the expected text, as in "ios" + "-app".
        static const std::vector<std::pair<std::string, std::string>> settings = {
            {"cloud.host.development", "https://dev.cloud.test"},
            {"cloud.host.preprod", "https://preprod.cloud.test"},
            {"cloud.host.prod", "https://prod.cloud.test"},
            {"cloud.gateway.sharedPath", "/shared/amf/amf/appid/"},
            {"cloud.key.development", "devkeyxx"},
            {"cloud.key.production", "ProdKey0123456789abcdefX"},
            {"cloud.salt.0", "salt-zero-0!"},
            {"cloud.salt.1", "salt-one-1!"},
            {"cloud.salt.2", "salt-two-2!"},
            {"cloud.salt.3", "salt-three-3!"},
            {"cloud.salt.4", "salt-four-4!"},
            {"cloud.salt.5", "salt-five-5!"},
            {"cloud.salt.6", "salt-six-6!"},
            {"insight.url", "https://insight.test/api"},
            {"videoAds.ios.appId", "ios-app"},
            {"videoAds.ios.v4vc", "ios-v4vc"},
            {"videoAds.ios.video", "ios-video"},
            {"videoAds.ios.videoNotes", "ios-video-notes"},
            {"videoAds.android.appId", "android-app"},
            {"videoAds.android.v4vc", "android-v4vc"},
            {"videoAds.android.video", "android-video"},
            {"videoAds.android.videoNotes", "android-video-notes"},
            {"interstitial.phone.unit", "phone-unit"},
            {"interstitial.phone.testUnit", "phone-test-unit"},
            {"interstitial.android.unit", "android-unit"},
            {"interstitial.android.testUnit", "android-test-unit"},
            {"interstitial.tablet.unit", "tablet-unit"},
            {"interstitial.tablet.testUnit", "tablet-test-unit"},
            {"social.appId", "social-app"},
            {"attribution.token", "attribution-token"},
            {"store.web.url", "https://social.test/game"},
            {"store.ios.reviewUrl", "https://store.test/ios/review"},
            {"store.ios.url", "https://store.test/ios"},
            {"store.android.url", "https://store.test/android"},
        };
        return settings;
    }
};

} // namespace testing_support
