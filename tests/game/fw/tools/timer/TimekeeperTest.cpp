/*
 * Feeds a Timekeeper regulator events from a manual clock and records the time carried by each
 * CHANGE event. Where a test calls destroy() first, the runtime no longer drives the keeper, and
 * regulatorAfter() alone decides how much time each event brings. A tick falls due once the time
 * held is strictly above 1000 ms; it takes 1000 off and the rest carries over to the next one.
 */
#include "fw/tools/timer/Timekeeper.hpp"

#include "fw/tools/timer/TimekeeperEvent.hpp"
#include "support/ManualRuntime.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using bramble::Timekeeper;
using bramble::TimekeeperEvent;

class TimekeeperTest : public testing_support::ManualRuntime {
protected:
    void listen(Timekeeper& keeper)
    {
        // The listener writes into the fixture, which outlives the keepers because they are locals
        // of the test bodies. A failed ASSERT_TRUE leaves just this lambda, not the test.
        keeper.addEventListener(TimekeeperEvent::CHANGE, [this](platform::Event& e) {
            changes.push_back(static_cast<TimekeeperEvent&>(e).time);
            ASSERT_TRUE(e.bubbles());
        });
    }
    // One regulator event, ms after the previous one.
    void regulatorAfter(Timekeeper& keeper, double ms)
    {
        // The clock has to move first, as the keeper measures the elapsed time when the event
        // arrives.
        clock.advanceMs(ms);
        keeper.onRegulator();
    }
    std::vector<double> changes;
};

TEST_F(TimekeeperTest, FirstTickOnTheTwentyFirstRegulatorEventThenEveryTwenty)
{
    Timekeeper keeper;
    keeper.destroy(); // drive the regulator by hand
    keeper.setValue(0);
    keeper.startTicking();
    listen(keeper);
    std::vector<int> tickedAt;
    // Twenty events sum to exactly 1000, which is not enough; the 21st makes 1050 and leaves 50,
    // so from then on twenty more suffice.
    for (int event = 1; event <= 61; ++event) {
        auto before = changes.size();
        regulatorAfter(keeper, 50);
        if (changes.size() != before)
            tickedAt.push_back(event);
    }
    EXPECT_EQ(tickedAt, (std::vector<int>{21, 41, 61}));
    EXPECT_EQ(keeper.getValue(), 3000);
}

TEST_F(TimekeeperTest, ALongPauseIsWorkedOffOneTickPerRegulatorEvent)
{
    Timekeeper keeper;
    keeper.destroy();
    keeper.setValue(0);
    keeper.startTicking();
    listen(keeper);
    // One tick leaves 2050; the next two events go 2100 to 1100, then 1150 to 150.
    regulatorAfter(keeper, 3050);
    EXPECT_EQ(changes.size(), 1u);
    regulatorAfter(keeper, 50);
    regulatorAfter(keeper, 50);
    EXPECT_EQ(changes.size(), 3u);
    // 150 ms left: the next tick is 18 events later, the first sum above 1000 (150 + 18 × 50).
    for (int i = 0; i < 17; ++i)
        regulatorAfter(keeper, 50);
    EXPECT_EQ(changes.size(), 3u);
    regulatorAfter(keeper, 50);
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(TimekeeperTest, NeverSetValueAnnouncesEveryTickAndStaysNotANumber)
{
    Timekeeper keeper;
    keeper.startTicking();
    listen(keeper);
    // NaN compares unequal even to itself, so both ticks count as a change although the value
    // stays NaN.
    runtime.advance(2.2);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_TRUE(std::isnan(keeper.getValue()));
    keeper.setValue(5);
    // Setting an equal value announces nothing, so the two calls add one change to the two ticks.
    keeper.setValue(5);
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(TimekeeperTest, StoppedKeeperAnnouncesNothingButKeepsAccumulating)
{
    Timekeeper keeper;
    keeper.destroy();
    keeper.setValue(0);
    listen(keeper);
    for (int i = 0; i < 30; ++i)
        regulatorAfter(keeper, 50); // 1500 ms: one tick's worth taken off at event 21
    EXPECT_TRUE(changes.empty());
    keeper.startTicking();
    // 500 ms held; the next tick needs more than 1000.
    for (int i = 0; i < 10; ++i)
        regulatorAfter(keeper, 50);
    EXPECT_TRUE(changes.empty());
    // Ten events brought the 500 to exactly 1000; this one makes 1050.
    regulatorAfter(keeper, 50);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(TimekeeperTest, RealTimeHelpersAndDestroy)
{
    Timekeeper keeper;
    // Start from values other than 1000, so that the checks below prove setRealTimeTick() wrote
    // both.
    keeper.setTickDuration(10);
    keeper.setTickFrequency(100);
    keeper.setRealTimeTick();
    EXPECT_EQ(keeper.getTickDuration(), 1000);
    EXPECT_EQ(keeper.getTickFrequency(), 1000);
    keeper.setRealTimeValue();
    EXPECT_EQ(keeper.getValue(), std::floor(clock.wallMs()));
    keeper.startTicking();
    // Listening starts after setRealTimeValue(), so the change made there is not recorded.
    listen(keeper);
    keeper.destroy();
    runtime.advance(3);
    EXPECT_TRUE(changes.empty());
}
