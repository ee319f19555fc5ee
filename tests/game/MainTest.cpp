#include "Main.hpp"

#include "game/config/ConfigFixture.hpp"
#include "platform/core/Json.hpp"

using bramble::ConfigApplication;
using bramble::Consts;
using bramble::Main;
using platform::Value;
using testing_support::DeviceCase;

class MainTest : public testing_support::ConfigFixture {
protected:
    // The web build as the hosting page starts it.
    void startWeb(const Value& parameters)
    {
        platform::device::Device::setWebBuild(parameters);
        start(parameters);
    }
    void start(const Value& parameters)
    {
        Main::recogniseBuild();
        Main::fillConsts(parameters);
        Main::chooseCloudIdentity();
    }
};

TEST_F(MainTest, WebBuildChoosesTheEnvironmentFromTheApplicationId)
{
    struct Row {
        Value parameters;
        int appId;
        const char* environment;
    };
    const Row rows[] = {
        {Value::object(), 184, "prod"},
        {Value::object({{"appId", "183"}}), 183, "preprod"},
        {Value::object({{"appId", "abc"}}), 0, "development"},
        {Value::object({{"appId", "156"}}), 156, "development"},
    };
    for (const auto& row : rows) {
        resetAll();
        startWeb(row.parameters);
        EXPECT_TRUE(ConfigApplication::PLATFORM_WEB);
        EXPECT_EQ(Consts::APP_ID, row.appId) << platform::toJson(row.parameters);
        EXPECT_EQ(ConfigApplication::ENVIRONMENT, row.environment) << platform::toJson(row.parameters);
    }
}

TEST_F(MainTest, EmptyServiceNameTakesTheConfiguredOne)
{
    startWeb(Value::object({{"cloudServiceName", ""}, {"gamePath", ""}}));
    EXPECT_EQ(Consts::CLOUD_SERVICE_NAME, "CloudService");
    EXPECT_EQ(Consts::BASE_URL, "");
}

TEST_F(MainTest, DesktopRunsInProductionWithTheWebApplicationId)
{
    start(Value::object());
    EXPECT_FALSE(ConfigApplication::PLATFORM_WEB);
    EXPECT_EQ(Consts::APP_ID, 184);
    EXPECT_EQ(ConfigApplication::ENVIRONMENT, "prod");
    EXPECT_EQ(Consts::INSIGHT_SENDING_DELAY, 3);
}

TEST_F(MainTest, MobileStaysInProductionWhateverThePageSays)
{
    useDevice(DeviceCase::IPhone);
    start(Value::object({{"appId", "183"}}));
    EXPECT_EQ(ConfigApplication::ENVIRONMENT, "prod");
    EXPECT_EQ(Consts::APP_ID, 180);
}
