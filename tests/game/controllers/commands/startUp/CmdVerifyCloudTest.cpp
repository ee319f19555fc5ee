#include "controllers/commands/startUp/CmdVerifyCloud.hpp"

#include "controllers/commands/startUp/CmdPrepareIntro.hpp"
#include "game/controllers/commands/startUp/StartUpFixture.hpp"
#include "models/ModelCloud.hpp"
#include "tracking/InsightEvents.hpp"

#include <gtest/gtest.h>

namespace bramble::test {
namespace {

using CmdVerifyCloudTest = StartUpFixture;

TEST_F(CmdVerifyCloudTest, AFailedAuthenticationStillHandsOnOnceWithTheOverlayGone)
{
    injector->mapSingleton<ModelCloud>();
    ProcessTime::start("CMD_VERIFY_CLOUD");
    run<CmdVerifyCloud>(EventStartUp::CMD_VERIFY_CLOUD);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"UIEvent.CMD_BUILD_WAITING ViewWaiting high",
                                        "UIEvent.HIDE ViewWaiting high", EventStartUp::CMD_LOAD_DATAS}));
    expectMarks("CMD_VERIFY_CLOUD", "CMD_LOAD_DATAS");
    send(EventStartUp::CMD_VERIFY_CLOUD);
    EXPECT_EQ(count(EventStartUp::CMD_LOAD_DATAS), 1u);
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
    send(EventStartUp::CMD_PREPARE_INTRO);
    EXPECT_EQ(tracker->events.size(), 1u);
}

} // namespace
} // namespace bramble::test
