/*
 * Runs tweens on a juggler and checks the values they write to a quad, when their callbacks fire
 * and when they leave the juggler. A test creates a tween through the juggler, then advances the
 * juggler by hand, so time passes only in the steps written here. Covered are delays, repeats,
 * easing, rounding and colours, as well as targets that vanish and callbacks that change the
 * juggler while it is running.
 */
#include "platform/display/Tween.hpp"

#include "platform/core/Logger.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Quad.hpp"

#include <gtest/gtest.h>

#include <memory>

using namespace platform::display;

namespace {

// Steps a juggler in frames that add up exactly.
void run(Juggler& j, double seconds, double frame = 0.125)
{
    // 0.125 has an exact binary form, so sums of frames do not drift. The small margin prevents an
    // extra frame if another frame length rounds just below the total.
    for (double t = 0; t < seconds - 1e-9; t += frame)
        j.advanceTime(frame);
}

} // namespace

TEST(Tween, MovesFromTheStartValueToTheEndAndCompletesOnce)
{
    Juggler j;
    auto quad = std::make_shared<Quad>(10, 10);
    quad->setX(10);
    int completed = 0;
    std::string argument;
    TweenOptions options;
    // Arguments of the callback are captured.
    options.onComplete = [&, tag = std::string("done")] {
        ++completed;
        argument = tag;
    };
    auto tween = j.tween(quad, 1.0, {{"x", 110}, {"alpha", 0}}, options);
    j.advanceTime(0.25);
    // A quarter of the way from 10 to 110; alpha goes from 1 to 0 in the same time.
    EXPECT_NEAR(quad->x(), 35, 1e-9);
    EXPECT_NEAR(quad->alpha(), 0.75, 1e-9);
    // Brings the total to 1.25 s, past the end, so a second completion would show up in the count.
    run(j, 1.0);
    EXPECT_NEAR(quad->x(), 110, 1e-9);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(argument, "done");
    EXPECT_FALSE(j.contains(tween.get()));
    EXPECT_TRUE(tween->isComplete());
}

TEST(Tween, StartValuesAreReadWhenTheDelayIsOver)
{
    Juggler j;
    auto quad = std::make_shared<Quad>(10, 10);
    TweenOptions options;
    options.delay = 0.5;
    int started = 0;
    options.onStart = [&] { ++started; };
    j.tween(quad, 1.0, {{"x", 100}}, options);
    j.advanceTime(0.4);
    quad->setX(50); // moved during the delay: the tween starts from here
    EXPECT_EQ(started, 0);
    // Uses up the delay exactly: the tween starts but has made no progress, so x is still 50.
    j.advanceTime(0.1);
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(quad->x(), 50, 1e-9);
    j.advanceTime(0.5);
    // Halfway from 50 to 100. A start value read at creation would have been 0 and given 50.
    EXPECT_NEAR(quad->x(), 75, 1e-9);
}

TEST(Tween, RepeatAndReverse)
{
    struct Row {
        const char* what;
        int repeatCount;
        bool reverse;
        double repeatDelay;
        std::vector<double> expected; // x after each 0.5 s
        bool completes;
    };
    // repeatCount is the total number of runs, and 0 means no end. With the pause, the first run
    // ends at 1 s and the second starts at 1.25 s, so x is 2.5 at 1.5 s, 7.5 at 2 s, and 10 from
    // 2.25 s on.
    const std::vector<Row> rows = {
        {"two runs", 2, false, 0, {5, 10, 5, 10, 10}, true},
        {"reversed second run", 2, true, 0, {5, 10, 5, 0, 0}, true},
        {"a pause between runs", 2, false, 0.25, {5, 10, 2.5, 7.5, 10}, true},
        {"for ever", 0, true, 0, {5, 10, 5, 0, 5}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Juggler j;
        auto quad = std::make_shared<Quad>(1, 1);
        TweenOptions options;
        options.repeatCount = row.repeatCount;
        options.reverse = row.reverse;
        options.repeatDelay = row.repeatDelay;
        int completed = 0;
        options.onComplete = [&] { ++completed; };
        auto tween = j.tween(quad, 1.0, {{"x", 10}}, options);
        for (double expected : row.expected) {
            run(j, 0.5);
            EXPECT_NEAR(quad->x(), expected, 1e-9);
        }
        EXPECT_EQ(completed, row.completes ? 1 : 0);
        // An endless tween stays in the juggler; a finished one is taken out.
        EXPECT_EQ(j.contains(tween.get()), !row.completes);
    }
}

TEST(Tween, OneBigStepCarriesIntoTheNextRun)
{
    Juggler j;
    auto quad = std::make_shared<Quad>(1, 1);
    TweenOptions options;
    options.repeatCount = 3;
    j.tween(quad, 1.0, {{"x", 10}}, options);
    // Time left over from a finished run must pass to the next one instead of being dropped.
    j.advanceTime(2.5); // two runs and half of the third
    EXPECT_NEAR(quad->x(), 5, 1e-9);
}

TEST(Tween, TransitionRoundToIntColourAndUpdates)
{
    Juggler j;
    auto quad = std::make_shared<Quad>(1, 1, 0x000000);
    TweenOptions options;
    options.transition = Transitions::EASE_IN;
    options.roundToInt = true;
    int updates = 0;
    options.onUpdate = [&] { ++updates; };
    j.tween(quad, 1.0, {{"y", 100}, {"color", 0xFF8000}}, options);
    j.advanceTime(0.5);
    EXPECT_EQ(quad->y(), 13); // 100 × 0.125, rounded
    // Channel by channel: red 255 × 0.125 ≈ 32, green 128 × 0.125 = 16, blue 0.
    EXPECT_EQ(quad->color(), 0x201000u);
    // One call per step, though two properties changed.
    EXPECT_EQ(updates, 1);
}

TEST(Tween, UnknownPropertiesAreSkippedWithAWarning)
{
    std::vector<std::string> warnings;
    // Takes messages of every level, so the count below also rules out any other log line.
    platform::setLogSink([&](platform::LogLevel, std::string_view text) { warnings.emplace_back(text); });
    Juggler j;
    auto quad = std::make_shared<Quad>(1, 1);
    j.tween(quad, 1.0, {{"wobble", 3}, {"x", 4}});
    j.advanceTime(1);
    platform::setLogSink(nullptr);
    EXPECT_EQ(quad->x(), 4);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("wobble"), std::string::npos);
}

TEST(Tween, AGoneTargetEndsTheTweenWithoutCallbacks)
{
    Juggler j;
    auto quad = std::make_shared<Quad>(1, 1);
    bool completed = false;
    TweenOptions options;
    options.onComplete = [&] { completed = true; };
    auto tween = j.tween(quad, 1.0, {{"x", 4}}, options);
    // Drops the last pointer to the quad, so the tween must not be keeping its target alive.
    quad.reset();
    // Longer than the whole tween, yet no completion is reported.
    j.advanceTime(2);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(j.contains(tween.get()));
}

TEST(Tween, ATweenThatRemovesItselfStopsAtOnce)
{
    Juggler j;
    auto quad = std::make_shared<Quad>(1, 1);
    std::shared_ptr<Tween> tween;
    TweenOptions options;
    options.onUpdate = [&] {
        if (quad->x() >= 5)
            j.remove(tween.get());
    };
    // The callback reads this variable by reference, so it must be assigned before the first step.
    // x grows by 1.25 a frame and reaches 5 in the fourth; the four frames after the removal must
    // not move it.
    tween = j.tween(quad, 1.0, {{"x", 10}}, options);
    run(j, 1.0);
    EXPECT_NEAR(quad->x(), 5, 1e-9);
    EXPECT_FALSE(j.contains(tween.get()));
}

TEST(Tween, TheCompletionCallbackMayStartTheNextTweenOfTheTarget)
{
    Juggler j;
    auto quad = std::make_shared<Quad>(1, 1);
    TweenOptions first;
    // Adds a tween while the juggler is in the middle of advancing; it must not be lost when the
    // finished one is removed.
    first.onComplete = [&] { j.tween(quad, 1.0, {{"x", 0}}); };
    j.tween(quad, 1.0, {{"x", 10}}, first);
    run(j, 1.0);
    EXPECT_TRUE(j.containsTweens(quad.get()));
    run(j, 0.5);
    // Halfway from 10 back to 0, so the new tween gained no time in the frame that created it.
    EXPECT_NEAR(quad->x(), 5, 1e-9);
}
