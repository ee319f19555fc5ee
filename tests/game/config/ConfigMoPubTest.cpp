/*
 * Checks which interstitial units and time-out a device gets: Android has its own, an iPad gets
 * the tablet units, and the other devices tried get the phone units.
 */
#include "config/ConfigMoPub.hpp"

#include "game/config/ConfigFixture.hpp"

namespace {

using bramble::ConfigMoPub;
using testing_support::DeviceCase;

class ConfigMoPubTest : public testing_support::ConfigFixture {};

TEST_F(ConfigMoPubTest, AndroidThenTabletThenPhoneUnits)
{
    struct Row {
        DeviceCase device;
        std::string unit, testUnit;
        int timeOut;
    };
    // The time-out does not follow the units: the tablet and the phone differ in units but share
    // 3000, and Android alone has 10000.
    const std::vector<Row> rows = {
        {DeviceCase::Android, "android-unit", "android-test-unit", 10000},
        {DeviceCase::IPad, "tablet-unit", "tablet-test-unit", 3000},
        {DeviceCase::IPhone, "phone-unit", "phone-test-unit", 3000},
        {DeviceCase::Linux, "phone-unit", "phone-test-unit", 3000},
        {DeviceCase::WebPlugIn, "phone-unit", "phone-test-unit", 3000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.device));
        useDevice(row.device);
        EXPECT_EQ(ConfigMoPub::APPID(), row.unit);
        EXPECT_EQ(ConfigMoPub::APPID_DEMO(), row.testUnit);
        EXPECT_EQ(ConfigMoPub::TIME_OUT(), row.timeOut);
    }
}

} // namespace
