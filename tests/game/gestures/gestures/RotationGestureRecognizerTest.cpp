#include "gestures/gestures/RotationGestureRecognizer.hpp"

#include "../GestureFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace bramble;
using gestures_test::GestureFixture;
using platform::display::TouchPhase;

// The second touch stays at (400, 300); the first goes round it at a radius of 100.
class RotationGestureRecognizerTest : public GestureFixture {
protected:
    static constexpr double kPi = std::numbers::pi;

    void SetUp() override
    {
        GestureFixture::SetUp();
        placeTarget(0, 0, 800, 600);
        auto rotate = described("rotate");
        rotate->onBegan(record("rotate")).onChanged(record("rotate")).onEnded(record("rotate"));
        GestureManager::add(target, GestureVars().onRotation(rotate).vars());
    }
    // The first touch's place at an angle measured clockwise (on screen) from straight above.
    static platform::display::Point around(double angle)
    {
        return {400 + 100 * std::sin(angle), 300 - 100 * std::cos(angle)};
    }
    // Turns the first touch from one angle to another in steps; answers the rotations added up.
    double turn(double from, double to, int steps)
    {
        const auto start = around(from);
        touch(1, TouchPhase::Began, start.x, start.y);
        touch(2, TouchPhase::Began, 400, 300);
        calls.clear();
        for (int i = 1; i <= steps; ++i) {
            const auto p = around(from + (to - from) * i / steps);
            touch(1, TouchPhase::Moved, p.x, p.y);
        }
        double sum = 0;
        for (const auto& c : calls)
            if (c.state == "changed")
                sum += c.rotation;
        return sum;
    }
};

TEST_F(RotationGestureRecognizerTest, AQuarterTurnClockwiseFromBelowToTheLeft)
{
    EXPECT_NEAR(turn(kPi, 1.5 * kPi, 9), kPi / 2, 1e-9);
    for (const auto& c : calls)
        EXPECT_GT(c.rotation, 0);
}

TEST_F(RotationGestureRecognizerTest, TheTurnsAddUpInEitherDirectionAndAcrossTheTop)
{
    struct Case {
        const char* name;
        double from;
        double to;
        double expected;
    };
    const std::vector<Case> cases = {
        {"counter-clockwise quarter", 1.5 * kPi, kPi, -kPi / 2},
        // Mended: crossing straight above the pivot used to add a full turn.
        {"clockwise across the top", -kPi / 3, kPi / 3, 2 * kPi / 3},
        {"counter-clockwise across the top", kPi / 3, -kPi / 3, -2 * kPi / 3},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(turn(c.from, c.to, 8), c.expected, 1e-9) << c.name;
        touch(1, TouchPhase::Ended, 0, 0);
        touch(2, TouchPhase::Ended, 400, 300);
    }
}

TEST_F(RotationGestureRecognizerTest, BeganOnTwoTouchesEndedWhenOneLifts)
{
    touch(1, TouchPhase::Began, 400, 400);
    EXPECT_TRUE(calls.empty());
    touch(2, TouchPhase::Began, 400, 300);
    EXPECT_EQ(heard(), (std::vector<std::string>{"rotate:began", "rotate:recognized"}));
    calls.clear();
    touch(2, TouchPhase::Ended, 400, 300);
    EXPECT_EQ(heard(), (std::vector<std::string>{"rotate:ended"}));
}

TEST_F(RotationGestureRecognizerTest, OnlyTheSecondTouchMovingTurnsNothing)
{
    touch(1, TouchPhase::Began, 400, 400);
    touch(2, TouchPhase::Began, 400, 300);
    calls.clear();
    touch(2, TouchPhase::Moved, 450, 320);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rotation, 0);
}
