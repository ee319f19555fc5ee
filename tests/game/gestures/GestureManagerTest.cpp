/*
 * Runs touch sequences against a GestureManager and checks which callbacks it makes and in what
 * order. Touches from the fixture reach the manager through the target's touch events; it walks a
 * linked list of recognisers, the last added at the head, and without simultaneous recognition the
 * first winner ends the walk. Some verdicts come from timers instead, so tests move the manual
 * clock to the exact millisecond. A gesture may also wait for another type to fail. The later
 * tests check that managers are released with their target, even from inside a callback.
 */
#include "gestures/GestureManager.hpp"

#include "GestureFixture.hpp"
#include "gestures/core/PropGesture.hpp"
#include "gestures/data/SwipeGesture.hpp"
#include "gestures/gestures/GestureRecognizerPlugin.hpp"
#include "gestures/utils/GestureConfigKey.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TouchEvent.hpp"

#include <gtest/gtest.h>

using namespace bramble;
using gestures_test::GestureFixture;
using platform::display::TouchPhase;

namespace {

// Recognisers of our own, registered through activate(): they count how often they are asked
// and answer what the test tells them.
struct Script {
    int asked = 0;
    bool answer = false;
};
// Globals, because a reference template argument needs an object with static storage, and because
// the manager makes the recognisers itself, leaving the test no other handle on them.
Script gOneTouch;
Script gTwoTouch;

// Each Script gives a class of its own, so the one-touch and two-touch recognisers count
// separately. The name passed to the base is the key under which a description must be given in
// the vars.
template <Script& S, int Touches, bool Continuous> class ScriptedRecognizer : public GestureRecognizerPlugin {
public:
    ScriptedRecognizer()
        : GestureRecognizerPlugin(Touches == 1 ? "scriptedOne" : "scriptedTwo", 0, false, Continuous, Touches)
    {
    }
    // The touches are ignored: the test is about who gets asked, not about what they see.
    bool checkGesture(const TouchList&) override
    {
        ++S.asked;
        return S.answer;
    }
};
using ScriptedOne = ScriptedRecognizer<gOneTouch, 1, false>;
using ScriptedTwo = ScriptedRecognizer<gTwoTouch, 2, false>;

} // namespace

class GestureManagerTest : public GestureFixture {
protected:
    // The plugin table and the scripts are shared by the whole process, so what one test registers
    // or counts has to be undone before the next. Tests that registered nothing run the same
    // lines.
    void TearDown() override
    {
        GestureManager::gesturePlugins().erase("scriptedOne");
        GestureManager::gesturePlugins().erase("scriptedTwo");
        gOneTouch = {};
        gTwoTouch = {};
        GestureFixture::TearDown();
    }

    // The result may be dropped: the manager stays alive for as long as it is registered for the
    // target. Tests keep the pointer when they need to look inside or dispose of it.
    std::shared_ptr<GestureManager> manage(const GestureVars& vars, bool allowSimultaneous = false)
    {
        return GestureManager::add(target, vars.vars(), allowSimultaneous);
    }
};

TEST_F(GestureManagerTest, ASwipeCallsBackOnceWithTheManagerAndTheLastStep)
{
    auto manager = manage(GestureVars().onSwipe(std::make_shared<SwipeGesture>(record("swipe"))));
    begin(150, 150);
    move(160, 152);
    move(168, 152);
    end(168, 152);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].state, "recognized");
    EXPECT_EQ(calls[0].gm, manager.get());
    // The last step, 168 - 160, and not the 18 covered since the touch began.
    EXPECT_EQ(calls[0].dx, 8);
    EXPECT_EQ(manager->startGlobalX(), 150);
    EXPECT_EQ(manager->startGlobalY(), 150);
    EXPECT_EQ(manager->getTouch()->phase(), TouchPhase::Ended);
}

TEST_F(GestureManagerTest, ATapWaitsForTheDoubleTapToFail)
{
    auto tap = described("tap");
    // This is a new description, not the one handed to onDoubleTap() below, so the dependency is
    // matched by gesture type and not by object.
    tap->requireGestureRecognizerToFail(described("doubleTap"));
    manage(GestureVars().onTap(tap).onDoubleTap(described("doubleTap")));

    tapAt(150, 150);
    // At 299 ms a second tap could still come; at 300 the double tap fails and the waiting tap is
    // let through.
    waitMs(299);
    EXPECT_TRUE(calls.empty());
    waitMs(1);
    EXPECT_EQ(recognized(), (std::vector<std::string>{"tap"}));

    // Two taps close in time and place are a double tap, and the tap never comes.
    calls.clear();
    // Puts the earlier tap too far back to count as the first half of the double tap that follows.
    waitMs(1000);
    tapAt(150, 150);
    // 200 ms is inside the 300 ms window, and the second tap lands 20 and 10 units away.
    waitMs(200);
    tapAt(170, 160);
    // Long enough for a tap that was wrongly kept waiting to show up.
    waitMs(1000);
    EXPECT_EQ(recognized(), (std::vector<std::string>{"doubleTap"}));
}

TEST_F(GestureManagerTest, AHoldSwallowsTheReleaseThatFollows)
{
    manage(GestureVars().onHold(described("hold")).onTap(described("tap")));
    begin(150, 150);
    // The hold is due at 1000 ms, so one millisecond less must give nothing.
    waitMs(999);
    EXPECT_TRUE(calls.empty());
    waitMs(1);
    EXPECT_EQ(recognized(), (std::vector<std::string>{"hold"}));
    // Nothing moved, so this release would count as a tap had the hold not won already.
    end(150, 150);
    EXPECT_EQ(recognized(), (std::vector<std::string>{"hold"}));
    // The next touch is judged afresh.
    tapAt(150, 150);
    EXPECT_EQ(recognized(), (std::vector<std::string>{"hold", "tap"}));
}

TEST_F(GestureManagerTest, APanInProgressOwnsTheTouchesUntilItEnds)
{
    auto pan = described("pan");
    // All the callbacks record under one name, so only the state tells them apart in heard(). The
    // recognised one was set by described().
    pan->onBegan(record("pan")).onChanged(record("pan")).onEnded(record("pan"));
    manage(GestureVars().onPan(pan).onTap(described("tap")));
    begin(150, 150);
    move(152, 150);
    move(155, 151);
    end(155, 151);
    // The pan is announced as begun before it is recognised, and no tap appears for the release
    // although a tap recogniser is in the list.
    EXPECT_EQ(heard(), (std::vector<std::string>{"pan:began", "pan:recognized", "pan:changed", "pan:changed",
                                                 "pan:changed", "pan:ended"}));
    // Once over, a tap is a tap again.
    calls.clear();
    tapAt(150, 150);
    EXPECT_EQ(recognized(), (std::vector<std::string>{"tap"}));
}

TEST_F(GestureManagerTest, OnlyRecognisersForEnoughTouchesAreAsked)
{
    // activate() takes factories, not objects, so that each manager can make recognisers of its
    // own. It has to run before manage(), which looks the names up.
    GestureRecognizerPlugin::activate(
        {[] { return std::make_unique<ScriptedOne>(); }, [] { return std::make_unique<ScriptedTwo>(); }});
    manage(GestureVars()
               .prop("scriptedOne", described("scriptedOne"))
               .prop("scriptedTwo", described("scriptedTwo")));

    // Both scripts answer false, so no winner cuts the walk short. A recogniser is asked as long
    // as no more fingers are down than it is made for, so one finger reaches both.
    touch(1, TouchPhase::Began, 120, 120);
    EXPECT_EQ(gOneTouch.asked, 1);
    EXPECT_EQ(gTwoTouch.asked, 1);
    touch(2, TouchPhase::Began, 180, 180);
    touch(2, TouchPhase::Moved, 185, 180);
    EXPECT_EQ(gOneTouch.asked, 1); // not while two fingers are down
    // One from the first finger, then one each for the second finger's start and its move.
    EXPECT_EQ(gTwoTouch.asked, 3);
    touch(2, TouchPhase::Ended, 185, 180);
    touch(1, TouchPhase::Ended, 120, 120);
    // The two releases together ask the one-touch recogniser just once more.
    EXPECT_EQ(gOneTouch.asked, 2);
}

TEST_F(GestureManagerTest, OnlyTheTouchesOverTheTargetCount)
{
    manage(GestureVars().onTap(described("tap")));
    // A finger elsewhere on the stage does not make the tap a two-finger touch.
    touch(1, TouchPhase::Began, 600, 500);
    tapAt(150, 150);
    EXPECT_EQ(recognized(), (std::vector<std::string>{"tap"}));
}

TEST_F(GestureManagerTest, ARecogniserThatShouldNotReceiveTheTouchIsSkipped)
{
    struct Case {
        bool tapReceives;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{true, {"tap"}}, Case{false, {"swipe"}}}) {
        calls.clear();
        auto tap = described("tap");
        // The lambda reads the row by reference, which holds because the manager is disposed
        // before the loop moves on.
        tap->gestureRecognizerShouldReceiveTouch([&] { return c.tapReceives; });
        // The tap is asked first (the last key heads the list) and ends the walk when it wins.
        auto manager = manage(GestureVars().onSwipe(described("swipe")).onTap(tap));
        begin(150, 150);
        // Ten units along one axis suits the tap and the swipe alike, so the order of the list and
        // the refusal decide between them.
        move(160, 150);
        end(160, 150);
        EXPECT_EQ(recognized(), c.expected) << "tap receives " << c.tapReceives;
        // The target is shared by the rows; a manager left on it would answer the next row's
        // touches as well.
        manager->dispose();
    }
}

TEST_F(GestureManagerTest, SimultaneousRecognitionLetsEveryWinnerCallBack)
{
    struct Case {
        bool simultaneous;
        std::vector<std::string> expected;
    };
    // The same touches for both rows. Without the flag the head of the list wins alone; with it
    // the walk goes on and the callbacks come in list order, tap before swipe.
    for (const Case& c : {Case{false, {"tap"}}, Case{true, {"tap", "swipe"}}}) {
        calls.clear();
        auto manager =
            manage(GestureVars().onSwipe(described("swipe")).onTap(described("tap")), c.simultaneous);
        begin(150, 150);
        move(160, 150);
        end(160, 150);
        EXPECT_EQ(recognized(), c.expected) << "simultaneous " << c.simultaneous;
        // Otherwise this manager would add its own calls to the next row.
        manager->dispose();
    }
}

TEST_F(GestureManagerTest, TheContinuousWinnerMovesToTheHead)
{
    auto manager = manage(GestureVars().onPan(described("pan")).onTap(described("tap")));
    // The tap was given last and so starts at the head; the check makes sure the pan really has to
    // move.
    ASSERT_EQ(manager->firstG()->t->gestureType(), "tap");
    begin(150, 150);
    move(155, 150);
    EXPECT_EQ(manager->firstG()->t->gestureType(), "pan");
    EXPECT_TRUE(manager->firstG()->r);
    EXPECT_EQ(manager->firstG()->_next->t->gestureType(), "tap");
    // Moving a node has to mend the links both ways, or a later removal would cut the list.
    EXPECT_EQ(manager->firstG()->_next->_prev, manager->firstG());
    end(155, 150);
    EXPECT_FALSE(manager->firstG()->r);
}

TEST_F(GestureManagerTest, AHoldTimerLeavesTheTouchesToAGestureInProgress)
{
    // The two fingers below are at 300 and 400, outside the usual 100 x 100 target, so it is made
    // to fill the stage.
    placeTarget(0, 0, 800, 600);
    // The pinch has no callback, so anything recorded could come only from the hold.
    manage(GestureVars().onHold(described("hold")).onPinch(std::make_shared<Gesture>("pinch")));
    touch(1, TouchPhase::Began, 300, 300);
    touch(2, TouchPhase::Began, 400, 300); // the pinch wins and heads the list
    // Well past the 1000 ms at which the hold would be due. Its timer must find the pinch in
    // progress and stay silent.
    waitMs(1500);
    EXPECT_TRUE(calls.empty());
}

TEST_F(GestureManagerTest, AGestureWaitingOnAHold)
{
    auto tap = described("tap");
    tap->requireGestureRecognizerToFail(described("hold"));
    manage(GestureVars().onTap(tap).onHold(described("hold")));
    // A touch that moves fails the hold and the tap goes through.
    begin(150, 150);
    // One unit is enough to fail the hold while still being near enough for a tap.
    move(151, 150);
    end(151, 150);
    EXPECT_EQ(recognized(), (std::vector<std::string>{"tap"}));
    // Released without moving: the hold has not failed (it fails only by moving), so the tap waits.
    calls.clear();
    tapAt(150, 150);
    EXPECT_TRUE(calls.empty());
    // Held: the hold wins, the waiting tap is dropped and the release is swallowed.
    begin(150, 150);
    // The hold's verdict comes from the timer in this frame, before the release is sent.
    waitMs(1000);
    end(150, 150);
    EXPECT_EQ(recognized(), (std::vector<std::string>{"hold"}));
    // The tap that waited goes through once the hold fails.
    calls.clear();
    // Leaves a tap waiting, as above, since nothing has moved.
    tapAt(150, 150);
    begin(150, 150);
    // Moving fails the hold and frees the earlier tap. This second touch is still down, so the one
    // call recorded belongs to the first.
    move(152, 150);
    EXPECT_EQ(recognized(), (std::vector<std::string>{"tap"}));
}

TEST_F(GestureManagerTest, ADependencyOnATypeWithoutARecogniserIsIgnored)
{
    auto tap = described("tap");
    tap->requireGestureRecognizerToFail(described("doubleTap"));
    manage(GestureVars().onTap(tap));
    // No time passes after the release, so the tap came at once and did not wait for a double tap
    // that this manager cannot recognise.
    tapAt(150, 150);
    EXPECT_EQ(recognized(), (std::vector<std::string>{"tap"}));
}

// The touch callback is independent of any verdict: it runs once per touch event, after the
// recognisers have been asked.
TEST_F(GestureManagerTest, OnTouchHearsEveryTouchEventAfterTheWalk)
{
    std::vector<std::string> order;
    auto tap = std::make_shared<Gesture>("tap");
    tap->onRecognized([&](GestureEvent&) { order.push_back("tap"); });
    std::vector<std::size_t> counts;
    manage(GestureVars().onTap(tap).onTouch([&](const TouchList& touches) {
        counts.push_back(touches.size());
        order.push_back("onTouch");
    }));
    begin(150, 150);
    // Outside the target, yet still heard: a touch stays with the object it began on.
    move(300, 300); // far off: no tap
    end(300, 300);
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 1, 1}));
    order.clear();
    tapAt(150, 150);
    // The first entry is for the start of the touch; at the release the tap is reported before the
    // touch callback.
    EXPECT_EQ(order, (std::vector<std::string>{"onTouch", "tap", "onTouch"}));
}

TEST_F(GestureManagerTest, RemovingAType)
{
    auto manager = manage(GestureVars().onSwipe(described("swipe")));
    // The result tells whether there was something to remove, hence true here and false the second
    // time.
    EXPECT_TRUE(manager->remove("swipe"));
    EXPECT_EQ(manager->firstG(), nullptr);
    EXPECT_FALSE(manager->remove("swipe"));
    begin(150, 150);
    move(160, 150);
    end(160, 150);
    EXPECT_TRUE(calls.empty());
}

TEST_F(GestureManagerTest, RemovingTheHeadOrAMiddleNodeKeepsTheRestLinked)
{
    auto manager =
        manage(GestureVars().onSwipe(described("swipe")).onHold(described("hold")).onTap(described("tap")));
    // From the head the list is tap, hold, swipe, so this takes out the middle node and the next
    // call the head.
    EXPECT_TRUE(manager->remove("hold"));
    EXPECT_TRUE(manager->remove("tap"));
    ASSERT_NE(manager->firstG(), nullptr);
    EXPECT_EQ(manager->firstG()->t->gestureType(), "swipe");
    // The last node left must point nowhere, neither to the old head nor to the removed middle.
    EXPECT_EQ(manager->firstG()->_prev, nullptr);
    EXPECT_EQ(manager->firstG()->_next, nullptr);
    // The removed hold's timer no longer reports.
    begin(150, 150);
    // Runs past the 1000 ms mark with the finger down, where a hold still listening would call
    // back.
    waitMs(1500);
    EXPECT_TRUE(calls.empty());
}

TEST_F(GestureManagerTest, AddingVarsPutsTheirRecognisersAtTheHead)
{
    auto manager = manage(GestureVars().onSwipe(described("swipe")));
    // The member add() extends an existing manager, unlike the static one, which makes a new
    // manager for a target.
    manager->add(GestureVars().onTap(described("tap")).vars());
    EXPECT_EQ(manager->firstG()->t->gestureType(), "tap");
    manager->add(GestureVars().onHold(described("hold")).vars(), true); // replacing adds nothing
    EXPECT_EQ(manager->firstG()->t->gestureType(), "tap");
    tapAt(150, 150);
    EXPECT_EQ(recognized(), (std::vector<std::string>{"tap"}));
}

TEST_F(GestureManagerTest, KeysThatAreNoGestureMakeNoRecogniser)
{
    VarsObject vars;
    vars.set("tap", true);               // not a description
    vars.set("wave", described("wave")); // no such recogniser
    vars.set("dispatchEvent", true);     // read by nobody
    auto manager = GestureManager::add(target, vars);
    // A manager is still returned, but its list is empty. Keys it cannot use are passed over
    // without an exception.
    EXPECT_EQ(manager->firstG(), nullptr);
    tapAt(150, 150);
    EXPECT_TRUE(calls.empty());
}

TEST_F(GestureManagerTest, ANullTargetIsAProgrammingError)
{
    EXPECT_THROW(GestureManager::add(nullptr), std::invalid_argument);
}

// The release of a target's managers (mended: they used to stay for the whole run).
using GestureManagerRelease = GestureManagerTest;

// Only weak pointers are kept, so the registration for the target is what holds the managers, and
// expired() shows that nothing else still owns them.
TEST_F(GestureManagerRelease, LeavingTheStageReleasesTheManagersAndTheirListeners)
{
    std::weak_ptr<GestureManager> first = manage(GestureVars().onTap(described("tap")));
    std::weak_ptr<GestureManager> second = manage(GestureVars().onHold(described("hold")));
    EXPECT_EQ(GestureManager::managersOf(target.get()), 2u);
    EXPECT_TRUE(target->hasEventListener(platform::display::TouchEvent::TOUCH));
    begin(150, 150); // the hold's timer is running

    target->removeFromParent();
    EXPECT_EQ(GestureManager::managersOf(target.get()), 0u);
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(second.expired());
    EXPECT_FALSE(target->hasEventListener(platform::display::TouchEvent::TOUCH));
    // The manager listens for the removal as well as for touches, and both listeners have to go.
    EXPECT_FALSE(target->hasEventListener(platform::display::DisplayObject::REMOVED_FROM_STAGE));
    // The hold started above would have been due at 1000 ms.
    waitMs(2000);
    EXPECT_TRUE(calls.empty());
}

TEST_F(GestureManagerRelease, AParentLeavingTheStageReleasesItsChildrensManagers)
{
    auto screen = std::make_shared<platform::display::Sprite>();
    stage->addChild(screen);
    // The target changes parent before the manager is made, so that this move cannot affect it.
    screen->addChild(target);
    std::weak_ptr<GestureManager> manager = manage(GestureVars().onTap(described("tap")));
    screen->removeFromParent(true);
    EXPECT_TRUE(manager.expired());

    // Only the target's own leaving counts, not a child's.
    auto holder = std::make_shared<platform::display::Sprite>();
    stage->addChild(holder);
    auto child = std::make_shared<platform::display::Quad>(10, 10);
    holder->addChild(child);
    // Held by a shared pointer, so expired() would tell nothing; disposed() is asked instead.
    auto kept = GestureManager::add(holder, GestureVars().onTap(described("tap")).vars());
    // A child goes while the holder itself stays on the stage, so the manager must be kept.
    child->removeFromParent();
    EXPECT_FALSE(kept->disposed());
    holder->removeFromParent();
    EXPECT_TRUE(kept->disposed());
}

TEST_F(GestureManagerRelease, ACallbackThatTearsTheTargetDownEndsTheEvent)
{
    auto tap = std::make_shared<Gesture>("tap");
    // Releases the manager in the middle of its own walk over the recognisers. It must last until
    // the handler returns, and must stop there instead of going on to the touch callback.
    tap->onRecognized([this](GestureEvent&) { target->removeFromParent(true); });
    int touchesHeard = 0;
    std::weak_ptr<GestureManager> manager =
        manage(GestureVars().onTap(tap).onTouch([&](const TouchList&) { ++touchesHeard; }));
    tapAt(150, 150);
    EXPECT_EQ(touchesHeard, 1); // the began; the release's onTouch never comes
    EXPECT_TRUE(manager.expired());
}

TEST_F(GestureManagerRelease, ATimerVerdictThatTearsTheTargetDownIsSafe)
{
    auto hold = std::make_shared<Gesture>("hold");
    // Here the manager is released from its timer's callback and not from a touch event, which is
    // another path that must outlast its own release.
    hold->onRecognized([this](GestureEvent&) { target->removeFromParent(true); });
    std::weak_ptr<GestureManager> manager = manage(GestureVars().onHold(hold));
    begin(150, 150);
    waitMs(1000);
    EXPECT_TRUE(manager.expired());
    // Runs on after the release, so a timer left behind would get its chance to fire.
    waitMs(1000);
}

TEST_F(GestureManagerRelease, DisposeAndRemoveAllRelease)
{
    auto manager = manage(GestureVars().onTap(described("tap")));
    manager->dispose();
    // The local pointer keeps the object alive, so it can still be asked; disposing took it out of
    // the target's registration, which is why the count is 0.
    EXPECT_TRUE(manager->disposed());
    EXPECT_EQ(GestureManager::managersOf(target.get()), 0u);
    tapAt(150, 150);
    EXPECT_TRUE(calls.empty());

    std::weak_ptr<GestureManager> a = manage(GestureVars().onTap(described("tap")));
    std::weak_ptr<GestureManager> b = manage(GestureVars().onSwipe(described("swipe")));
    // Both go at once while the target stays on the stage, so leaving the stage is not what
    // releases them.
    GestureManager::removeAll(target.get());
    EXPECT_TRUE(a.expired());
    EXPECT_TRUE(b.expired());
}

TEST_F(GestureManagerRelease, AManagerOutlivingItsTargetStaysQuiet)
{
    auto gone = std::make_shared<platform::display::Quad>(10, 10);
    // Built directly and not through add(), with a target that was never on a stage, so no removal
    // event can dispose of it.
    auto manager = std::make_shared<GestureManager>(gone, GestureVars().onTap(described("tap")).vars());
    gone.reset();
    // The manager does not own its target: dropping the last outside pointer destroys the target,
    // and the manager then reports null.
    EXPECT_EQ(manager->target(), nullptr);
    // Disposing must cope with having no target left to take listeners from.
    manager->dispose();
}
