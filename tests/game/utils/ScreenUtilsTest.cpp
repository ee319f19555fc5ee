/*
 * Plays the pop and unpop animations of a ground object on a simulated stage and checks position,
 * scale, opacity and visibility at chosen moments. Time moves only through runtime.advance, so
 * every expected value follows from the delay and the 0.5 second tween. The later tests cover what
 * happens when an animation is refused, replaced or cut off by the object leaving the stage.
 */
#include "utils/ScreenUtils.hpp"

#include "game/utils/tween/StageFixture.hpp"
#include "platform/display/Transitions.hpp"

#include <gtest/gtest.h>

namespace {

using bramble::ScreenUtils;
using platform::display::Transitions;

class ScreenUtilsTest : public utils_test::StageFixture {
protected:
    // A sprite standing at height 100.
    std::shared_ptr<platform::display::Sprite> standing(bool visible)
    {
        auto sprite = addSprite();
        sprite->setY(100);
        sprite->setVisible(visible);
        return sprite;
    }
};

TEST_F(ScreenUtilsTest, PopRisesFromBelowGrowingAndFadingIn)
{
    auto sprite = standing(false);
    int called = 0;
    ScreenUtils::popGroundObject(sprite, 0.2, [&] { ++called; });
    // The starting pose is set at once, before the delay has passed: visible, lowered, half size
    // and fully transparent.
    EXPECT_TRUE(sprite->visible());
    EXPECT_DOUBLE_EQ(sprite->y(), 120) << "a plain 20 units down";
    EXPECT_DOUBLE_EQ(sprite->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(sprite->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(sprite->alpha(), 0);

    runtime.advance(0.2);
    EXPECT_DOUBLE_EQ(sprite->y(), 120) << "waits for its delay";
    // 0.3 of the 0.5 seconds gives a progress of 0.6. The easing is already above 1 there, so the
    // sprite has risen more than 20 units and stands above its final height.
    runtime.advance(0.3);
    EXPECT_NEAR(sprite->y(), 120 - 20 * Transitions::easeOutBack(0.6), 1e-6) << "eased out back";
    EXPECT_LT(sprite->y(), 100) << "overshooting its height on the way";
    EXPECT_EQ(called, 0);
    // 0.2 + 0.3 + 0.25 is 0.75 seconds, just past the end at 0.7, so the callback has run exactly
    // once.
    runtime.advance(0.25);
    EXPECT_NEAR(sprite->y(), 100, 1e-9);
    EXPECT_NEAR(sprite->scaleX(), 1, 1e-9);
    EXPECT_NEAR(sprite->scaleY(), 1, 1e-9);
    EXPECT_NEAR(sprite->alpha(), 1, 1e-9);
    EXPECT_EQ(called, 1);
}

TEST_F(ScreenUtilsTest, UnpopSinksThenHidesTheObjectAtItsHeight)
{
    auto sprite = standing(true);
    ScreenUtils::unpopGroundObject(sprite, 0.1);
    EXPECT_DOUBLE_EQ(sprite->y(), 100) << "nothing moves before the delay";
    runtime.advance(0.1 + 0.3);
    EXPECT_NEAR(sprite->y(), 100 + 20 * Transitions::easeOutBack(0.6), 1e-6);
    EXPECT_TRUE(sprite->visible());
    runtime.advance(0.25);
    // The ending hides the sprite and restores height and scale, but not opacity; a later pop
    // starts from opacity 0 anyway.
    EXPECT_FALSE(sprite->visible());
    EXPECT_NEAR(sprite->y(), 100, 1e-9) << "back at its height";
    EXPECT_DOUBLE_EQ(sprite->scaleX(), 1);
    EXPECT_DOUBLE_EQ(sprite->scaleY(), 1);
    EXPECT_NEAR(sprite->alpha(), 0, 1e-9) << "its opacity stays 0";
}

TEST_F(ScreenUtilsTest, UnpopOfAnInvisibleObjectStartsNoTween)
{
    auto sprite = standing(false);
    ScreenUtils::unpopGroundObject(sprite);
    EXPECT_FALSE(juggler().containsTweens(sprite.get()));
    EXPECT_DOUBLE_EQ(sprite->y(), 100);
    EXPECT_DOUBLE_EQ(sprite->alpha(), 1);
}

TEST_F(ScreenUtilsTest, APopReplacesARunningUnpop)
{
    auto sprite = standing(true);
    ScreenUtils::unpopGroundObject(sprite);
    ScreenUtils::popGroundObject(sprite);
    // One second outlasts both animations. Had the unpop stayed in the juggler, its ending would
    // have hidden the sprite.
    runtime.advance(1);
    EXPECT_EQ(juggler().size(), 0u);
    EXPECT_TRUE(sprite->visible()) << "the unpop's ending never ran";
    EXPECT_NEAR(sprite->y(), 100, 1e-9);
    EXPECT_NEAR(sprite->alpha(), 1, 1e-9);
}

TEST_F(ScreenUtilsTest, AnObjectThatLeavesDuringItsUnpopIsLeftAlone)
{
    auto sprite = standing(true);
    ScreenUtils::unpopGroundObject(sprite);
    // 0.2 seconds is before the unpop's end, so the ending that hides the sprite is still to come
    // when it is removed.
    runtime.advance(0.2);
    sprite->removeFromParent();
    runtime.advance(1);
    EXPECT_TRUE(sprite->visible()) << "its tween ended with it leaving the stage";
    EXPECT_EQ(juggler().size(), 0u);
}

} // namespace
