/*
 * Moves a scroller's knob in two ways, by update() and by simulated touches, and compares the
 * knob's place with the ratios raised. makeScroller() builds the display, keeps the knob and
 * collects the data of SCROLL events in order. A drag raises an event while update() stays silent,
 * so the collected list tells the two apart. The last test covers displays that lack the named
 * parts or have a track of no length.
 */
#include "views/components/uis/UIScroller.hpp"

#include "vantel/events/EventBasic.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"

#include "game/views/components/WidgetFixture.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::UIScroller;

class UIScrollerTest : public WidgetFixture {
protected:
    // A scroller at (100, 200): a 400 x 20 track from its origin and a 20 x 20 knob, or a
    // 20 x 400 track when vertical.
    std::unique_ptr<UIScroller> makeScroller(const char* direction = UIScroller::HORIZONTAL)
    {
        // The offset from the stage's origin makes stage and local positions differ: stage x 300
        // is 200 on the track.
        auto holder = addSprite(100, 200);
        const bool vertical = std::string(direction) == UIScroller::VERTICAL;
        auto track = std::make_shared<platform::display::Quad>(vertical ? 20 : 400, vertical ? 400 : 20);
        // The scroller finds its track and knob by these names while it is constructed, so both
        // must be named and added first.
        track->setName("sJauge");
        holder->addChild(track);
        knob = std::make_shared<platform::display::Quad>(20, 20);
        knob->setName("sCursor");
        holder->addChild(knob);
        auto scroller = std::make_unique<UIScroller>(holder, direction);
        scroller->addEventListener(
            UIScroller::SCROLL, platform::EventListener([this](platform::Event& event) {
                // The event must carry a double. Any other type makes the cast throw, so the test
                // fails.
                ratios.push_back(
                    std::any_cast<double>(dynamic_cast<bramble::vantel::EventBasic&>(event).data()));
            }));
        return scroller;
    }

    std::shared_ptr<platform::display::Quad> knob;
    std::vector<double> ratios;
};

TEST_F(UIScrollerTest, UpdatePlacesTheKnobWithinTheTrackSilently)
{
    auto scroller = makeScroller();
    struct Case {
        double ratio;
        double x;
    };
    // The ratio is held within 0 to 1 and multiplied by the length of 400: 1.7 counts as 1 and
    // gives 400, 0.25 gives 100. The knob's own width is not subtracted, so at 1 its origin is on
    // the track's end.
    for (const Case& c : {Case{1.7, 400}, Case{-0.2, 0}, Case{0.25, 100}, Case{1, 400}}) {
        scroller->update(c.ratio);
        EXPECT_DOUBLE_EQ(knob->x(), c.x) << c.ratio;
    }
    EXPECT_TRUE(ratios.empty());
}

TEST_F(UIScrollerTest, DraggingBringsTheKnobUnderTheFingerWithinTheTrack)
{
    auto scroller = makeScroller();
    // Stage 300 would be ratio 0.5 if the press alone placed the knob.
    press(300, 210);
    EXPECT_TRUE(ratios.empty()) << "a touch that does not move changes nothing";
    EXPECT_DOUBLE_EQ(knob->x(), 0);

    struct Case {
        double stageX;
        double knobX;
        double ratio;
    };
    // The knob is at the stage x less the holder's 100, held within 0 to 400, and the ratio is
    // that over 400. Stage 1500 stops at 400, 20 stops at 0, and 400 gives 300 and 0.75. The
    // repeated 200 checks that an unchanged ratio is still raised.
    const std::vector<Case> cases{
        {200, 100, 0.25}, {200, 100, 0.25}, {1500, 400, 1}, {20, 0, 0}, {400, 300, 0.75}};
    for (const Case& c : cases) {
        // The y of 900 is far below the track: a drag goes on once the finger has left the
        // scroller, and only the x counts.
        moveTo(c.stageX, 900);
        EXPECT_DOUBLE_EQ(knob->x(), c.knobX) << c.stageX;
    }
    release(400, 900);
    ASSERT_EQ(ratios.size(), cases.size()) << "every move raises, even with the ratio unchanged";
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_DOUBLE_EQ(ratios[i], cases[i].ratio) << i;

    // No momentum: once the finger is lifted, the knob stays.
    runtime.advance(1);
    EXPECT_DOUBLE_EQ(knob->x(), 300);
    EXPECT_EQ(ratios.size(), cases.size());
}

TEST_F(UIScrollerTest, AVerticalScrollerFollowsTheFingerDownTheTrack)
{
    auto scroller = makeScroller(UIScroller::VERTICAL);
    press(110, 210);
    // Stage y 500 less the holder's 200 is 300 of 400, hence the ratio 0.75 below.
    moveTo(110, 500);
    EXPECT_DOUBLE_EQ(knob->y(), 300);
    EXPECT_DOUBLE_EQ(knob->x(), 0);
    scroller->update(0.5);
    EXPECT_DOUBLE_EQ(knob->y(), 200);
    // Still one event, from the drag; the update to 0.5 moved the knob without adding any.
    ASSERT_EQ(ratios.size(), 1u);
    EXPECT_DOUBLE_EQ(ratios[0], 0.75);
}

TEST_F(UIScrollerTest, ADisplayWithoutTrackOrKnobWarnsAndIgnoresDrags)
{
    auto holder = addSprite(0, 0);
    // This child has neither of the expected names, so it is not taken as a track, though it gives
    // the touches below something to land on.
    holder->addChild(std::make_shared<platform::display::Quad>(300, 40));
    UIScroller scroller(holder);
    EXPECT_EQ(scroller.track(), nullptr);
    EXPECT_EQ(scroller.knob(), nullptr);
    // One missing track and one missing knob make two warnings.
    EXPECT_EQ(log->count("w:Warning : UIScroller"), 2u);
    press(10, 10);
    moveTo(100, 10);
    scroller.update(0.5);
    scroller.destroy();
    // Destroying twice must be harmless, even when no part was found.
    scroller.destroy();

    // A track of no length reports its start, never a ratio that is not a number.
    auto flat = addSprite(0, 400);
    // With a width of 0, dividing the position by the length would be 0 over 0. The expected
    // answer is a single event with ratio 0 and a knob that stays put.
    auto track = std::make_shared<platform::display::Quad>(0, 20);
    track->setName("sJauge");
    flat->addChild(track);
    auto cursor = std::make_shared<platform::display::Quad>(20, 20);
    cursor->setName("sCursor");
    flat->addChild(cursor);
    UIScroller empty(flat);
    std::vector<double> heard;
    empty.addEventListener(
        UIScroller::SCROLL, platform::EventListener([&](platform::Event& event) {
            heard.push_back(std::any_cast<double>(dynamic_cast<bramble::vantel::EventBasic&>(event).data()));
        }));
    press(10, 410);
    moveTo(60, 410);
    EXPECT_EQ(heard, std::vector<double>{0});
    EXPECT_DOUBLE_EQ(cursor->x(), 0);
}

} // namespace
} // namespace widget_test
