#include "gestures/gestures/PinchGestureRecognizer.hpp"

#include "../GestureFixture.hpp"

#include <gtest/gtest.h>

using namespace bramble;
using gestures_test::GestureFixture;
using platform::display::TouchPhase;

class PinchGestureRecognizerTest : public GestureFixture {
protected:
    void SetUp() override
    {
        GestureFixture::SetUp();
        placeTarget(0, 0, 800, 600);
        auto pinch = described("pinch");
        pinch->onChanged(record("pinch"));
        GestureManager::add(target, GestureVars().onPinch(pinch).vars());
    }
    void both(TouchPhase phase, double x1, double y1, double x2, double y2)
    {
        stage->touchProcessor().enqueue(1, phase, x1, y1);
        stage->touchProcessor().enqueue(2, phase, x2, y2);
        runtime.step();
    }
};

TEST_F(PinchGestureRecognizerTest, ScaleAndCentreMovement)
{
    struct Case {
        const char* name;
        double x1, y1, x2, y2; // where the touches go from (100, 300) and (200, 300)
        double dScale;
        double dx;
        double dy;
    };
    const std::vector<Case> cases = {
        {"apart to 150", 100, 300, 250, 300, 1.5, 25, 0},
        {"together to 50", 125, 300, 175, 300, 0.5, 0, 0},
        {"both 10 right", 110, 300, 210, 300, 1, 10, 0},
        {"both 10 down", 100, 310, 200, 310, 1, 0, 10},
    };
    for (const Case& c : cases) {
        both(TouchPhase::Began, 100, 300, 200, 300);
        calls.clear();
        both(TouchPhase::Moved, c.x1, c.y1, c.x2, c.y2);
        ASSERT_EQ(heard(), (std::vector<std::string>{"pinch:changed"})) << c.name;
        EXPECT_NEAR(calls[0].dScale, c.dScale, 1e-12) << c.name;
        EXPECT_NEAR(calls[0].dx, c.dx, 1e-12) << c.name;
        EXPECT_NEAR(calls[0].dy, c.dy, 1e-12) << c.name;
        both(TouchPhase::Ended, c.x1, c.y1, c.x2, c.y2);
    }
}

TEST_F(PinchGestureRecognizerTest, TheStartReportsNoChangeAndTheLocalCentre)
{
    // 400 x 400 from (50, 20), drawn at four times its size.
    target->setScale(4);
    target->setX(50);
    target->setY(20);
    GestureEvent* seen = nullptr;
    platform::display::Point local;
    auto pinch = std::make_shared<Gesture>("pinch");
    pinch->onChanged([&](GestureEvent& e) {
        seen = &e;
        local = e.localLocation;
    });
    GestureManager::removeAll(target.get());
    GestureManager::add(target, GestureVars().onPinch(pinch).vars());
    touch(1, TouchPhase::Began, 100, 300);
    EXPECT_EQ(seen, nullptr); // one touch is no pinch
    touch(2, TouchPhase::Began, 200, 300);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->dScale, 1);
    EXPECT_EQ(seen->dx, 0);
    EXPECT_EQ(local, (platform::display::Point{25, 70}));
}

TEST_F(PinchGestureRecognizerTest, TouchesOnOnePointGiveNoInfiniteScale)
{
    both(TouchPhase::Began, 300, 300, 300, 300);
    calls.clear();
    both(TouchPhase::Moved, 250, 300, 350, 300);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].dScale, 1);
    calls.clear();
    both(TouchPhase::Moved, 200, 300, 400, 300);
    EXPECT_EQ(calls[0].dScale, 2);
}

TEST_F(PinchGestureRecognizerTest, LiftingAFingerEndsThePinch)
{
    both(TouchPhase::Began, 100, 300, 200, 300);
    calls.clear();
    touch(2, TouchPhase::Ended, 200, 300);
    touch(1, TouchPhase::Moved, 120, 300);
    EXPECT_TRUE(calls.empty());
    // A new second finger starts a new pinch.
    touch(2, TouchPhase::Began, 220, 300);
    EXPECT_EQ(heard(), (std::vector<std::string>{"pinch:changed", "pinch:recognized", "pinch:changed"}));
}
