#include "platform/skeleton/WorldClock.hpp"

#include "SkeletonTestSupport.hpp"
#include "platform/core/Clock.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/skeleton/AnimationEvent.hpp"
#include "platform/skeleton/Armature.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace platform::skeleton;

namespace {

// The fixture figure playing "idle" (2 s, for ever) on a manual clock.
class WorldClockTest : public skeleton_test::FigureTest {
protected:
    void SetUp() override
    {
        platform::installClock(&manual);
        FigureTest::SetUp();
    }
    void TearDown() override
    {
        FigureTest::TearDown();
        platform::installClock(nullptr);
    }

    std::shared_ptr<Armature> idle()
    {
        auto armature = build();
        EXPECT_TRUE(armature->gotoAndPlay("idle", 0).ok());
        return armature;
    }
    static double timeOf(const Armature& armature) { return armature.lastAnimationState()->time(); }

    platform::ManualClock manual;
    WorldClock& clock = WorldClock::clock();
};

} // namespace

TEST_F(WorldClockTest, TheTimeScaleMultipliesEveryStep)
{
    struct Case {
        double scale, effective;
    };
    const std::vector<Case> cases = {
        {1, 1},
        {0.5, 0.5},
        {1.5, 1.5},
        {0, 0},
        {-1, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        clock.reset();
        auto a = idle();
        auto b = idle();
        clock.add(a);
        clock.add(b);
        clock.setTimeScale(c.scale);
        EXPECT_DOUBLE_EQ(clock.timeScale(), c.effective);
        clock.advanceTime(0.5);
        clock.advanceTime(0.5);
        EXPECT_NEAR(timeOf(*a), c.effective, 1e-12);
        EXPECT_NEAR(timeOf(*b), c.effective, 1e-12);
        EXPECT_NEAR(clock.time(), c.effective, 1e-12);
    }
}

TEST_F(WorldClockTest, MeasuresTheRealTimeSinceItsLastAdvance)
{
    auto a = idle();
    clock.add(a);
    clock.setTimeScale(0.5);
    // Nothing to measure from yet.
    manual.advance(5);
    clock.advanceTime(-1);
    EXPECT_DOUBLE_EQ(timeOf(*a), 0);
    // The first figure of a frame moves it by the frame's time, the others by nothing.
    manual.advance(0.2);
    clock.advanceTime(-1);
    clock.advanceTime(-1);
    EXPECT_NEAR(timeOf(*a), 0.1, 1e-12);
    // A given step counts as an advance too.
    manual.advance(0.4);
    clock.advanceTime(0.4);
    clock.advanceTime(-1);
    EXPECT_NEAR(timeOf(*a), 0.3, 1e-12);
    clock.advanceTime(std::numeric_limits<double>::quiet_NaN());
    EXPECT_NEAR(timeOf(*a), 0.3, 1e-12);
}

TEST_F(WorldClockTest, HoldsEachArmatureOnceAndLetsGoOfTheGoneOnes)
{
    auto a = idle();
    clock.add(a);
    clock.add(a);
    EXPECT_EQ(clock.size(), 1u);
    EXPECT_TRUE(clock.contains(a.get()));
    EXPECT_EQ(a->clock(), &clock);

    // Another clock takes it over.
    WorldClock other;
    other.add(a);
    EXPECT_FALSE(clock.contains(a.get()));
    EXPECT_EQ(clock.size(), 0u);
    EXPECT_EQ(a->clock(), &other);
    other.remove(a.get());
    EXPECT_EQ(a->clock(), nullptr);

    clock.add(a);
    auto b = idle();
    clock.add(b);
    b.reset();
    EXPECT_EQ(clock.size(), 1u);
    clock.advanceTime(0.25);
    EXPECT_NEAR(timeOf(*a), 0.25, 1e-12);
    clock.clear();
    EXPECT_EQ(a->clock(), nullptr);
    clock.advanceTime(0.25);
    EXPECT_NEAR(timeOf(*a), 0.25, 1e-12);

    // A clock that goes first leaves its armatures free.
    {
        WorldClock shortLived;
        shortLived.add(a);
    }
    EXPECT_EQ(a->clock(), nullptr);
}

TEST_F(WorldClockTest, CompletionListenersMayChangeTheClockWhileItAdvances)
{
    auto first = build();
    auto second = idle();
    auto third = idle();
    auto late = idle();
    ASSERT_TRUE(first->gotoAndPlay("walk", 0, -1, 1).ok());
    first->addEventListener(AnimationEvent::COMPLETE, [&](platform::Event&) {
        clock.remove(second.get());
        third.reset();
        clock.add(late);
        // The figure's look applied from inside a completion: a nested advance.
        clock.advanceTime(-1);
        first->dispose();
    });
    for (const auto& a : {first, second, third})
        clock.add(a);
    clock.advanceTime(1.5);
    EXPECT_FALSE(clock.contains(first.get()));
    EXPECT_DOUBLE_EQ(timeOf(*second), 0);
    EXPECT_DOUBLE_EQ(timeOf(*late), 0);
    EXPECT_EQ(clock.size(), 1u);
    clock.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(timeOf(*late), 0.5);
}

TEST_F(WorldClockTest, AJugglerCanDriveAClock)
{
    auto own = std::make_shared<WorldClock>();
    auto a = idle();
    own->add(a);
    platform::display::Juggler juggler;
    juggler.add(own);
    juggler.advanceTime(0.75);
    EXPECT_NEAR(timeOf(*a), 0.75, 1e-12);
}
