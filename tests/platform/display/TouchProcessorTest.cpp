/*
 * Feeds touches into a stage and checks which objects hear about them, in which order and with
 * what data. Input is queued on the stage's touch processor and delivered when the stage advances,
 * so a test must advance a frame before it looks at results. The fixture puts a button inside a
 * panel and a rotated quad beside them, and listeners on all of these and the stage write every
 * touch they hear into one shared list. Time comes from a manual clock that the tests move by
 * hand.
 */
#include "platform/display/TouchProcessor.hpp"

#include "DisplayTestSupport.hpp"
#include "platform/core/Clock.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TouchEvent.hpp"

#include <gtest/gtest.h>

#include <numbers>

using namespace platform::display;

namespace {

// One touch as one listener heard it; an event that bubbles through three objects leaves three of
// these.
struct Heard {
    std::string listener;
    std::string target;
    TouchPhase phase;
    int id;
};

} // namespace

class Touches : public display_test::StageTest {
protected:
    void SetUp() override
    {
        // Installed before the stage is set up, so nothing in the set-up reads another clock.
        platform::installClock(&clock);
        StageTest::SetUp();
        panel = stage->addChild(std::make_shared<Sprite>());
        panel->setName("panel");
        button = panel->addChild(std::make_shared<Quad>(100, 50));
        button->setName("button");
        // Turned a quarter turn about its centre at (300, 300): covers x 275..325, y 250..350.
        turned = stage->addChild(std::make_shared<Quad>(100, 50));
        turned->setName("turned");
        // Half of 100 x 50, so the quad turns about its centre and x and y place that centre.
        turned->setPivotX(50);
        turned->setPivotY(25);
        turned->setX(300);
        turned->setY(300);
        turned->setRotation(std::numbers::pi / 2);
        for (DisplayObject* o :
             {static_cast<DisplayObject*>(panel.get()), static_cast<DisplayObject*>(button.get()),
              static_cast<DisplayObject*>(turned.get()), static_cast<DisplayObject*>(stage.get())})
            o->addEventListener(TouchEvent::TOUCH, [this, o](platform::Event& e) {
                // Only touches that concern o are listed, so an object's entries leave out fingers
                // that are elsewhere.
                auto& te = static_cast<TouchEvent&>(e);
                for (const auto& t : te.getTouches(o)) {
                    // The target may be null, in which case it is recorded as "none".
                    auto target = t->target();
                    heard.push_back({o == stage.get() ? "stage" : o->name(),
                                     target ? (target == stage ? "stage" : target->name()) : "none",
                                     t->phase(), t->id()});
                }
            });
    }
    // Undoes SetUp in reverse: the stage goes first, while the clock is still installed.
    void TearDown() override
    {
        StageTest::TearDown();
        platform::installClock(nullptr);
    }

    void touch(int id, TouchPhase phase, double x, double y)
    {
        stage->touchProcessor().enqueue(id, phase, x, y);
        // Delivers what was queued. This advances the stage but not the manual clock, which moves
        // only through clock.advance.
        stage->advanceTime(1.0 / 30);
    }

    std::vector<std::string> listeners() const
    {
        std::vector<std::string> out;
        // Gives entries such as "panel:button:began": listener, target, phase.
        for (const auto& h : heard)
            out.push_back(h.listener + ":" + h.target + ":" + std::string(touchPhaseName(h.phase)));
        return out;
    }

    platform::ManualClock clock;
    std::shared_ptr<Sprite> panel;
    std::shared_ptr<Quad> button;
    std::shared_ptr<Quad> turned;
    std::vector<Heard> heard;
};

TEST_F(Touches, ATouchBubblesFromItsTargetToTheStage)
{
    touch(0, TouchPhase::Began, 10, 10);
    EXPECT_EQ(listeners(),
              (std::vector<std::string>{"button:button:began", "panel:button:began", "stage:button:began"}));
}

TEST_F(Touches, HitTestingFollowsRotationAndPivot)
{
    // Seen from the centre this is (-20, 40). Turned back a quarter it becomes (40, 20), which
    // lies within the quad's half size of 50 by 25.
    touch(0, TouchPhase::Began, 280, 340); // inside the turned shape, outside its unturned box
    touch(0, TouchPhase::Ended, 280, 340);
    // From the centre (40, 0) turns back to (0, -40), and 40 is more than the half height of 25.
    touch(1, TouchPhase::Began, 340, 300); // inside the unturned box, outside the shape
    ASSERT_EQ(heard.size(), 5u);           // the turned quad and the stage, twice; then the stage alone
    EXPECT_EQ(heard[0].target, "turned");
    EXPECT_EQ(heard.back().target, "stage");
}

TEST_F(Touches, MovesKeepTheirTargetUntilTheEnd)
{
    touch(0, TouchPhase::Began, 10, 10);
    touch(0, TouchPhase::Moved, 500, 500); // far off the button
    touch(0, TouchPhase::Ended, 600, 500);
    // Keeps just the button's own entries, since the panel and the stage log the same touches.
    heard.erase(
        std::remove_if(heard.begin(), heard.end(), [](const Heard& h) { return h.listener != "button"; }),
        heard.end());
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[1].phase, TouchPhase::Moved);
    EXPECT_EQ(heard[2].phase, TouchPhase::Ended);
    EXPECT_EQ(heard[2].target, "button");
    // A touch is dropped from the current list once its end has been delivered.
    EXPECT_TRUE(stage->touchProcessor().currentTouches().empty());
}

TEST_F(Touches, AnUntouchableContainerBlocksItsChildren)
{
    // The button itself stays touchable, but the search does not go into the panel, so the touch
    // falls through to the stage.
    panel->setTouchable(false);
    touch(0, TouchPhase::Began, 10, 10);
    EXPECT_EQ(listeners(), (std::vector<std::string>{"stage:stage:began"}));
}

TEST_F(Touches, TheGlobalLockDeliversNothing)
{
    stage->setTouchable(false);
    touch(0, TouchPhase::Began, 10, 10);
    touch(0, TouchPhase::Ended, 10, 10);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(stage->touchProcessor().currentTouches().empty());
    // Touch id 0 is used again after unlocking, so the lock must leave nothing behind that would
    // hold it back.
    stage->setTouchable(true);
    touch(0, TouchPhase::Began, 10, 10);
    EXPECT_FALSE(heard.empty());
}

TEST_F(Touches, TwoFingersAndTheirPhases)
{
    // Queued directly, because touch() would advance a frame after each finger and they would not
    // arrive together.
    stage->touchProcessor().enqueue(1, TouchPhase::Began, 10, 10);
    stage->touchProcessor().enqueue(2, TouchPhase::Began, 300, 300);
    // A step of zero seconds still delivers the queue.
    stage->advanceTime(0);
    ASSERT_EQ(stage->touchProcessor().currentTouches().size(), 2u);
    heard.clear();
    // Only the second finger moves: the first is stationary in the same event.
    std::vector<TouchPhase> buttonSees;
    // The phase pushed here is just a marker; the test looks only at whether the list stays empty.
    button->addEventListener(TouchEvent::TOUCH,
                             [&](platform::Event&) { buttonSees.push_back(TouchPhase::Hover); });
    turned->addEventListener(TouchEvent::TOUCH, [&](platform::Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        // On failure this leaves the lambda, not the test, which keeps the lookups below from
        // running on missing touches.
        ASSERT_EQ(te.touches().size(), 2u);
        EXPECT_EQ(te.getTouch(nullptr, std::nullopt, 1), nullptr); // no object: nothing touches it
        EXPECT_EQ(te.getTouch(button.get(), TouchPhase::Stationary)->id(), 1);
        EXPECT_EQ(te.getTouch(turned.get(), TouchPhase::Moved)->id(), 2);
    });
    touch(2, TouchPhase::Moved, 301, 301);
    EXPECT_TRUE(buttonSees.empty()); // the stationary finger's target is not told
}

TEST_F(Touches, TwoInputsOfOneIdInAFrameAreDeliveredInTurn)
{
    // Both inputs wait in the queue for one frame. Keeping only the latest would lose the press,
    // and the button would see an end without a beginning.
    stage->touchProcessor().enqueue(0, TouchPhase::Began, 10, 10);
    stage->touchProcessor().enqueue(0, TouchPhase::Ended, 10, 10);
    stage->advanceTime(0);
    heard.erase(
        std::remove_if(heard.begin(), heard.end(), [](const Heard& h) { return h.listener != "button"; }),
        heard.end());
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].phase, TouchPhase::Began);
    EXPECT_EQ(heard[1].phase, TouchPhase::Ended);
}

TEST_F(Touches, QuickTapsNearEachOtherCountUp)
{
    std::vector<int> counts;
    button->addEventListener(TouchEvent::TOUCH, [&](platform::Event& e) {
        // Asking for Began yields null on the Ended events, so each tap is counted once.
        if (auto t = static_cast<TouchEvent&>(e).getTouch(button.get(), TouchPhase::Began))
            counts.push_back(t->tapCount());
    });
    touch(0, TouchPhase::Began, 10, 10);
    touch(0, TouchPhase::Ended, 10, 10);
    clock.advance(0.1);
    touch(0, TouchPhase::Began, 15, 12);
    touch(0, TouchPhase::Ended, 15, 12);
    // The third tap lands exactly where the second did, so the wait of 0.5 s alone sets the count
    // back to 1. The earlier gap of 0.1 s, with a shift of about 5 points, still counted as a
    // double tap.
    clock.advance(0.5);
    touch(0, TouchPhase::Began, 15, 12);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
}

TEST_F(Touches, PositionsTimestampsAndLocalLocations)
{
    clock.advance(2);
    std::shared_ptr<Touch> seen;
    button->addEventListener(TouchEvent::TOUCH, [&](platform::Event& e) {
        seen = static_cast<TouchEvent&>(e).getTouch(button.get());
    });
    // Moves the button along with its panel, so local x is global x minus 5. The press at (10, 10)
    // still hits it.
    panel->setX(5);
    touch(0, TouchPhase::Began, 10, 10);
    touch(0, TouchPhase::Moved, 20, 15);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->previousGlobalX(), 10);
    EXPECT_EQ(seen->globalX(), 20);
    // The clock's reading; the two stage frames add nothing to it.
    EXPECT_DOUBLE_EQ(seen->timestamp(), 2);
    // 20 - 5 = 15 across; y is not shifted.
    EXPECT_EQ(seen->getLocation(button.get()), (Point{15, 15}));
    // From (10, 10) to (20, 15); the panel's offset cancels out of a difference.
    EXPECT_EQ(seen->getMovement(button.get()), (Point{10, 5}));
}

TEST_F(Touches, HoverFollowsThePointerAndTellsTheObjectItLeft)
{
    touch(0, TouchPhase::Hover, 10, 10);
    touch(0, TouchPhase::Hover, 300, 300);
    const auto all = listeners();
    EXPECT_NE(std::find(all.begin(), all.end(), "button:button:hover"), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), "turned:turned:hover"), all.end());
    // The button heard the second hover too, though the touch is no longer over it.
    int buttonEvents = 0;
    // Added after two hovers, so it counts just the third, in which the pointer returns from the
    // turned quad to the button.
    button->addEventListener(TouchEvent::TOUCH, [&](platform::Event&) { ++buttonEvents; });
    touch(0, TouchPhase::Hover, 20, 20);
    EXPECT_EQ(buttonEvents, 1);
}

TEST_F(Touches, ATargetThatLeftTheStageHearsNothingMore)
{
    touch(0, TouchPhase::Began, 10, 10);
    // Takes the button off the stage too, while it is still the target of touch 0.
    panel->removeFromParent();
    heard.clear();
    touch(0, TouchPhase::Ended, 10, 10);
    // Not even the stage hears the end: the touch is not handed to whatever now lies under the
    // finger.
    EXPECT_TRUE(heard.empty());
}
