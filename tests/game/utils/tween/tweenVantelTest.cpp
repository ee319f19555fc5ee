/*
 * Checks tweenVantel on a stage with a manual clock: delay, easing, end values and completion. By
 * default a new tween removes those already running on the same target. Without a current stage
 * nothing is scheduled and a warning is logged.
 */
#include "utils/tween/tweenVantel.hpp"

#include "game/utils/WarningLog.hpp"
#include "game/utils/tween/StageFixture.hpp"
#include "platform/display/Transitions.hpp"

#include <gtest/gtest.h>

namespace {

using bramble::tweenVantel;
using platform::display::Transitions;
using platform::display::TweenOptions;

class TweenVantelTest : public utils_test::StageFixture {};

TEST_F(TweenVantelTest, TweensTowardsTheTableAfterItsDelayWithItsEasing)
{
    auto sprite = addSprite();
    int completed = 0;
    TweenOptions options;
    options.delay = 0.5;
    options.transition = Transitions::EASE_IN;
    options.onComplete = [&] { ++completed; };
    tweenVantel(sprite, 1.0, {{"x", 100}, {"alpha", 0.5}}, options);

    runtime.advance(0.5);
    EXPECT_NEAR(sprite->x(), 0, 1e-9) << "still waiting";
    runtime.advance(0.5);
    // One second has passed, of which 0.5 was delay, so the one-second tween is half-way.
    EXPECT_NEAR(sprite->x(), 100 * Transitions::easeIn(0.5), 1e-6);
    EXPECT_EQ(completed, 0);
    runtime.advance(0.6);
    EXPECT_NEAR(sprite->x(), 100, 1e-9);
    EXPECT_NEAR(sprite->alpha(), 0.5, 1e-9);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(juggler().containsTweens(sprite.get()));
}

TEST_F(TweenVantelTest, ANewTweenReplacesTheRunningOnesUnlessToldToKeepThem)
{
    auto sprite = addSprite();
    tweenVantel(sprite, 1.0, {{"x", 100}});
    runtime.advance(0.5);
    tweenVantel(sprite, 1.0, {{"y", 60}});
    runtime.advance(1.1);
    // The first tween had moved x to 50 when the second one replaced it, and x stays there.
    EXPECT_NEAR(sprite->x(), 50, 1e-6) << "the first tween was removed half-way";
    EXPECT_NEAR(sprite->y(), 60, 1e-9);

    auto other = addSprite();
    tweenVantel(other, 1.0, {{"x", 100}});
    // The last argument, false, keeps the running tween, so both stay on the juggler and both
    // reach their ends.
    tweenVantel(other, 1.0, {{"y", 60}}, {}, false);
    EXPECT_EQ(juggler().size(), 2u);
    runtime.advance(1.1);
    EXPECT_NEAR(other->x(), 100, 1e-9);
    EXPECT_NEAR(other->y(), 60, 1e-9);
}

TEST_F(TweenVantelTest, WithoutAStageNothingHappens)
{
    auto log = utils_test::WarningLog::listen();
    auto sprite = addSprite();
    platform::display::Stage::setCurrent(nullptr);
    tweenVantel(sprite, 1.0, {{"x", 100}});
    runtime.advance(1.0);
    EXPECT_EQ(sprite->x(), 0);
    EXPECT_EQ(juggler().size(), 0u);
    EXPECT_EQ(log->lines.size(), 1u);
    tweenVantel(nullptr, 1.0, {{"x", 100}});
    // StageFixture's own TearDown does not reset the log, so the test that listens to it does.
    bramble::Log::reset();
}

} // namespace
