#include "gestures/data/Gesture.hpp"

#include "gestures/data/SwipeGesture.hpp"
#include "gestures/events/GestureEvent.hpp"
#include "gestures/utils/GestureConfigKey.hpp"

#include <gtest/gtest.h>

using namespace bramble;

TEST(GestureTest, PropSetsAMemberByNameAndNullClearsIt)
{
    Gesture g;
    int called = 0;
    auto other = std::make_shared<Gesture>("doubleTap");
    g.prop("type", std::string("tap"))
        .prop("ended", GestureCallback([&](GestureEvent&) { ++called; }))
        .prop("requireGestureToFail", other)
        .prop("config", GestureConfig{{GestureConfigKey::POINT_MODE, true}});
    EXPECT_EQ(g.type, "tap");
    ASSERT_TRUE(g.ended);
    GestureEvent e(GestureEvent::GESTURE);
    g.ended(e);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(g.requireGestureToFail, other);
    EXPECT_EQ(g.config.size(), 1u);

    g.prop("ended", nullptr)
        .prop("requireGestureToFail", nullptr)
        .prop("type", nullptr)
        .prop("config", nullptr);
    EXPECT_FALSE(g.ended);
    EXPECT_EQ(g.requireGestureToFail, nullptr);
    EXPECT_EQ(g.type, "");
    EXPECT_TRUE(g.config.empty());
}

TEST(GestureTest, PropIgnoresUnknownNamesAndValuesOfTheWrongKind)
{
    Gesture g("tap");
    g.prop("colour", std::string("red")).prop("type", GestureCallback([](GestureEvent&) {}));
    g.prop("recognized", std::string("not a function"));
    EXPECT_EQ(g.type, "tap");
    EXPECT_FALSE(g.recognized);
}

TEST(GestureTest, SettingsKeepNullAndThePredicateHasItsOwnKey)
{
    Gesture g;
    g.setConfig(GestureConfigKey::MAX_DIST, nullptr);
    ASSERT_EQ(g.config.count(GestureConfigKey::MAX_DIST), 1u);
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(g.config.at(GestureConfigKey::MAX_DIST)));

    g.gestureRecognizerShouldReceiveTouch([] { return false; });
    auto& predicate = std::get<std::function<bool()>>(g.config.at(GestureConfigKey::SHOULD_RECEIVE_TOUCH));
    EXPECT_FALSE(predicate());
    g.gestureRecognizerShouldReceiveTouch(nullptr);
    EXPECT_EQ(g.config.count(GestureConfigKey::SHOULD_RECEIVE_TOUCH), 0u);
}

TEST(GestureTest, ASwipeGestureIsASwipeWithItsCallback)
{
    SwipeGesture swipe([](GestureEvent&) {});
    EXPECT_EQ(swipe.type, "swipe");
    EXPECT_TRUE(swipe.recognized);
}
