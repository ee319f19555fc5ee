#include "platform/skeleton/AnimationState.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using platform::skeleton::AnimationData;
using platform::skeleton::AnimationState;
using platform::skeleton::BoneFrame;
using platform::skeleton::BoneTimeline;
using platform::skeleton::SlotFrame;
using platform::skeleton::SlotTimeline;

namespace {

AnimationData animation(double duration, int loops, double fadeIn)
{
    AnimationData a;
    a.name = "a";
    a.duration = duration;
    a.loopCount = loops;
    a.fadeIn = fadeIn;
    return a;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

TEST(AnimationState, MinusOneAndNaNTakeTheAnimationsOwnSettings)
{
    const AnimationData data = animation(2, 3, 0.4);
    struct Case {
        double fadeIn, duration, loops;
        double wantFade, wantPlay;
        int wantLoops;
    };
    const std::vector<Case> cases = {
        {-1, -1, -1, 0.4, 2, 3},
        {kNaN, kNaN, kNaN, 0.4, 2, 3},
        {kInf, kInf, -5, 0.4, 2, 3},
        // A length of 0 cannot be played: the animation's own.
        {0, 0, 0, 0, 2, 0},
        {0.25, 1.2, 1, 0.25, 1.2, 1},
        {0, 0.8, 2.7, 0, 0.8, 2},
        {0, 1, 1e30, 0, 1, std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fadeIn << " " << c.duration << " " << c.loops);
        AnimationState state(data, c.fadeIn, c.duration, c.loops);
        EXPECT_DOUBLE_EQ(state.fadeInTime(), c.wantFade);
        EXPECT_DOUBLE_EQ(state.playDuration(), c.wantPlay);
        EXPECT_EQ(state.loopCount(), c.wantLoops);
    }
}

TEST(AnimationState, PlaysItsLoopsThenCompletesOnce)
{
    struct Case {
        const char* what;
        double duration;
        int loops;
        double stretchTo;
        std::vector<double> steps;
        // Index of the step that completes; -1 for none.
        int completesAt;
        double timeAfter;
    };
    const std::vector<Case> cases = {
        {"one play", 1, 1, -1, {0.5, 0.49, 0.02, 5}, 2, 1},
        {"two plays wrap around", 1, 2, -1, {0.9, 0.2}, -1, 0.1},
        {"two plays, then done", 1, 2, -1, {0.9, 0.2, 0.95}, 2, 1},
        {"one big step over every play", 1, 3, -1, {10}, 0, 1},
        {"for ever", 1, 0, -1, {0.7, 100.6}, -1, 0.3},
        {"stretched to two seconds", 1, 1, 2, {1, 0.5}, -1, 0.75},
        {"shrunk to half a second", 1, 2, 0.5, {0.25, 0.5, 0.26}, 2, 1},
        {"a still pose with a length", 0, 1, 1.2, {1.0, 0.2}, 1, 0},
        {"a still pose", 0, 1, -1, {0.01}, 0, 0},
        {"a still pose for ever", 0, 0, -1, {1, 1}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AnimationData data = animation(c.duration, c.loops, 0);
        AnimationState state(data, -1, c.stretchTo, -1);
        int completedAt = -1;
        for (std::size_t i = 0; i < c.steps.size(); ++i)
            if (state.advance(c.steps[i])) {
                EXPECT_EQ(completedAt, -1) << "completed twice";
                completedAt = static_cast<int>(i);
            }
        EXPECT_EQ(completedAt, c.completesAt);
        EXPECT_EQ(state.isComplete(), c.completesAt >= 0);
        EXPECT_EQ(state.isPlaying(), c.completesAt < 0);
        EXPECT_NEAR(state.time(), c.timeAfter, 1e-9);
    }
}

TEST(AnimationState, HoldsItsFirstPoseWhileFadingIn)
{
    const AnimationData data = animation(1, 1, 0);
    AnimationState state(data, 0.5, -1, -1);
    EXPECT_TRUE(state.isFading());
    EXPECT_DOUBLE_EQ(state.fadeWeight(), 0);
    state.advance(0.25);
    EXPECT_DOUBLE_EQ(state.fadeWeight(), 0.5);
    EXPECT_DOUBLE_EQ(state.time(), 0);
    // What is left of the step after the fade goes to the play.
    state.advance(0.35);
    EXPECT_FALSE(state.isFading());
    EXPECT_DOUBLE_EQ(state.fadeWeight(), 1);
    EXPECT_NEAR(state.time(), 0.1, 1e-12);
    // The fade does not count towards the play.
    EXPECT_FALSE(state.advance(0.8));
    EXPECT_TRUE(state.advance(0.2));
}

TEST(AnimationState, StepsThatAreNotTimeChangeNothing)
{
    const AnimationData data = animation(1, 1, 0);
    AnimationState state(data, 0, -1, -1);
    EXPECT_FALSE(state.advance(-1));
    EXPECT_FALSE(state.advance(kNaN));
    EXPECT_DOUBLE_EQ(state.time(), 0);
    // An endless step ends the plays rather than poisoning the time.
    EXPECT_TRUE(state.advance(kInf));
    EXPECT_DOUBLE_EQ(state.time(), 1);
}

TEST(AnimationState, SamplesTweenBetweenKeyFramesAndHoldAtTheEnds)
{
    BoneTimeline bone;
    BoneFrame f0;
    f0.time = 1;
    f0.offset.x = 10;
    f0.offset.scaleY = 2;
    BoneFrame f1;
    f1.time = 2;
    f1.offset.x = 20;
    f1.ease = &platform::display::Transitions::easeIn;
    BoneFrame f2;
    f2.time = 4;
    f2.offset.x = 0;
    bone.frames = {f0, f1, f2};
    struct Case {
        double time, x, scaleY;
    };
    const std::vector<Case> cases = {
        {0, 10, 2}, {1, 10, 2}, {1.5, 15, 1.5}, {2, 20, 1}, {3, 20 - 20 * 0.125, 1}, {4, 0, 1}, {9, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const auto t = AnimationState::sample(bone, c.time);
        EXPECT_NEAR(t.x, c.x, 1e-12);
        EXPECT_NEAR(t.scaleY, c.scaleY, 1e-12);
    }

    SlotTimeline slot;
    slot.frames = {SlotFrame{0.5, 2}, SlotFrame{1, -1}, SlotFrame{1, 3}};
    EXPECT_EQ(AnimationState::sample(slot, 0), 2);
    EXPECT_EQ(AnimationState::sample(slot, 0.9), 2);
    // Two frames at one time: the later one holds.
    EXPECT_EQ(AnimationState::sample(slot, 1), 3);
    EXPECT_EQ(AnimationState::sample(slot, 7), 3);
}
