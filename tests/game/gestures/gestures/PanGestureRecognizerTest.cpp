#include "gestures/gestures/PanGestureRecognizer.hpp"

#include "../GestureFixture.hpp"

#include <gtest/gtest.h>

using namespace bramble;
using gestures_test::GestureFixture;

class PanGestureRecognizerTest : public GestureFixture {};

TEST_F(PanGestureRecognizerTest, BeganRecognisedChangedThenChangedAndEnded)
{
    auto pan = described("pan");
    pan->onBegan(record("pan")).onChanged(record("pan")).onEnded(record("pan"));
    GestureManager::add(target, GestureVars().onPan(pan).vars());
    begin(150, 150);
    EXPECT_TRUE(calls.empty());
    move(153, 154);
    move(160, 150);
    end(161, 151);
    std::vector<std::string> seen;
    for (const auto& c : calls)
        seen.push_back(c.state + "(" + std::to_string(int(c.dx)) + "," + std::to_string(int(c.dy)) + ")");
    EXPECT_EQ(seen, (std::vector<std::string>{"began(0,0)", "recognized(0,0)", "changed(3,4)",
                                              "changed(7,-4)", "changed(1,1)", "ended(1,1)"}));
}

TEST_F(PanGestureRecognizerTest, WithoutABeganCallbackThePanStillRuns)
{
    auto pan = described("pan");
    pan->onChanged(record("pan"));
    GestureManager::add(target, GestureVars().onPan(pan).vars());
    begin(150, 150);
    move(155, 150);
    end(155, 150);
    EXPECT_EQ(heard(), (std::vector<std::string>{"pan:recognized", "pan:changed", "pan:changed"}));
}
