/*
 * Runs timers on a manually clocked runtime and checks their counts, events and running state. A
 * started timer arms a call in the runtime's scheduler, so expiries are heard in the first frame
 * at or after their due time, before that frame's enterFrame. An expiry raises the count and sends
 * TIMER; on reaching the repeat count the timer stops and sends TIMER_COMPLETE as well. A repeat
 * count of 0 goes on until stopped. Expected values follow from 30 fps, frames 33.3 ms apart,
 * unless a test changes the rate.
 */
#include "platform/core/Timer.hpp"

#include "support/ManualRuntime.hpp"
#include "platform/core/Logger.hpp"
#include "platform/core/TimerEvent.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using platform::Event;
using platform::Timer;
using platform::TimerEvent;

namespace {

class TimerTest : public testing_support::ManualRuntime {
protected:
    // Records "timer:<count>" and "complete:<count>" as they are heard.
    void listen(Timer& timer)
    {
        // The count is read when the event is heard, so the text shows that it was raised before
        // the event went out. The timer is held by reference and has to outlive its listeners' use
        // of it.
        timer.addEventListener(TimerEvent::TIMER, [this, &timer](Event& e) {
            EXPECT_NE(dynamic_cast<TimerEvent*>(&e), nullptr);
            EXPECT_EQ(e.target(), &timer);
            heard.push_back("timer:" + std::to_string(timer.currentCount()));
        });
        timer.addEventListener(TimerEvent::TIMER_COMPLETE, [this, &timer](Event&) {
            heard.push_back("complete:" + std::to_string(timer.currentCount()));
        });
    }
    std::vector<std::string> heard;
};

} // namespace

TEST_F(TimerTest, CountsPeriodsAndCompletesAfterTheRepeatCount)
{
    struct Row {
        double delayMs;
        int repeatCount;
        double seconds;
        int timers;
        bool completed;
    };
    const std::vector<Row> rows = {
        // Each row starts where the last one ended, on a frame (every 0.1 s is one at 30 fps).
        {100, 0, 1.0, 10, false}, {100, 3, 1.0, 3, true},   {250, 2, 0.4, 1, false},
        {1000, 1, 1.0, 1, true},  {1000, 1, 0.9, 0, false}, {40, 0, 0.2, 5, false},
    };
    for (const auto& row : rows) {
        Timer timer(row.delayMs, row.repeatCount);
        int timers = 0;
        int completes = 0;
        timer.addEventListener(TimerEvent::TIMER, [&](Event&) { ++timers; });
        timer.addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { ++completes; });
        timer.start();
        // For a delay of 250 and two repeats, 0.4 s covers the expiry at 250 ms but not the one at
        // 500, so one event is heard and the timer still runs. For a delay of 40, the expiries at
        // 40, 80, 120, 160 and 200 ms give 5 within 0.2 s, though only six frames pass.
        runtime.advance(row.seconds);
        EXPECT_EQ(timers, row.timers) << row.delayMs << " x" << row.repeatCount;
        EXPECT_EQ(timer.currentCount(), row.timers);
        EXPECT_EQ(completes, row.completed ? 1 : 0) << row.delayMs << " x" << row.repeatCount;
        EXPECT_EQ(timer.running(), !row.completed);
    }
}

TEST_F(TimerTest, FiresInTheFrameItFallsDueIn)
{
    Timer timer(100);
    timer.start();
    std::vector<int> counts;
    // Due calls run before enterFrame, so the frame at 100 ms already reads a count of 1.
    runtime.addEventListener(Event::ENTER_FRAME, [&](Event&) { counts.push_back(timer.currentCount()); });
    runtime.advance(7.0 / 30);
    // Frames at 33.3, 66.7, 100, 133.3, 166.7, 200, 233.3 ms.
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 1, 1, 1, 2, 2}));
}

TEST_F(TimerTest, ALongFrameFiresEveryPeriodInDueOrder)
{
    runtime.setFrameRate(1);
    Timer slow(300);
    Timer fast(200);
    std::vector<std::string> order;
    slow.addEventListener(TimerEvent::TIMER,
                          [&](Event&) { order.push_back("slow" + std::to_string(slow.currentCount())); });
    fast.addEventListener(TimerEvent::TIMER,
                          [&](Event&) { order.push_back("fast" + std::to_string(fast.currentCount())); });
    slow.start();
    fast.start();
    int frames = 0;
    runtime.addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
    // One frame at 1000 ms covers the expiries of both timers. Both fall due at 600 ms: slow was
    // armed for it at 300 and fast at 400, so slow2 comes before fast3. The expiry at exactly 1000
    // ms still belongs to this frame.
    runtime.advance(1.0);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"fast1", "slow1", "fast2", "slow2", "fast3", "fast4", "slow3",
                                               "fast5"}));
}

TEST_F(TimerTest, StopResetAndRestart)
{
    Timer timer(100, 3);
    listen(timer);
    timer.start();
    timer.start(); // already running: changes nothing
    runtime.advance(0.2);
    EXPECT_EQ(timer.currentCount(), 2);
    timer.stop();
    EXPECT_FALSE(timer.running());
    runtime.advance(1.0);
    EXPECT_EQ(timer.currentCount(), 2) << "a stopped timer keeps its count";

    // Started again, it counts its period from now.
    timer.start();
    // The restart happens at 1200 ms, so the third expiry is due at 1300. Two frames reach 1266.7
    // ms and change nothing; the next one lands on 1300.
    runtime.advance(2.0 / 30);
    EXPECT_EQ(timer.currentCount(), 2);
    runtime.advance(1.0 / 30);
    EXPECT_EQ(heard, (std::vector<std::string>{"timer:1", "timer:2", "timer:3", "complete:3"}));

    // Completed and started without reset: once more, then complete again.
    timer.start();
    runtime.advance(0.5);
    EXPECT_EQ(timer.currentCount(), 4);
    EXPECT_EQ(heard.back(), "complete:4");

    // Unlike stop, this also sets the count to zero, so the next start gives the full three
    // periods again.
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
    EXPECT_FALSE(timer.running());
    heard.clear();
    timer.start();
    runtime.advance(1.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"timer:1", "timer:2", "timer:3", "complete:3"}));
}

TEST_F(TimerTest, TheLastTimerEventAlreadySeesTheTimerStopped)
{
    Timer timer(100, 2);
    std::vector<bool> running;
    timer.addEventListener(TimerEvent::TIMER, [&](Event&) { running.push_back(timer.running()); });
    timer.start();
    runtime.advance(1.0);
    // The timer is marked as stopped before its last TIMER event goes out, not after it.
    EXPECT_EQ(running, (std::vector<bool>{true, false}));
}

TEST_F(TimerTest, ChangingDelayAndRepeatCountWhileRunning)
{
    Timer timer(100);
    listen(timer);
    timer.start();
    runtime.advance(0.15);
    timer.setDelay(200); // the current period starts again, at 150 ms
    // Brings the clock to 330 ms, short of the new due time of 350; the next advance ends at 370
    // and so includes the frame at 366.7 ms.
    runtime.advance(0.18);
    EXPECT_EQ(timer.currentCount(), 1) << "the old rhythm would have fired at 200 and 300 ms";
    runtime.advance(0.04);
    EXPECT_EQ(timer.currentCount(), 2) << "350 ms, heard in the frame at 366.7 ms";

    timer.setRepeatCount(2); // at or below the count: stops without completing
    EXPECT_FALSE(timer.running());
    runtime.advance(1.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"timer:1", "timer:2"}));

    // A negative or NaN delay is refused with an exception, by the setter and by the constructor
    // alike.
    EXPECT_THROW(timer.setDelay(-1), std::invalid_argument);
    EXPECT_THROW(Timer(std::nan("")), std::invalid_argument);
}

TEST_F(TimerTest, ADestroyedTimerNeverFires)
{
    int fired = 0;
    {
        Timer timer(100);
        timer.addEventListener(TimerEvent::TIMER, [&](Event&) { ++fired; });
        timer.start();
        // A running timer has a single call armed at a time. Its destructor takes that call away,
        // so nothing is left that could reach the dead object.
        EXPECT_EQ(runtime.scheduler().size(), 1u);
    }
    EXPECT_EQ(runtime.scheduler().size(), 0u);
    runtime.advance(1.0);
    EXPECT_EQ(fired, 0);
}

TEST_F(TimerTest, ATimerDestroyedByItsOwnListenerStopsThere)
{
    auto timer = std::make_unique<Timer>(100, 1);
    std::vector<std::string> seen;
    timer->addEventListener(TimerEvent::TIMER, [&](Event&) {
        seen.push_back("timer");
        // This is the unique_ptr's reset, which destroys the timer in the middle of its own event,
        // not the timer's reset. Neither the second TIMER listener nor the completion that a
        // repeat count of 1 would bring is heard.
        timer.reset();
    });
    timer->addEventListener(TimerEvent::TIMER, [&](Event&) { seen.push_back("second"); });
    timer->addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { seen.push_back("complete"); });
    timer->start();
    runtime.advance(1.0);
    EXPECT_EQ(seen, std::vector<std::string>{"timer"});
}

TEST_F(TimerTest, AListenerMayStopOrRestartItsTimer)
{
    Timer timer(100);
    timer.addEventListener(TimerEvent::TIMER, [&](Event&) {
        if (timer.currentCount() == 2) {
            // Here it is the timer's own reset. At 200 ms the count goes from 2 to 0 and a new
            // period is armed for 300 ms. A single scheduled call at the end shows that the old
            // rhythm was not left running beside the new one.
            timer.reset();
            timer.start(); // counts again from this frame's time
        }
    });
    timer.start();
    runtime.advance(0.2);
    EXPECT_EQ(timer.currentCount(), 0);
    runtime.advance(0.1);
    EXPECT_EQ(timer.currentCount(), 1);
    EXPECT_EQ(runtime.scheduler().size(), 1u);
}

TEST(TimerWithoutRuntime, WarnsAndDoesNotFire)
{
    // The fixture is not used because the test needs the absence of a runtime; start then logs one
    // warning.
    ASSERT_EQ(platform::Runtime::current(), nullptr);
    std::vector<std::string> warnings;
    platform::setLogSink([&](platform::LogLevel level, std::string_view text) {
        if (level == platform::LogLevel::Warning)
            warnings.emplace_back(text);
    });
    Timer timer(10);
    timer.start();
    // The sink refers to the local warnings vector, so it has to be cleared before the test
    // returns.
    platform::setLogSink(nullptr);
    EXPECT_EQ(warnings.size(), 1u);
}
