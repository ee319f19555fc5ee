#include "gestures/gestures/DoubleTapGestureRecognizer.hpp"

#include "../GestureFixture.hpp"

#include <gtest/gtest.h>

using namespace bramble;
using gestures_test::GestureFixture;

class DoubleTapGestureRecognizerTest : public GestureFixture {
protected:
    void SetUp() override
    {
        GestureFixture::SetUp();
        placeTarget(0, 0, 800, 600);
        GestureManager::add(target, GestureVars().onDoubleTap(described("doubleTap")).vars());
    }
};

TEST_F(DoubleTapGestureRecognizerTest, TwoReleasesCloseInTimeAndPlace)
{
    struct Case {
        double gapMs;
        double dx;
        double dy;
        bool expected;
    };
    const std::vector<Case> cases = {
        {250, 30, 0, true},  {299, 0, 0, true},   {300, 0, 0, false},
        {350, 0, 0, false},  {250, 79, 79, true}, {250, -79, 0, true},
        {250, 80, 0, false}, {250, 0, 90, false}, {250, -90, 0, false},
    };
    for (const Case& c : cases) {
        calls.clear();
        tapAt(300, 300);
        clock.advanceMs(c.gapMs);
        tapAt(300 + c.dx, 300 + c.dy);
        EXPECT_EQ(!calls.empty(), c.expected) << c.gapMs << " ms, " << c.dx << ", " << c.dy << " apart";
        // Let any count run out before the next case.
        waitMs(1000);
    }
}

TEST_F(DoubleTapGestureRecognizerTest, ALateSecondReleaseStartsANewCount)
{
    tapAt(300, 300);
    waitMs(350);
    tapAt(300, 300); // the timer failed the first at 300 ms
    EXPECT_TRUE(calls.empty());
    waitMs(200);
    tapAt(300, 300);
    EXPECT_EQ(recognized(), (std::vector<std::string>{"doubleTap"}));
}
