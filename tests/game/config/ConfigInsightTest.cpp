/*
 * Checks that the insight id depends on the device alone and the delay on the environment alone,
 * by trying each of six devices in three environments.
 */
#include "config/ConfigInsight.hpp"

#include "game/config/ConfigFixture.hpp"

namespace {

using bramble::ConfigApplication;
using bramble::ConfigInsight;
using testing_support::DeviceCase;

class ConfigInsightTest : public testing_support::ConfigFixture {};

TEST_F(ConfigInsightTest, IdPerBuildAndDelayPerEnvironment)
{
    struct Row {
        DeviceCase device;
        int appId;
    };
    // The ids equal the production ids of ConfigCloud, but as numbers, and they hold in
    // development too: an iPhone stays at 180 there, where ConfigCloud gives 155.
    const std::vector<Row> rows = {{DeviceCase::IPhone, 180},    {DeviceCase::IPad, 180},
                                   {DeviceCase::Android, 179},   {DeviceCase::Linux, 184},
                                   {DeviceCase::WebPlugIn, 184}, {DeviceCase::Other, 184}};
    const std::vector<std::pair<const char*, int>> delays = {{"development", 0}, {"preprod", 3}, {"prod", 3}};
    for (const Row& row : rows) {
        useDevice(row.device);
        for (const auto& [environment, delay] : delays) {
            SCOPED_TRACE(std::string(environment) + " " + std::to_string(static_cast<int>(row.device)));
            // The class is not reset between environments, so DELAY() has to move from 0 to 3 by
            // itself after development.
            ConfigApplication::ENVIRONMENT = environment;
            EXPECT_EQ(ConfigInsight::APPID(), row.appId);
            EXPECT_EQ(ConfigInsight::DELAY(), delay);
            EXPECT_EQ(ConfigInsight::URL(), "https://insight.test/api");
        }
    }
}

} // namespace
