/*
 * Steps a runtime on a manual clock and checks what runs in a frame, in which order and at what
 * time. A frame goes through input, pollers, due calls, frame hooks, enterFrame and render, and
 * many expected counts below depend on that order. The tests move time either with advance, which
 * runs the frames on the way to a given moment, or with runFrames and runUntilStopped, which pace
 * the clock themselves and also run ready calls between frames. The last test uses a runtime
 * without a manual clock.
 */
#include "platform/core/Runtime.hpp"

#include "support/ManualRuntime.hpp"
#include "platform/core/Logger.hpp"
#include "platform/core/Timer.hpp"
#include "platform/core/TimerEvent.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using platform::Event;
using platform::Runtime;

namespace {

class RuntimeTest : public testing_support::ManualRuntime {};

// Counts the frames run while it lives.
struct FrameCounter {
    explicit FrameCounter(Runtime& runtime) : runtime(runtime)
    {
        // The listener is a member with its own initializer, so it is built before this body runs.
        // It captures this, which is why the destructor has to take it off the runtime again.
        runtime.addEventListener(Event::ENTER_FRAME, listener);
    }
    ~FrameCounter() { runtime.removeEventListener(Event::ENTER_FRAME, listener); }
    Runtime& runtime;
    int frames = 0;
    platform::EventListener listener = [this](Event&) { ++frames; };
};

} // namespace

TEST_F(RuntimeTest, RunsTheHooksOfAFrameInOrder)
{
    std::vector<std::string> order;
    runtime.setRenderHook([&] { order.push_back("render"); });
    runtime.setInputHook([&] { order.push_back("input"); });
    runtime.addEventListener(Event::ENTER_FRAME, [&](Event& e) {
        EXPECT_EQ(e.target(), &runtime);
        order.push_back("enterFrame");
    });
    runtime.addFrameHook([&](double) { order.push_back("frameHook"); });
    runtime.addPoller([&] { order.push_back("poll1"); });
    runtime.addPoller([&] { order.push_back("poll2"); });
    // A call with no delay is due in the very next step, after the pollers and ahead of the frame
    // hooks.
    runtime.callLater(0, [&] { order.push_back("delayed"); });
    runtime.step();
    EXPECT_EQ(order, (std::vector<std::string>{"input", "poll1", "poll2", "delayed", "frameHook",
                                               "enterFrame", "render"}));
    EXPECT_EQ(nowMs(), 0) << "step() does not move the clock";
}

TEST_F(RuntimeTest, AdvanceRunsEveryFrameOnTheWay)
{
    struct Row {
        double fps;
        std::vector<double> advances;
        int frames;
    };
    const std::vector<Row> rows = {
        {30, {1.0}, 30},     {30, {0.05, 0.05}, 3}, // the remainder carries over
        {30, {1.0 / 60}, 0}, {60, {1.0}, 60},       {1, {2.5}, 2}, {24, {0.5, 0.5, 1.0}, 48},
    };
    for (const auto& row : rows) {
        clock.advance(10); // a fresh start, past every earlier frame
        runtime.setFrameRate(row.fps);
        runtime.advance(0); // re-anchors after the jump
        const double start = nowMs();
        FrameCounter counter(runtime);
        double total = 0;
        // With 30 fps and two advances of 0.05 s, the first reaches 50 ms and runs the frame at
        // 33.3 ms; the second reaches 100 ms and runs those at 66.7 and 100 ms, which makes 3. At
        // 1 fps, 2.5 s holds only the frames at 1 and 2 s.
        for (double s : row.advances) {
            runtime.advance(s);
            total += s;
        }
        EXPECT_EQ(counter.frames, row.frames) << row.fps << " fps";
        // The clock ends at the time asked for, not at the last frame that ran.
        EXPECT_NEAR(nowMs() - start, total * 1000, 1e-6);
    }
}

TEST_F(RuntimeTest, FrameHooksHearTheSecondsSinceTheLastFrame)
{
    std::vector<double> elapsed;
    auto id = runtime.addFrameHook([&](double s) { elapsed.push_back(s); });
    // Two frames at 30 fps, then two at 10 fps, give the four entries; the new rate already
    // governs the first frame after the change.
    runtime.advance(2.0 / 30);
    runtime.setFrameRate(10);
    runtime.advance(0.2);
    ASSERT_EQ(elapsed.size(), 4u);
    EXPECT_NEAR(elapsed[0], 1.0 / 30, 1e-12);
    EXPECT_NEAR(elapsed[1], 1.0 / 30, 1e-12);
    EXPECT_NEAR(elapsed[2], 0.1, 1e-12);
    EXPECT_NEAR(elapsed[3], 0.1, 1e-12);
    // The first removal reports true; the same id given again reports false and changes nothing.
    EXPECT_TRUE(runtime.removeFrameHook(id));
    EXPECT_FALSE(runtime.removeFrameHook(id));
    runtime.advance(1.0);
    EXPECT_EQ(elapsed.size(), 4u);
}

TEST_F(RuntimeTest, AFrameRateChangeInsideAFrameTakesEffectFromIt)
{
    FrameCounter counter(runtime);
    // Frame hooks run before enterFrame, so a count of 2 is seen during the third frame, at 100
    // ms. One second from there is 1100 ms: the advance to 1000 ms brings no further frame, and
    // the next 0.1 s brings the fourth.
    runtime.addFrameHook([&](double) {
        if (counter.frames == 2)
            runtime.setFrameRate(1); // going to the background
    });
    runtime.advance(1.0);
    // Frames at 33.3 and 66.7 ms; the third (counted when its hook ran) set 1 fps at 100 ms.
    EXPECT_EQ(counter.frames, 3);
    runtime.advance(0.1);
    EXPECT_EQ(counter.frames, 4) << "the next frame comes one second after the change";

    // Rates are held between 0.01 and 1000. NaN is not clamped: it leaves the previous rate in
    // place and logs one warning.
    runtime.setFrameRate(0);
    EXPECT_DOUBLE_EQ(runtime.frameRate(), 0.01);
    runtime.setFrameRate(5000);
    EXPECT_DOUBLE_EQ(runtime.frameRate(), 1000);
    int warnings = 0;
    platform::setLogSink([&](platform::LogLevel level, std::string_view) {
        warnings += level == platform::LogLevel::Warning;
    });
    runtime.setFrameRate(std::nan(""));
    platform::setLogSink(nullptr);
    EXPECT_DOUBLE_EQ(runtime.frameRate(), 1000);
    EXPECT_EQ(warnings, 1);
}

TEST_F(RuntimeTest, PollersCanBeRemovedEvenFromInsideAFrame)
{
    std::vector<std::string> polled;
    Runtime::HookId second = 0;
    // Captures second by reference, because its id is only known after this poller has been added.
    // The removal takes effect within the running frame, so the second poller is not polled even
    // once.
    auto first = runtime.addPoller([&] {
        polled.push_back("first");
        runtime.removePoller(second);
    });
    second = runtime.addPoller([&] { polled.push_back("second"); });
    runtime.step();
    EXPECT_EQ(polled, std::vector<std::string>{"first"});
    EXPECT_TRUE(runtime.removePoller(first));
    runtime.step();
    EXPECT_EQ(polled.size(), 1u);
}

TEST_F(RuntimeTest, DelayedCallsRunOnceWhenDueAndCanBeCancelled)
{
    std::vector<std::string> ran;
    std::vector<double> at;
    runtime.callLater(0.1, [&] {
        ran.push_back("b");
        at.push_back(nowMs());
    });
    runtime.callLater(0.05, [&] { ran.push_back("a"); });
    runtime.callLater(0.1, [&] { ran.push_back("c"); }); // same time: in the order asked
    auto cancelled = runtime.callLater(0.05, [&] { ran.push_back("never"); });
    // A negative delay counts as due at once, so this call, asked for last, runs first.
    runtime.callLater(-3, [&] { ran.push_back("now"); });
    EXPECT_TRUE(cancelled.cancel());
    runtime.advance(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "a", "b", "c"}));
    EXPECT_EQ(at, std::vector<double>{100}) << "the frame at exactly 100 ms runs it";

    // A call that asks again with no delay runs once per frame, never in a loop.
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        runtime.callLater(0, again);
    };
    runtime.callLater(0, again);
    runtime.advance(3.0 / 30);
    EXPECT_EQ(runs, 3);
}

TEST_F(RuntimeTest, TimersAndDelayedCallsShareOneOrder)
{
    runtime.setFrameRate(1);
    std::vector<std::string> order;
    // The timer falls due at 250, 500 and 750 ms and the call at 600 ms. At 1 fps a single frame
    // at 1000 ms runs the four of them, sorted by due time and not by kind.
    platform::Timer timer(250, 3);
    timer.addEventListener(platform::TimerEvent::TIMER, [&](Event&) { order.push_back("timer"); });
    timer.start();
    runtime.callLater(0.6, [&] { order.push_back("call"); });
    runtime.advance(1.0);
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "timer", "call", "timer"}));
}

TEST_F(RuntimeTest, RunFramesPacesAManualClockAndStops)
{
    FrameCounter counter(runtime);
    // No advance is needed here: runFrames moves the manual clock itself, ten frames of 33.3 ms
    // each.
    EXPECT_EQ(runtime.runFrames(10), 10);
    EXPECT_EQ(counter.frames, 10);
    EXPECT_NEAR(nowMs(), 10 * 1000.0 / 30, 1e-9);

    // The hook sees 14 during the fifteenth frame, as that frame's enterFrame has not been counted
    // yet. The stop does not cut the frame short, so the count still reaches 15.
    runtime.addFrameHook([&](double) {
        if (counter.frames == 14)
            runtime.stop();
    });
    runtime.runUntilStopped();
    EXPECT_EQ(counter.frames, 15) << "the frame that stopped the loop still finishes";
    EXPECT_EQ(runtime.runFrames(3), 3) << "a stop is used up by the loop it ended";

    runtime.stop();
    EXPECT_EQ(runtime.runFrames(5), 0) << "a stop asked before the call ends it at once";
    // The earlier stop was used up by runFrames(5), so another is needed. Without it the next call
    // would not return, because the count is already past the 14 at which the hook stops the loop.
    runtime.stop();
    runtime.runUntilStopped();
    EXPECT_EQ(counter.frames, 18);
}

TEST_F(RuntimeTest, TheLoopRunsReadyCallsWhileItWaitsForTheNextFrame)
{
    FrameCounter counter(runtime);
    // A chain of loads, each handing on to the next with no delay.
    std::vector<int> framesAtLink;
    // Adds one entry per link, so link(4) gives five. The inner lambda copies left, a parameter
    // that is gone by the time the call runs, but refers to link, which lives for the whole test.
    std::function<void(int)> link = [&](int left) {
        framesAtLink.push_back(counter.frames);
        if (left > 0)
            runtime.callLater(0, [&link, left] { link(left - 1); });
    };
    runtime.callLater(0, [&] { link(4); });
    EXPECT_TRUE(framesAtLink.empty()) << "never inside the call";
    EXPECT_EQ(runtime.runFrames(1), 1);
    EXPECT_EQ(framesAtLink, std::vector<int>(5, 0)) << "the whole chain before the first frame";

    // What is not due yet still waits for its frame.
    int ranAtFrame = -1;
    // One frame has run, so the clock is at 33.3 ms and the call is due at 133.3 ms, the fourth
    // frame. It sees 3 because due calls run before enterFrame is counted.
    runtime.callLater(0.1, [&] { ranAtFrame = counter.frames; });
    runtime.runFrames(2);
    EXPECT_EQ(ranAtFrame, -1);
    runtime.runFrames(1);
    EXPECT_EQ(ranAtFrame, 3) << "in the frame it fell due in, before that frame's enterFrame";

    // Frames run one at a time by hand or by a test's advance keep one link a frame.
    framesAtLink.clear();
    runtime.callLater(0, [&] { link(2); });
    // Four frames are counted so far. The two frames of this advance run one link each, before
    // their own enterFrame, hence 4 and 5; the third link is still waiting.
    runtime.advance(2.0 / 30);
    EXPECT_EQ(framesAtLink, (std::vector<int>{4, 5}));
}

TEST_F(RuntimeTest, ACallReArmingItselfWithNoDelayCannotHoldTheLoop)
{
    FrameCounter counter(runtime);
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        runtime.callLater(0, again);
    };
    runtime.callLater(0, again);
    EXPECT_EQ(runtime.runFrames(3), 3);
    EXPECT_EQ(counter.frames, 3);
    // Only a lower bound is checked: the call also runs between frames, yet the loop still gets to
    // its three frames.
    EXPECT_GT(runs, 3);
}

TEST_F(RuntimeTest, IsTheOnlyRuntime)
{
    EXPECT_EQ(Runtime::current(), &runtime);
    // A second runtime is refused with an exception, and the failed construction leaves current()
    // pointing at the first.
    EXPECT_THROW(Runtime(), std::logic_error);
    EXPECT_EQ(Runtime::current(), &runtime);
}

TEST(RuntimeWithoutManualClock, AdvanceIsRefusedAndCurrentIsCleared)
{
    {
        // The inner scope destroys the runtime before current() is checked. Without a manual clock
        // advance throws, while step still works.
        Runtime runtime;
        EXPECT_THROW(runtime.advance(1.0), std::logic_error);
        runtime.step();
    }
    EXPECT_EQ(Runtime::current(), nullptr);
}
