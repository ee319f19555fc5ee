/*
 * Checks that the video ad identifiers come from the Android settings on an Android device and
 * from the iOS settings on the other four devices tried, Linux and the web plug-in included.
 */
#include "config/ConfigAdColony.hpp"

#include "game/config/ConfigFixture.hpp"

namespace {

using bramble::ConfigAdColony;
using testing_support::DeviceCase;

class ConfigAdColonyTest : public testing_support::ConfigFixture {};

TEST_F(ConfigAdColonyTest, AndroidIdsOrTheIosOnesForEveryOtherBuild)
{
    const std::vector<std::pair<DeviceCase, std::string>> rows = {{DeviceCase::Android, "android"},
                                                                  {DeviceCase::IPhone, "ios"},
                                                                  {DeviceCase::IPad, "ios"},
                                                                  {DeviceCase::Linux, "ios"},
                                                                  {DeviceCase::WebPlugIn, "ios"}};
    for (const auto& [device, platformName] : rows) {
        SCOPED_TRACE(platformName);
        // Drops the values filled for the previous row, so the iPhone row does not still see the
        // Android identifiers.
        useDevice(device);
        EXPECT_EQ(ConfigAdColony::APPID(), platformName + "-app");
        EXPECT_EQ(ConfigAdColony::V4VC(), platformName + "-v4vc");
        EXPECT_EQ(ConfigAdColony::VIDEO(), platformName + "-video");
        // V4VC_NOTES repeats V4VC, while VIDEO_NOTES has a setting of its own: on Android it is
        // android-video-notes, not android-video.
        EXPECT_EQ(ConfigAdColony::V4VC_NOTES(), ConfigAdColony::V4VC());
        EXPECT_EQ(ConfigAdColony::VIDEO_NOTES(), platformName + "-video-notes");
        EXPECT_NE(ConfigAdColony::VIDEO_NOTES(), ConfigAdColony::VIDEO());
    }
}

} // namespace
