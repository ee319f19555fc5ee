#include "gestures/gestures/SwipeGestureRecognizer.hpp"

#include "../GestureFixture.hpp"

#include <gtest/gtest.h>

using namespace bramble;
using gestures_test::GestureFixture;

namespace {

struct Step {
    double dx;
    double dy;
    double afterMs; // since the previous move (or the touch's start)
};

} // namespace

class SwipeGestureRecognizerTest : public GestureFixture {
protected:
    void SetUp() override
    {
        GestureFixture::SetUp();
        placeTarget(0, 0, 800, 600);
        GestureManager::add(target, GestureVars().onSwipe(described("swipe")).vars());
    }
};

TEST_F(SwipeGestureRecognizerTest, TheLastStepDecides)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"(8, 0)", {{8, 0, 30}}, true},
        {"(-6, 0)", {{-6, 0, 30}}, true},
        {"(5, 0) is not more than 5", {{5, 0, 30}}, false},
        {"a long move, then a short last step", {{40, 0, 30}, {3, 0, 30}}, false},
        {"(0, 8), 50 ms after the move before", {{0, 3, 30}, {0, 8, 50}}, true},
        {"(0, -8), 99 ms after", {{0, -3, 30}, {0, -8, 99}}, true},
        {"(0, 8), 101 ms after", {{0, 3, 30}, {0, 8, 101}}, false},
        {"(0, 8), 150 ms after", {{0, 3, 30}, {0, 8, 150}}, false},
        {"(0, 8) as the only move", {{0, 8, 30}}, false},
        {"no move", {}, false},
    };
    for (const Case& c : cases) {
        calls.clear();
        double x = 400;
        double y = 300;
        begin(x, y);
        for (const Step& s : c.steps) {
            clock.advanceMs(s.afterMs);
            x += s.dx;
            y += s.dy;
            move(x, y);
        }
        end(x, y);
        EXPECT_EQ(!calls.empty(), c.expected) << c.name;
        if (!calls.empty()) {
            EXPECT_EQ(calls[0].dx, c.steps.back().dx) << c.name;
            EXPECT_EQ(calls[0].dy, c.steps.back().dy) << c.name;
            // The first move's interval counts from time 0.
            if (c.steps.size() > 1) {
                EXPECT_NEAR(calls[0].interval, c.steps.back().afterMs / 1000, 1e-9) << c.name;
            }
        }
    }
}
