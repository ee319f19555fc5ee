/*
 * Arms calls at given times in milliseconds and runs them by passing the present time to runDue,
 * so no clock is involved. Calls due by that time run in due order, with ties going to the one
 * armed first. The returned handle can cancel a call and may outlive both the call and its
 * scheduler.
 */
#include "platform/core/Scheduler.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::ScheduledCall;
using platform::Scheduler;

TEST(Scheduler, RunsDueCallsInDueOrderThenArmingOrder)
{
    Scheduler s;
    std::vector<std::string> ran;
    s.callAt(30, [&] { ran.push_back("c30"); });
    s.callAt(10, [&] { ran.push_back("a10"); });
    s.callAt(10, [&] { ran.push_back("b10"); });
    s.callAt(31, [&] { ran.push_back("late"); });
    s.runDue(30);
    EXPECT_EQ(ran, (std::vector<std::string>{"a10", "b10", "c30"}));
    EXPECT_EQ(s.size(), 1u);
    s.runDue(31);
    EXPECT_EQ(ran.back(), "late");
    EXPECT_EQ(s.size(), 0u);
}

TEST(Scheduler, ARepeatingCallCatchesUpEveryPeriodInOrder)
{
    Scheduler s;
    std::vector<std::string> ran;
    s.callAt(
        30, [&] { ran.push_back("slow"); }, 30);
    s.callAt(
        20, [&] { ran.push_back("fast"); }, 20);
    // Slow expires at 30, 60 and 90, fast at 20, 40, 60 and 80. Both stay armed afterwards, which
    // is why two calls remain.
    s.runDue(90);
    // At 60 the slow one goes first: its expiry was armed at 30, the fast one's at 40.
    EXPECT_EQ(ran, (std::vector<std::string>{"fast", "slow", "fast", "slow", "fast", "fast", "slow"}));
    EXPECT_EQ(s.size(), 2u);
}

TEST(Scheduler, CallsArmedDuringAStepWaitForTheNext)
{
    Scheduler s;
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        // Time 0 is already past when the step runs at 100, yet the new call is left for the next
        // runDue; otherwise this would loop without end.
        s.callAt(0, again);
    };
    s.callAt(0, again);
    s.runDue(100);
    EXPECT_EQ(runs, 1);
    s.runDue(100);
    EXPECT_EQ(runs, 2);
}

TEST(Scheduler, CancelStopsACallAndReleasesWhatItHeld)
{
    Scheduler s;
    auto held = std::make_shared<int>(1);
    std::weak_ptr<int> watch = held;
    int runs = 0;
    ScheduledCall call = s.callAt(10, [&runs, held] { ++runs; });
    // Leaves the closure as the only owner of the int, so watch expires exactly when the scheduler
    // lets the closure go: at the cancel, without waiting for runDue.
    held.reset();
    EXPECT_TRUE(call.pending());
    EXPECT_TRUE(call.cancel());
    EXPECT_FALSE(call.cancel());
    EXPECT_FALSE(call.pending());
    EXPECT_TRUE(watch.expired());
    s.runDue(100);
    EXPECT_EQ(runs, 0);

    // A repeating call cancelled from inside itself runs no more.
    ScheduledCall self;
    // The lambda refers to self, which is assigned before anything runs. A repeating call still
    // counts as pending while it runs, so cancel returns true, and the expiries from 20 to 100 do
    // not follow.
    self = s.callAt(
        10,
        [&] {
            ++runs;
            EXPECT_TRUE(self.cancel());
        },
        10);
    s.runDue(100);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(s.size(), 0u);

    // A handle outliving its scheduler is harmless.
    ScheduledCall orphan;
    {
        Scheduler gone;
        orphan = gone.callAt(10, [] {});
    }
    EXPECT_FALSE(orphan.pending());
    EXPECT_FALSE(orphan.cancel());
}

TEST(Scheduler, AOneShotCallReleasesWhatItHeldOnceRun)
{
    Scheduler s;
    auto held = std::make_shared<int>(1);
    std::weak_ptr<int> watch = held;
    ScheduledCall call = s.callAt(10, [held] {});
    held.reset();
    s.runDue(10);
    // The handle still exists but does not keep the closure alive.
    EXPECT_FALSE(call.pending());
    EXPECT_TRUE(watch.expired());
}
