/*
 * Drives two start-up steps, the cloud check and the intro request, and compares the events they
 * send. The cloud service is a recorder that either refuses or waits for the test to answer each
 * call by name, so the test decides when the step may move on. The models are mapped in the
 * fixture before the command runs.
 */
#include "controllers/commands/startUp/CmdVerifyCloud.hpp"

#include "controllers/commands/startUp/CmdPrepareIntro.hpp"
#include "game/controllers/commands/startUp/StartUpFixture.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelDownload.hpp"
#include "models/ModelMarketing.hpp"
#include "models/ModelPacks.hpp"
#include "models/ModelUser.hpp"
#include "support/RecordingCloudService.hpp"
#include "tracking/InsightEvents.hpp"

#include <gtest/gtest.h>

namespace bramble::test {
namespace {

class CmdVerifyCloudTest : public StartUpFixture {
protected:
    void SetUp() override
    {
        StartUpFixture::SetUp();
        // Mapped as an instance, so the recorder the test answers through is the same one the
        // injected classes call.
        injector->mapValue<ICloudService>(cloud);
        injector->mapSingleton<ModelUser>();
        injector->mapSingleton<ModelPacks>();
        injector->mapSingleton<ModelMarketing>();
        injector->mapSingleton<ModelDownload>();
        injector->mapSingleton<ModelCloud>();
    }
    std::shared_ptr<testing_support::RecordingCloudService> cloud =
        std::make_shared<testing_support::RecordingCloudService>();
};

// No service on the machine: the connection is refused at once.
TEST_F(CmdVerifyCloudTest, AFailedAuthenticationStillHandsOnOnceWithTheOverlayGone)
{
    cloud->refuse = true;
    ProcessTime::start("CMD_VERIFY_CLOUD");
    run<CmdVerifyCloud>(EventStartUp::CMD_VERIFY_CLOUD);
    // The whole list is compared, so a second hand-on or an overlay hidden after CMD_LOAD_DATAS
    // would fail here.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"UIEvent.CMD_BUILD_WAITING ViewWaiting high",
                                        "UIEvent.HIDE ViewWaiting high", EventStartUp::CMD_LOAD_DATAS}));
    expectMarks("CMD_VERIFY_CLOUD", "CMD_LOAD_DATAS");
    // Sending the type again must not run the step twice; the count stays at 1.
    send(EventStartUp::CMD_VERIFY_CLOUD);
    EXPECT_EQ(count(EventStartUp::CMD_LOAD_DATAS), 1u);
}

TEST_F(CmdVerifyCloudTest, ASessionOpenedHandsOnOnceTheConfigurationIsRead)
{
    run<CmdVerifyCloud>(EventStartUp::CMD_VERIFY_CLOUD);
    // Answers go in the order the calls are made: authenticate, setLocale, getConfig. Each must be
    // pending when answered, hence ASSERT. The session expires 600 past kNow, which keeps it valid
    // for the last check.
    ASSERT_TRUE(cloud->answer("authenticate", platform::Value::object({{"auid", "31"}, {"expire", kNow + 600}})));
    ASSERT_TRUE(cloud->answer("setLocale"));
    EXPECT_EQ(count(EventStartUp::CMD_LOAD_DATAS), 0u) << "the configuration is still to come";
    ASSERT_TRUE(cloud->answer("getConfig", platform::Value::object()));
    EXPECT_EQ(count(EventStartUp::CMD_LOAD_DATAS), 1u);
    EXPECT_FALSE(injector->getInstance<ModelCloud>()->isSessionExpired());
}

using CmdPrepareIntroTest = StartUpFixture;

TEST_F(CmdPrepareIntroTest, ReportsTheEndOfLoadingAndAsksForTheIntroOnHigh)
{
    ProcessTime::start("CMD_PREPARE_INTRO");
    run<CmdPrepareIntro>(EventStartUp::CMD_PREPARE_INTRO);
    ASSERT_EQ(tracker->ids(), std::vector<int>{InsightEvents::LOADING_FINISH});
    EXPECT_TRUE(tracker->events[0].payload.isNull());
    EXPECT_EQ(heard, std::vector<std::string>{"UIEvent.CMD_BUILD_INTRO ViewIntro high"});
    EXPECT_EQ(logger->count("i:ProcessTime : CMD_PREPARE_INTRO -> time"), 1u);
    // The loading event is reported once per start, so a repeated type leaves the tracker at one
    // entry.
    send(EventStartUp::CMD_PREPARE_INTRO);
    EXPECT_EQ(tracker->events.size(), 1u);
}

} // namespace
} // namespace bramble::test
