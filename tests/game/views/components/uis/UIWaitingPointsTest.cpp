/*
 * Checks the row of bouncing dots: where they stand, when they jump, and that nothing keeps
 * running after destroy(). The bounce is sampled frame by frame from each dot's y and vertical
 * scale, since the widget reports no event here. The stage's juggler holds the running animations,
 * so its size shows whether they have ended.
 */
#include "views/components/uis/UIWaitingPoints.hpp"

#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"

#include "game/views/components/WidgetFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace widget_test {
namespace {

using bramble::UIWaitingPoints;

class UIWaitingPointsTest : public WidgetFixture {};

TEST_F(UIWaitingPointsTest, TheDotsStandOnTheirBaselineSpacedAroundTheMiddle)
{
    // The dot is 48 wide at XHD (radius 24).
    const double w = 48;
    struct Case {
        int count;
        std::vector<double> xs;
    };
    // The spacing is 1.64 widths, 78.72 units, and the dot at index count / 2, rounded down,
    // stands at 0. Three dots are symmetric; with four, two stand on the left and one on the
    // right.
    for (const Case& c :
         {Case{3, {-1.64 * w, 0, 1.64 * w}}, Case{4, {-3.28 * w, -1.64 * w, 0, 1.64 * w}}, Case{1, {0}}}) {
        SCOPED_TRACE(c.count);
        UIWaitingPoints dots(addSprite(), c.count, 0);
        ASSERT_EQ(dots.points().size(), c.xs.size());
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            const auto& dot = dots.points()[i];
            EXPECT_NEAR(dot->x(), c.xs[i], 1e-9) << i;
            EXPECT_DOUBLE_EQ(dot->width(), w);
            auto circle = std::dynamic_pointer_cast<platform::display::Image>(dot->getChildAt(0));
            ASSERT_NE(circle, nullptr);
            // With the circle standing on the dot's origin, a vertical squash flattens it towards
            // the ground and does not lift it off.
            EXPECT_DOUBLE_EQ(circle->y() + circle->height(), 0) << "the circle's bottom is on the origin";
        }
        dots.destroy();
    }
}

TEST_F(UIWaitingPointsTest, EachDotBouncesEveryOneAndAHalfSecondsTwoTenthsAfterTheOneBefore)
{
    UIWaitingPoints dots(addSprite(), 3);
    const double frame = 1.0 / 30;
    // When each dot reaches the top of its jump, and its lowest squash on the way.
    std::vector<std::vector<double>> tops(3);
    std::vector<double> lowest(3, 1);
    // 120 frames make 4 s, enough for each dot to jump at least twice.
    for (int f = 1; f <= 30 * 4; ++f) {
        runtime.advance(frame);
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& dot = dots.points()[i];
            lowest[i] = std::min(lowest[i], dot->scaleY());
            // Up is negative. A dot stays above -14 for several frames, so a new top counts only
            // when more than 0.5 s have passed since the last one.
            if (dot->y() < -14 && (tops[i].empty() || f * frame - tops[i].back() > 0.5))
                tops[i].push_back(f * frame);
        }
    }
    // About 0.083 s, because a top is noted on whole frames and at the threshold, not at the exact
    // peak.
    const double tolerance = 2.5 * frame;
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(tops[i].size(), 2u);
        // Expected first tops are at 0.4, 0.6 and 0.8 s.
        EXPECT_NEAR(tops[i][0], 0.2 * i + 0.4, tolerance);
        EXPECT_NEAR(tops[i][1] - tops[i][0], 1.5, tolerance);
        EXPECT_NEAR(lowest[i], 0.36, 0.02);
    }
}

TEST_F(UIWaitingPointsTest, DestroyingTheWidgetEndsTheAnimation)
{
    auto holder = addSprite();
    UIWaitingPoints dots(holder, 3);
    EXPECT_GT(stage->juggler().size(), 0u);
    // Keeps a hold on the dot, so its parent can still be asked for after the widget has let go of
    // it.
    auto first = dots.points().front();
    dots.destroy();
    EXPECT_EQ(stage->juggler().size(), 0u);
    EXPECT_EQ(first->parent(), nullptr);
    // Runs time on after destroy(), so a leftover animation would get its chance to act.
    runtime.advance(2);

    // A content that holds no children cannot take dots: a warning, no dots.
    UIWaitingPoints none(std::make_shared<platform::display::Quad>(4, 4));
    EXPECT_TRUE(none.points().empty());
    EXPECT_GT(log->count("w:Warning : UIWaitingPoints"), 0u);
}

} // namespace
} // namespace widget_test
