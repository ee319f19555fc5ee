#include "gestures/data/GestureVars.hpp"

#include "gestures/data/Gesture.hpp"

#include <gtest/gtest.h>

using namespace bramble;

namespace {

std::vector<std::string> keysOf(const VarsObject& vars)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : vars.entries())
        keys.push_back(key);
    return keys;
}

} // namespace

TEST(GestureVarsTest, EachSetterStoresUnderItsKeyInOrder)
{
    auto g = std::make_shared<Gesture>();
    GestureVars vars;
    vars.onTap(g)
        .onDoubleTap(g)
        .onHold(g)
        .onSwipe(g)
        .onPan(g)
        .onPinch(g)
        .onRotation(g)
        .onTouch([](const TouchList&) {})
        .dispatchEvent(false)
        .onTrigger([](GestureEvent&) {});
    EXPECT_EQ(keysOf(vars.vars()),
              (std::vector<std::string>{"tap", "doubleTap", "hold", "swipe", "pan", "pinch", "rotate",
                                        "onTouch", "dispatchEvent", "onTrigger"}));
    // Setting a key again keeps its place.
    vars.onTap(std::make_shared<Gesture>("tap"));
    EXPECT_EQ(keysOf(vars.vars()).front(), "tap");
    EXPECT_EQ(vars.vars().gesture("tap")->type, "tap");
}

TEST(GestureVarsTest, ANullValueRemovesTheKey)
{
    GestureVars vars;
    vars.onSwipe(std::make_shared<Gesture>()).onTouch([](const TouchList&) {}).prop("x", true);
    vars.onSwipe(nullptr).onTouch(nullptr).prop("x", nullptr);
    EXPECT_TRUE(vars.vars().empty());
}

TEST(GestureVarsTest, ConstructionCopiesTheGivenKeys)
{
    VarsObject given;
    given.set("pan", std::make_shared<Gesture>("pan"));
    GestureVars vars(given);
    vars.onTap(std::make_shared<Gesture>("tap"));
    EXPECT_EQ(keysOf(vars.vars()), (std::vector<std::string>{"pan", "tap"}));
    EXPECT_EQ(given.size(), 1u);
}
