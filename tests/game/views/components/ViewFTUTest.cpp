/*
 * Runs the tutorial overlay on a real screen stack and checks how it walks through a chapter's
 * actions: dialogs, lifted buttons and requests handed to others. A test builds a chapter from the
 * small helpers, puts it in the model with `build`, then shows screens, taps and moves the clock.
 * The listeners set up by the fixture stand in for the commands: they answer focus requests
 * through `Garage` and write the other requests into `heard`. `FTUStates`, the settings override
 * and the counters of `Garage` are static, so they are reset around each test.
 */
#include "views/components/ViewFTU.hpp"

#include "controllers/commands/build/CmdBuildViewFTU.hpp"
#include "controllers/commands/build/datas/DataBuilderFTU.hpp"
#include "controllers/events/EventFTU.hpp"
#include "models/FTUStates.hpp"
#include "models/ModelFTU.hpp"
#include "models/vos/ftu/VOActionFTU.hpp"
#include "models/vos/ftu/VOFTU.hpp"
#include "tracking/TrackerManager.hpp"
#include "views/components/IFocusView.hpp"
#include "views/components/ftu/UIArrowFTU.hpp"
#include "views/components/ftu/UIBubbleFTU.hpp"
#include "views/components/ftu/UIDialogFTU.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/mediators/MediatorFTU.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/storage/Settings.hpp"

#include "game/views/components/ShellScreensFixture.hpp"
#include "game/views/components/ftu/FTUWidgetsFixture.hpp"
#include "support/RecordingTracker.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace shell_test {
namespace {

using bramble::EventFTU;
using bramble::EventUI;
using bramble::FTUStates;
using bramble::VOActionFTU;
using bramble::VOFTU;
using bramble::ViewClass;
using bramble::ViewFTU;

// Named arrays are used because a string literal cannot be a template argument; each name gives
// its own `TestView` type.
inline constexpr char kHome[] = "ViewHome";
inline constexpr char kRaceResult[] = "ViewRaceResult";
inline constexpr char kHeader[] = "ViewHeader";
inline constexpr char kUnlock[] = "ViewUnlockSponsor";
using Home = screen_test::TestView<kHome>;
using RaceResult = screen_test::TestView<kRaceResult>;
using Header = screen_test::TestView<kHeader>;
using UnlockSponsor = screen_test::TestView<kUnlock>;

// The garage as far as the tutorial sees it: one button, "buy", 200 x 80 at (100, 200) of a
// screen that stands at (40, 30).
class Garage : public bramble::BasicView, public bramble::IFocusView {
public:
    // Static, as the stack creates the screen itself: a test can set or read these without holding
    // an instance. Both are put back in `SetUp`.
    static inline int clicks = 0;
    // Whether the screen hands its button out.
    static inline bool handsOut = true;

    Garage() { setName("ViewGarage"); }
    static ViewClass viewClass() { return ViewClass::of<Garage>("ViewGarage"); }

    void registerView() override
    {
        BasicView::registerView();
        setX(40);
        setY(30);
        // The button is a sprite that wraps the quad, so the overlay can take the sprite out of
        // the screen and put it back. The screen keeps its own pointer, so the sprite lives on and
        // can be reached while it has another parent.
        holder = std::make_shared<platform::display::Sprite>();
        holder->addChild(std::make_shared<platform::display::Quad>(200, 80, 0x00FF00));
        holder->setX(100);
        holder->setY(200);
        addChild(holder);
        button = std::make_shared<bramble::UIButton>(holder);
        clicked = button->listen(bramble::UIButton::CLICKED, [](platform::Event&) { ++clicks; });
    }
    void remove() override
    {
        // The listener goes before the button it listens to. The check covers a screen that is
        // removed without a button.
        clicked.reset();
        if (button)
            button->destroy();
        button.reset();
        BasicView::remove();
    }
    std::shared_ptr<bramble::IFocusButton> getFocusButton(const std::string& id) override
    {
        // Null stands for "not available", for an unknown id as well as for a screen told to hold
        // its button back.
        return handsOut && id == "buy" ? button : nullptr;
    }

    std::shared_ptr<platform::display::Sprite> holder;
    std::shared_ptr<bramble::UIButton> button;
    platform::ListenerHandle clicked;
};

// The tracking id equals the action's id, and the tests see it as 30000 plus that number: action 1
// is tracked as 30001. A `next` of -1 is for an action with no follower.
std::shared_ptr<VOActionFTU> act(int id, const std::string& type, const std::string& onView, double delay = 0,
                                 int next = -1)
{
    auto made = std::make_shared<VOActionFTU>();
    made->setId(id);
    made->setTrackId(id);
    made->setType(type);
    made->setOnView(onView);
    made->setDelay(delay);
    made->setNextActionId(next);
    return made;
}

// A dialog action; `key` is the text's key, which `speech()` later reads back from the bubble.
std::shared_ptr<VOActionFTU> say(int id, const std::string& onView, const std::string& key, double delay = 0,
                                 int next = -1)
{
    auto made = act(id, "dialog", onView, delay, next);
    made->setPersoId("farmer");
    made->setDialogId(key);
    return made;
}

// Fits `Garage`: "ViewGarage" is its class name and "buy" the one id it answers to. `type` chooses
// between "focus" and "focusCondition", which differ in what happens after the press.
std::shared_ptr<VOActionFTU> focus(int id, const std::string& type, int next = -1)
{
    auto made = act(id, type, "ViewGarage", 0, next);
    made->setButtonView("ViewGarage");
    made->setButtonId("buy");
    made->setButtonDirection("top");
    return made;
}

// The list may be empty; such a chapter has no current action and makes the overlay hide.
std::shared_ptr<VOFTU> chapter(int id, std::vector<std::shared_ptr<VOActionFTU>> actions)
{
    auto made = std::make_shared<VOFTU>();
    made->setId(id);
    made->setActions(std::move(actions));
    return made;
}

// The stack with the overlay and its mediator wired as the game wires them, a few screens, the
// tutorial model, and the tutorial's requests answered or heard: the focus request is answered
// as the focus command does, the others are heard as "type chapter/action FTU=flag".
class ViewFTUTest : public ShellScreensFixture {
protected:
    void SetUp() override
    {
        ShellScreensFixture::SetUp();
        ftu_test::registerFTUAtlas();
        testing_support::RecordingTracker::install(tracker);
        FTUStates::reset();
        Garage::clicks = 0;
        Garage::handsOut = true;
        // Fixes the wait for a missing button at 2 seconds, on which the time steps of the
        // missing-button tests are based.
        platform::storage::Settings::overrideForTest("tutorial.focusWaitSeconds", "2");
        context->mediatorMap().mapView<ViewFTU, bramble::MediatorFTU, bramble::IView>();
        ViewClass::define(ViewFTU::viewClass());
        mapScreen<Home>();
        mapScreen<RaceResult>();
        mapScreen<Header>();
        mapScreen<UnlockSponsor>();
        mapScreen<Garage>();
        for (const ViewClass& clazz : {Home::viewClass(), RaceResult::viewClass(), Header::viewClass(),
                                       UnlockSponsor::viewClass(), Garage::viewClass()})
            ViewClass::define(clazz);
        // As a singleton, the model that `build` fills is the same one the build command reads.
        context->injector().mapSingleton<bramble::ModelFTU>();
        context->commandMap().mapEvent<bramble::CmdBuildViewFTU, EventUI>(EventUI::CMD_BUILD_FTU);

        auto bus = context->eventDispatcher();
        bus->addEventListener(EventFTU::CMD_FOCUS, [this](platform::Event& event) {
            auto& request = static_cast<EventFTU&>(event);
            // Counted before any check, so a request that finds no button counts too; the
            // missing-button tests rely on that.
            ++focusAsks;
            auto ftu = request.ftu();
            auto action = ftu ? ftu->getCurrentAction() : nullptr;
            if (!action)
                return;
            // The second argument picks where to look: among the pop-ups when the action names
            // one, otherwise among the screens.
            auto screen = std::dynamic_pointer_cast<bramble::IFocusView>(
                stack()->findView(ViewClass(action->buttonView()), !action->onPopup().empty()));
            auto button = screen ? screen->getFocusButton(action->buttonId()) : nullptr;
            // Without a button no reply is sent, and the overlay's own wait decides what happens
            // next.
            if (!button)
                return;
            // The button is stored in the action and the action in the chapter before the reply
            // goes out, because the event carries just the chapter.
            action->setFocusButton(button);
            ftu->updateAction(action);
            EventFTU focused(EventFTU::FOCUSED, nullptr, ftu);
            context->dispatch(focused);
        });
        for (const char* type : {EventFTU::CMD_FAKE_RACE, EventFTU::CMD_REDIRECT, EventFTU::CMD_SAVE})
            bus->addEventListener(type, [this](platform::Event& event) {
                auto& request = static_cast<EventFTU&>(event);
                auto ftu = request.ftu();
                auto action = ftu ? ftu->getCurrentAction() : nullptr;
                // The flag is written down as it stands when the request arrives, which shows
                // whether it was cleared before or after sending. A save of action 2 in chapter 5
                // reads "EventFTU.CMD_SAVE 5/2 FTU=false".
                heard.push_back(request.type() + " " + (ftu ? std::to_string(ftu->id()) : "none") + "/" +
                                (action ? std::to_string(action->id()) : "none") +
                                " FTU=" + (FTUStates::FTU ? "true" : "false"));
            });
    }
    void TearDown() override
    {
        // The fixture's own hold on the overlay is dropped first, so it does not outlive the stack
        // that the base tears down last.
        overlay.reset();
        FTUStates::reset();
        bramble::TrackerManager::reset();
        platform::storage::Settings::clearTestOverrides();
        ShellScreensFixture::TearDown();
    }

    // The overlay as its build shows it, with that chapter; settled, its touch lock is over.
    void build(std::shared_ptr<VOFTU> ftu, bool settle = true)
    {
        // The model must have its chapter before the request, since the command reads it while
        // building. Settling takes 1.1 seconds, just over the one second for which touch is
        // locked; a test that taps right away needs it.
        auto model = context->injector().getInstance<bramble::ModelFTU>();
        model->setFtus({std::move(ftu)});
        request(EventUI::CMD_BUILD_FTU, "ViewFTU");
        overlay = live<ViewFTU>();
        ASSERT_NE(overlay, nullptr);
        if (settle)
            runtime.advance(1.1);
    }
    void showScreen(const ViewClass& clazz, const std::string& layer = "screen") { show(clazz, layer); }
    // Hands the overlay a chapter as a command does when it has finished its part. Null is allowed
    // and stands for no chapter.
    void updated(std::shared_ptr<VOFTU> ftu)
    {
        EventFTU event(EventFTU::UPDATED, nullptr, std::move(ftu));
        context->dispatch(event);
    }

    bool shieldUp() const { return overlay->shield()->visible(); }
    bool dialogShown() const { return overlay->dialog()->shown(); }
    // Gives the current action's id, or -1 when there is no chapter or no action left in it.
    int cursor() const
    {
        auto action = overlay->ftu() ? overlay->ftu()->getCurrentAction() : nullptr;
        return action ? action->id() : -1;
    }
    // Translations are cleared in the set-up, so the bubble shows the text's key itself.
    std::string speech() const { return overlay->dialog()->bubble()->text()->text(); }
    std::shared_ptr<Garage> garage() const { return live<Garage>(); }
    void tapMiddle() { tap(400, 300); }

    std::shared_ptr<testing_support::RecordingTracker> tracker =
        std::make_shared<testing_support::RecordingTracker>();
    std::shared_ptr<ViewFTU> overlay;
    std::vector<std::string> heard;
    int focusAsks = 0;
};

TEST_F(ViewFTUTest, AtTheFirstStartTheOverlayWaitsForHomeAndItsFirstDialogComesHalfASecondLater)
{
    auto first = chapter(0, {say(0, "ViewHome", "FTU_WELCOME_FARMER_HELLO", 0.5, 1),
                             say(1, "ViewHome", "FTU_WELCOME_FARMER_LUGGAGES", 0, 2)});
    // Not settled, so that the touch lock can be seen while it lasts.
    build(first, false);
    EXPECT_EQ(childrenOf("high"), Names{"ViewFTU"});
    EXPECT_EQ(overlay->ftu(), first) << "the model's own chapter, not a copy";
    EXPECT_FALSE(stage->touchable()) << "touch locked for the build";
    EXPECT_FALSE(shieldUp());
    EXPECT_EQ(overlay->shield()->alpha(), 0);
    EXPECT_TRUE(tracker->ids().empty());

    showScreen(Header::viewClass(), "hud");
    EXPECT_FALSE(shieldUp()) << "the header starts nothing";
    showScreen(Home::viewClass());
    EXPECT_TRUE(shieldUp());
    EXPECT_TRUE(FTUStates::FTU);
    // The action is tracked when it starts, before its delay of 0.5 has passed and its dialog is
    // up.
    EXPECT_EQ(tracker->ids(), std::vector<int>{30000});
    EXPECT_FALSE(dialogShown());
    // 0.4 seconds is still short of the delay of 0.5; the next 0.1 reaches it.
    runtime.advance(0.4);
    EXPECT_FALSE(dialogShown());
    runtime.advance(0.1);
    EXPECT_TRUE(dialogShown());
    EXPECT_DOUBLE_EQ(overlay->shield()->alpha(), ViewFTU::DIALOG_ALPHA);
    // The three steps add up to 0.4 + 0.1 + 0.6 = 1.1 seconds, past the lock of one second.
    runtime.advance(0.6);
    EXPECT_TRUE(stage->touchable()) << "touch back a second after the build";

    // The shield takes the touch aimed at home; the tap moves the dialog on at once.
    tapMiddle();
    EXPECT_EQ(cursor(), 1);
    EXPECT_TRUE(dialogShown());
    EXPECT_EQ(speech(), "FTU_WELCOME_FARMER_LUGGAGES");
    EXPECT_EQ(tracker->ids(), (std::vector<int>{30000, 30001}));
}

TEST_F(ViewFTUTest, WithoutAPendingChapterTheBuildShowsNothingAndGivesTouchBack)
{
    auto done = chapter(0, {say(0, "ViewHome", "FTU_WELCOME_FARMER_HELLO")});
    // A finished chapter is not pending, so the command has nothing to show and must undo its
    // touch lock itself.
    done->setFinished(true);
    context->injector().getInstance<bramble::ModelFTU>()->setFtus({done});
    request(EventUI::CMD_BUILD_FTU, "ViewFTU");
    EXPECT_EQ(live<ViewFTU>(), nullptr);
    EXPECT_TRUE(stage->touchable());
    EXPECT_TRUE(log->contains("execute")) << "the build logs its start";
}

TEST_F(ViewFTUTest, AnActionForAnotherScreenHidesEverythingAndStartsOnThatScreensShow)
{
    build(chapter(0, {say(0, "ViewHome", "FTU_A", 0, 1), say(1, "ViewRaceResult", "FTU_B", 1, 2),
                      act(2, "fakeRace", "ViewRaceResult")}));
    showScreen(Home::viewClass());
    ASSERT_TRUE(dialogShown());
    // The tap moves the cursor to action 1, which belongs to another screen. Everything hides, and
    // action 1 is not tracked until that screen is shown.
    tapMiddle();
    EXPECT_FALSE(shieldUp());
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(tracker->ids(), std::vector<int>{30000}) << "not started yet";

    for (const char* layer : {"hud", "background"}) {
        showScreen(Header::viewClass(), layer);
        EXPECT_FALSE(shieldUp());
    }
    showScreen(RaceResult::viewClass());
    EXPECT_TRUE(shieldUp());
    EXPECT_EQ(tracker->ids(), (std::vector<int>{30000, 30001}));
    // Just over the action's delay of 1 second, counted from the show of its screen.
    runtime.advance(1.05);
    EXPECT_TRUE(dialogShown());
    tapMiddle();
    EXPECT_EQ(heard, std::vector<std::string>{"EventFTU.CMD_FAKE_RACE 0/2 FTU=true"});
    EXPECT_TRUE(shieldUp()) << "handed over, the shield stays";
}

TEST_F(ViewFTUTest, APopupActionWaitsForThePopupAndAgainAfterItsHide)
{
    auto needsPopup = say(0, "ViewHome", "FTU_POPUP", 0, 1);
    needsPopup->setOnPopup("ViewUnlockSponsor");
    auto first = chapter(3, {needsPopup});
    build(first);
    showScreen(Home::viewClass());
    EXPECT_FALSE(shieldUp());
    showScreen(UnlockSponsor::viewClass(), "popup");
    EXPECT_EQ(overlay->trackedView(), "ViewHome") << "the tracked screen stays";
    EXPECT_EQ(overlay->trackedPopup(), "ViewUnlockSponsor");
    EXPECT_TRUE(dialogShown());

    hide(UnlockSponsor::viewClass(), "popup");
    EXPECT_EQ(overlay->trackedPopup(), "");
    EXPECT_TRUE(dialogShown()) << "a hide changes nothing shown";
    // A copy of the same chapter makes the overlay judge the action afresh. The earlier hide left
    // the dialog standing; now the pop-up is found missing and the shield goes down.
    updated(first->cloneFTU());
    EXPECT_FALSE(shieldUp()) << "the pop-up is gone: it waits";
    showScreen(UnlockSponsor::viewClass(), "popup");
    EXPECT_TRUE(dialogShown());

    // An action that needs no pop-up starts with one open.
    auto plain = chapter(4, {say(0, "ViewHome", "FTU_PLAIN")});
    // The pop-up shown above is still open, which must not hold back an action that asks for none.
    updated(plain);
    EXPECT_TRUE(dialogShown());
    EXPECT_EQ(speech(), "FTU_PLAIN");
}

TEST_F(ViewFTUTest, AFocusPressPutsTheButtonBackDoesItsWorkAndMovesOn)
{
    build(chapter(1, {focus(0, "focus", 1), say(1, "ViewGarage", "FTU_AFTER")}));
    showScreen(Garage::viewClass());
    auto screen = garage();
    ASSERT_NE(screen, nullptr);
    auto holder = screen->holder;
    EXPECT_EQ(focusAsks, 1);
    EXPECT_TRUE(shieldUp());
    EXPECT_EQ(overlay->shield()->alpha(), 0) << "see-through while a button waits";
    EXPECT_EQ(holder->parent(), overlay.get()) << "lifted into the overlay";
    // The button keeps its place on the stage when lifted: 40 + 100 = 140 across and 30 + 200 =
    // 230 down, as the overlay stands at the origin while the screen does not.
    EXPECT_DOUBLE_EQ(holder->x(), 140);
    EXPECT_DOUBLE_EQ(holder->y(), 230);
    EXPECT_TRUE(overlay->arrow()->visible());
    // The last child is drawn on top, so the arrow has to come after the lifted button.
    EXPECT_EQ(overlay->getChildIndex(overlay->arrow()->content().get()), overlay->numChildren() - 1)
        << "the arrow above the button";
    // At the button's middle (its origin is its top left corner).
    EXPECT_DOUBLE_EQ(overlay->arrow()->x(), 240);
    // Half the button's size is added to its lifted corner: 140 + 200 / 2 = 240 and 230 + 80 / 2 =
    // 270. The pivot checked next is 0.3 * 80 = 24.
    EXPECT_DOUBLE_EQ(overlay->arrow()->y(), 270);
    EXPECT_DOUBLE_EQ(overlay->arrow()->image()->pivotX(), -24) << "0.3 of the button's height for \"top\"";

    // A tap beside the button hits the shield.
    tap(20, 20);
    EXPECT_EQ(Garage::clicks, 0);
    EXPECT_EQ(cursor(), 0);

    tap(240, 270);
    EXPECT_EQ(Garage::clicks, 1) << "the button did its usual work";
    EXPECT_EQ(holder->parent(), screen.get()) << "back in its place";
    // Once back in its screen the button has its own coordinates again, without the screen's
    // offset of (40, 30).
    EXPECT_DOUBLE_EQ(holder->x(), 100);
    EXPECT_DOUBLE_EQ(holder->y(), 200);
    EXPECT_FALSE(overlay->arrow()->visible());
    EXPECT_EQ(cursor(), 1);
    EXPECT_TRUE(dialogShown());
    // A plain "focus" leaves no condition behind; that is what sets it apart from
    // "focusCondition".
    EXPECT_EQ(FTUStates::FTU_CONDITION, nullptr);
}

TEST_F(ViewFTUTest, AFocusConditionPressKeepsTheShieldAndHandsTheChapterToTheCondition)
{
    build(chapter(2, {focus(0, "focusCondition", 1), say(1, "ViewGarage", "FTU_AFTER")}));
    showScreen(Garage::viewClass());
    auto holder = garage()->holder;
    tap(240, 270);
    EXPECT_EQ(Garage::clicks, 1);
    EXPECT_EQ(holder->parent(), garage().get());
    EXPECT_FALSE(overlay->arrow()->visible());
    EXPECT_TRUE(shieldUp());
    EXPECT_EQ(cursor(), 0) << "the condition moves the cursor";
    // The chapter is parked here for whoever decides the condition. Until a decided chapter comes
    // back, the cursor rests and the shield keeps the player from touching anything else.
    EXPECT_EQ(FTUStates::FTU_CONDITION, overlay->ftu());

    // Plays the condition's part: the copy moves on to action 1, and handing it in clears the
    // parked chapter and starts the dialog.
    auto decided = overlay->ftu()->cloneFTU();
    decided->nextCurrentAction(true);
    updated(decided);
    EXPECT_EQ(FTUStates::FTU_CONDITION, nullptr);
    EXPECT_TRUE(dialogShown());
}

TEST_F(ViewFTUTest, AnInactiveLiftedButtonCallsNothing)
{
    build(chapter(1, {focus(0, "focus", 1), say(1, "ViewGarage", "FTU_AFTER")}));
    showScreen(Garage::viewClass());
    garage()->button->setActive(false);
    tap(240, 270);
    // A press on an inactive button must not count as done, or the tutorial would go on without
    // the button's work. It stays lifted, and the same tap works once it is active.
    EXPECT_EQ(Garage::clicks, 0);
    EXPECT_EQ(cursor(), 0);
    EXPECT_EQ(garage()->holder->parent(), overlay.get()) << "still lifted";
    EXPECT_TRUE(overlay->arrow()->visible());

    garage()->button->setActive(true);
    tap(240, 270);
    EXPECT_EQ(Garage::clicks, 1);
    EXPECT_EQ(cursor(), 1);
}

TEST_F(ViewFTUTest, HandedOverActionsSendTheirRequestsWithTheChapterAndTheSaveClearsFTUFirst)
{
    auto redirect = act(1, "redirect", "ViewHome", 0, 2);
    redirect->setRedirectView("ViewHome");
    build(chapter(5, {act(0, "fakeRace", "ViewHome", 0, 1)}));
    showScreen(Home::viewClass());
    // Home is still the tracked screen, so each new chapter starts at once without another show.
    updated(chapter(5, {redirect}));
    updated(chapter(5, {act(2, "save", "ViewHome", 0)}));
    // No request belongs to this type, so `heard` gets no entry for it, while the tracker does:
    // four ids against three requests.
    updated(chapter(5, {act(3, "dance", "ViewHome", 0)}));
    EXPECT_EQ(heard, (std::vector<std::string>{"EventFTU.CMD_FAKE_RACE 5/0 FTU=true",
                                               "EventFTU.CMD_REDIRECT 5/1 FTU=true",
                                               "EventFTU.CMD_SAVE 5/2 FTU=false"}));
    EXPECT_EQ(tracker->ids(), (std::vector<int>{30000, 30001, 30002, 30003})) << "an unknown type still starts";
    EXPECT_TRUE(shieldUp());

    // A chapter without actions, or none at all, hides everything.
    updated(chapter(6, {}));
    EXPECT_FALSE(shieldUp());
    updated(nullptr);
    EXPECT_FALSE(shieldUp());
}

TEST_F(ViewFTUTest, TheRemovalCancelsEveryPendingDelayAndGivesALiftedButtonBack)
{
    // An action's delay.
    build(chapter(0, {act(0, "save", "ViewHome", 0.5)}));
    showScreen(Home::viewClass());
    // Hidden before the delay of 0.5 is over; the full second that follows would give the save
    // time to run if its timer were still alive.
    hide(ViewFTU::viewClass(), "high");
    EXPECT_EQ(live<ViewFTU>(), nullptr);
    runtime.advance(1);
    EXPECT_TRUE(heard.empty()) << "the delayed save never ran";
    // The save clears this flag before it is sent, so a flag still set shows that not even its
    // first step ran.
    EXPECT_TRUE(FTUStates::FTU);

    // The dialog's pending hide.
    build(chapter(0, {say(0, "ViewHome", "FTU_A", 0, 1)}));
    showScreen(Home::viewClass());
    tapMiddle();
    hide(ViewFTU::viewClass(), "high");
    // Time runs on for a leftover hide to show itself; it would now work on an overlay that has
    // left the stack.
    runtime.advance(1);

    // A focus still waited for.
    Garage::handsOut = false;
    build(chapter(1, {focus(0, "focus", 1)}));
    showScreen(Garage::viewClass());
    EXPECT_EQ(focusAsks, 1);
    hide(ViewFTU::viewClass(), "high");
    // Three seconds go past the wait of 2, at whose end a second request would have been counted.
    runtime.advance(3);
    EXPECT_EQ(focusAsks, 1);

    // A lifted button belongs to its screen.
    Garage::handsOut = true;
    build(chapter(1, {focus(0, "focus", 1)}));
    showScreen(Garage::viewClass());
    auto holder = garage()->holder;
    ASSERT_EQ(holder->parent(), overlay.get());
    hide(ViewFTU::viewClass(), "high");
    // The overlay must return the button as it leaves, or the screen would lose it for good; the
    // tap below shows that it works again.
    EXPECT_EQ(holder->parent(), garage().get());
    EXPECT_DOUBLE_EQ(holder->x(), 100);
    tap(240, 270);
    EXPECT_EQ(Garage::clicks, 1);
    // The counter runs through the whole test: one request from the part before and one from this
    // one.
    EXPECT_EQ(focusAsks, 2);
}

TEST_F(ViewFTUTest, AMissingButtonLowersTheShieldThenIsAskedForAtTheNextShowAndFinallySkipped)
{
    Garage::handsOut = false;
    // The time steps below are built on this value, so a different wait stops the test here rather
    // than at a confusing later check.
    ASSERT_EQ(bramble::ConfigApplication::FTU_FOCUS_WAIT(), 2);
    build(chapter(1, {focus(0, "focus", 1), say(1, "ViewGarage", "FTU_AFTER", 0.5)}));
    showScreen(Garage::viewClass());
    EXPECT_EQ(focusAsks, 1);
    EXPECT_TRUE(shieldUp());
    // 1.8 seconds is inside the wait of 2; the 0.3 that follows brings it to 2.1 and ends it.
    runtime.advance(1.8);
    EXPECT_EQ(focusAsks, 1);
    EXPECT_TRUE(shieldUp());
    runtime.advance(0.3);
    EXPECT_EQ(focusAsks, 2) << "asked once more at the end of the wait";
    EXPECT_FALSE(shieldUp()) << "the player can move";
    EXPECT_TRUE(log->contains("cannot be found"));
    // The first wait that runs out does not skip the action; it lowers the shield and leaves the
    // cursor, so showing the screen again gives the button another chance.
    EXPECT_EQ(cursor(), 0);

    showScreen(Home::viewClass());
    EXPECT_EQ(focusAsks, 2) << "not its screen";
    showScreen(Garage::viewClass());
    EXPECT_EQ(focusAsks, 3);
    EXPECT_TRUE(shieldUp());
    // The second wait runs out as well: one more request, the fourth, and the chapter moves on so
    // that the player is not stuck on a button that does not come.
    runtime.advance(2.1);
    EXPECT_EQ(focusAsks, 4);
    EXPECT_TRUE(log->contains("still missing"));
    EXPECT_EQ(cursor(), 1) << "the chapter moved on";
    // Matches the delay of 0.5 of the dialog that follows the skipped action.
    runtime.advance(0.5);
    EXPECT_TRUE(dialogShown());
    EXPECT_TRUE(shieldUp());
}

TEST_F(ViewFTUTest, AButtonThatAppearsDuringTheWaitIsLiftedThen)
{
    Garage::handsOut = false;
    build(chapter(1, {focus(0, "focus", 1)}));
    showScreen(Garage::viewClass());
    runtime.advance(1);
    // The button turns up one second into the wait, but nothing tells the overlay; it finds out
    // from its request at the end, at 1 + 1.1 = 2.1 seconds.
    Garage::handsOut = true;
    runtime.advance(1.1);
    EXPECT_EQ(focusAsks, 2);
    EXPECT_EQ(garage()->holder->parent(), overlay.get());
    EXPECT_TRUE(shieldUp());
    EXPECT_TRUE(overlay->arrow()->visible());
    // Long enough for two more waits, so a timer left running after the lift would show up as
    // further requests.
    runtime.advance(5);
    EXPECT_EQ(focusAsks, 2) << "no further asks once lifted";
}

} // namespace
} // namespace shell_test
