#include "utils/getTimeStamp.hpp"

#include "platform/core/Clock.hpp"

#include <gtest/gtest.h>

TEST(GetTimeStampTest, RoundsDownToTheWholeSecond)
{
    struct Row {
        double wallMs;
        std::int64_t seconds;
    };
    for (const Row& r : {Row{1'700'000'001'999.0, 1'700'000'001}, Row{1'700'000'002'000.0, 1'700'000'002},
                         Row{1'999.0, 1}, Row{0.0, 0}, Row{-1.0, -1}}) {
        platform::ManualClock clock(r.wallMs);
        platform::installClock(&clock);
        EXPECT_EQ(bramble::getTimeStamp(), r.seconds) << r.wallMs;
    }
    platform::installClock(nullptr);
}

TEST(GetTimeStampTest, FollowsTheInstalledClock)
{
    platform::ManualClock clock(1'000'000'000'000.0);
    platform::installClock(&clock);
    clock.advance(1.999);
    EXPECT_EQ(bramble::getTimeStamp(), 1'000'000'001);
    clock.advanceMs(1);
    EXPECT_EQ(bramble::getTimeStamp(), 1'000'000'002);
    platform::installClock(nullptr);
}
