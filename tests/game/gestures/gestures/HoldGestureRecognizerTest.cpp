#include "gestures/gestures/HoldGestureRecognizer.hpp"

#include "../GestureFixture.hpp"
#include "gestures/utils/GestureConfigKey.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace bramble;
using gestures_test::GestureFixture;

class HoldGestureRecognizerTest : public GestureFixture {};

TEST_F(HoldGestureRecognizerTest, HeldStillForTheThreshold)
{
    struct Case {
        std::optional<double> threshold;
        std::optional<double> moveAtMs;
        double heldMs;
        bool expected;
    };
    const std::vector<Case> cases = {
        {{}, {}, 999, false},     {{}, {}, 1000, true},   {{}, 500.0, 1500, false}, {2000.0, {}, 1999, false},
        {2000.0, {}, 2000, true}, {-5.0, {}, 1000, true}, {NAN, {}, 1000, true},
    };
    for (const Case& c : cases) {
        calls.clear();
        auto hold = described("hold");
        if (c.threshold)
            hold->setConfig(GestureConfigKey::TIME_THRESHOLD, *c.threshold);
        auto manager = GestureManager::add(target, GestureVars().onHold(hold).vars());
        begin(150, 150);
        double held = 0;
        if (c.moveAtMs) {
            waitMs(*c.moveAtMs);
            move(151, 150);
            held = *c.moveAtMs;
        }
        waitMs(c.heldMs - held);
        EXPECT_EQ(recognized().size(), c.expected ? 1u : 0u)
            << "threshold " << c.threshold.value_or(-1) << ", held " << c.heldMs;
        end(151, 150);
        waitMs(3000);
        EXPECT_EQ(recognized().size(), c.expected ? 1u : 0u) << "reported once";
        manager->dispose();
    }
}

TEST_F(HoldGestureRecognizerTest, AReleaseBeforeTheThresholdStopsTheTimer)
{
    GestureManager::add(target, GestureVars().onHold(described("hold")).vars());
    begin(150, 150);
    waitMs(500);
    end(150, 150);
    waitMs(1000);
    EXPECT_TRUE(calls.empty());
}
