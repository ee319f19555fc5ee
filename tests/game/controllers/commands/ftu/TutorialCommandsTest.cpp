#include "controllers/commands/application/CmdSave.hpp"
#include "controllers/commands/build/CmdBuildWaiting.hpp"
#include "controllers/commands/build/datas/DataBuilderRace.hpp"
#include "controllers/commands/ftu/CmdCheckFTU.hpp"
#include "controllers/commands/ftu/CmdFakeRace.hpp"
#include "controllers/commands/ftu/CmdFocusFTU.hpp"
#include "controllers/commands/ftu/CmdRedirectFTU.hpp"
#include "controllers/commands/ftu/CmdSaveFTU.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventFTU.hpp"
#include "controllers/events/EventUI.hpp"
#include "consts/ActionFTUTypes.hpp"
#include "models/FTUStates.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "vantel/view/BasicView.hpp"
#include "vantel/view/ViewClass.hpp"
#include "views/components/IFocusView.hpp"
#include "views/components/ViewWaiting.hpp"
#include "views/mediators/StageMediator.hpp"
#include "platform/display/Sprite.hpp"

#include "game/controllers/commands/GameCommandsFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using Lines = std::vector<std::string>;

constexpr int kTutorialRace = 99999;
constexpr int kTutorialRacer = 99998;

class StubButton : public IFocusButton {
public:
    void beforeFocus(FocusCallback) override {}
    void afterFocus() override {}
};

// A screen of any name that hands out one button, for the id "active".
class StandIn : public BasicView, public IFocusView {
public:
    static constexpr const char* BUTTON_ID = "active";

    explicit StandIn(const std::string& name) { setName(name); }
    static ViewClass of(const std::string& name)
    {
        return ViewClass(name, [name] { return std::shared_ptr<IView>(std::make_shared<StandIn>(name)); });
    }

    std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) override
    {
        return buttonId == BUTTON_ID ? button : nullptr;
    }

    std::shared_ptr<IFocusButton> button = std::make_shared<StubButton>();
};

struct ShownRecord : IDataBuilder {};

// Takes the first list by value and extends that copy, so a shared prefix can be joined to each
// case's own tail: then({kCheck}, {kUpdated}) gives CMD_CHECK followed by UPDATED.
Lines then(Lines first, const Lines& rest)
{
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

std::shared_ptr<VOActionFTU> action(int id, const char* type, int next, const char* onView = "ViewHome")
{
    auto made = std::make_shared<VOActionFTU>();
    made->setId(id);
    made->setType(type);
    made->setNextActionId(next);
    made->setOnView(onView);
    return made;
}

std::shared_ptr<VOFTU> chapter(int id, VOFTU::ActionList actions)
{
    auto made = std::make_shared<VOFTU>();
    made->setId(id);
    made->setActions(std::move(actions));
    return made;
}

// The five tutorial commands over the game's models and a real screen stack, with the waiting
// screen's build and the save request mapped too. What they send is heard in order: screen
// requests as "type class layer", saves as "save" followed by "written" once the disk has it.
class TutorialCommandsTest : public GameCommandsFixture {
protected:
    void SetUp() override
    {
        GameCommandsFixture::SetUp();
        FTUStates::reset();
        StageMediator::reset();
        root = std::make_shared<platform::display::Sprite>();
        _stage->addChild(root);
        stack = std::make_shared<StageMediator>();
        stack->setContext(root, state->bus, state->injector);
        stack->onRegister();
        ViewClass::define(ViewWaiting::viewClass());

        state->save->buildDB();
        // The waiting screen lays itself out in design units.
        GetVantelAssets::setTextureFactor(1);
        GetVantelAssets::setScaleFactor(1);

        // Heard before the commands run, so the order is the order sent.
        constexpr int kFirst = platform::mvc::CommandMap::PRIORITY + 1;
        // The commands answer from inside the dispatch. A listener that ran after them would note
        // UPDATED before the CMD_CHECK that caused it, and the expected lists would no longer
        // match.
        for (const char* type : {EventUI::CMD_BUILD_FTU, EventUI::CMD_BUILD_WAITING, EventUI::CMD_BUILD_RACE,
                                 EventUI::CMD_BUILD_HOME, EventUI::HIDE})
            state->bus->addEventListener(type, [this](platform::Event& event) {
                auto& ui = static_cast<EventUI&>(event);
                heard.push_back(ui.type() + " " + ui.clazz().name() + " " + ui.layer() + " " + ui.transition());
                // Other UI requests leave the last race data in place, because the cast gives null
                // for them. A case that expects no race must therefore set raceData to null
                // beforehand.
                if (auto race = std::dynamic_pointer_cast<DataBuilderRace>(ui.dataBuilder()))
                    raceData = race;
            }, false, kFirst);
        for (const char* type : {EventFTU::CMD_CHECK, EventFTU::UPDATED, EventFTU::FOCUSED})
            state->bus->addEventListener(type, [this](platform::Event& event) {
                heard.push_back(event.type());
                auto& ftu = static_cast<EventFTU&>(event);
                // A check is noted but does not touch the kept chapter, so sent is the chapter of
                // the last UPDATED or FOCUSED even when another check follows.
                if (event.type() != EventFTU::CMD_CHECK)
                    sent = ftu.ftu();
            }, false, kFirst);
        state->bus->addEventListener(EventApplication::CMD_SAVE, [this](platform::Event& event) {
            heard.push_back("save " + std::to_string(static_cast<EventApplication&>(event).dataValue().toInt()));
        }, false, kFirst);

        commands->mapEvent<CmdCheckFTU, EventFTU>(EventFTU::CMD_CHECK);
        commands->mapEvent<CmdFocusFTU, EventFTU>(EventFTU::CMD_FOCUS);
        commands->mapEvent<CmdFakeRace, EventFTU>(EventFTU::CMD_FAKE_RACE);
        commands->mapEvent<CmdRedirectFTU, EventFTU>(EventFTU::CMD_REDIRECT);
        commands->mapEvent<CmdSaveFTU, EventFTU>(EventFTU::CMD_SAVE);
        commands->mapEvent<CmdBuildWaiting, EventUI>(EventUI::CMD_BUILD_WAITING);
        commands->mapEvent<CmdSave, EventApplication>(EventApplication::CMD_SAVE);

        // After the save request has run: whether it reached the disk.
        state->bus->addEventListener(EventApplication::CMD_SAVE, [this](platform::Event&) {
            const auto committed = state->save->getCommittedCloudData();
            // With nothing committed yet this is -1, the same as the starting lastWritten, so no
            // "written" is noted. Later a line is added only when the committed value differs from
            // the one seen after the previous save request.
            const std::int64_t v = committed ? committed->v : -1;
            if (v != lastWritten)
                heard.push_back("written");
            lastWritten = v;
        });

        ftu = state->get<ModelFTU>();
        user = state->get<ModelUser>();
        ASSERT_NE(user->user(), nullptr);
        // Flag 0 is a player still in the tutorial and 1 is one who has left it. Tests that do not
        // set the flag themselves depend on this start.
        setFlag(0);
    }

    void TearDown() override
    {
        stack->onRemove();
        root->removeFromParent();
        stack.reset();
        StageMediator::reset();
        ViewClass::resetDefinitions();
        ScaleFactor::reset();
        FTUStates::reset();
        GameCommandsFixture::TearDown();
    }

    void setFlag(int flag)
    {
        auto clone = user->getClonedUser();
        clone->setFtu(flag);
        user->update(clone);
    }

    // Dispatch is synchronous and the event lives on the stack, so the commands and whatever they
    // send in turn have run when this returns. Expectations can follow at once.
    void send(const char* type, std::shared_ptr<VOFTU> chapter = nullptr)
    {
        EventFTU request(type, nullptr, std::move(chapter));
        state->bus->dispatchEvent(request);
    }

    // Goes through the stack's own SHOW handling and then looks the screen up again. Popups are
    // searched separately from the other layers, hence the flag. The result is null if the stack
    // did not put the screen up, so callers that need it assert on it.
    std::shared_ptr<StandIn> show(const std::string& name, const std::string& layer = "screen")
    {
        EventUI request(EventUI::SHOW, nullptr, StandIn::of(name), std::make_shared<ShownRecord>(), layer);
        state->bus->dispatchEvent(request);
        return std::dynamic_pointer_cast<StandIn>(stack->findView(ViewClass(name), layer == "popup"));
    }
    void showOverlay() { ASSERT_NE(show("ViewFTU", "high"), nullptr); }
    bool overlayShown() const { return stack->findView(ViewClass("ViewFTU"), false) != nullptr; }
    bool waitingShown() const { return stack->findView(ViewWaiting::viewClass(), false) != nullptr; }

    // Back to a new player's start: every chapter to play, no overlay, nothing heard.
    void restart(int flag)
    {
        EventUI hide(EventUI::HIDE, nullptr, ViewClass("ViewFTU"), std::make_shared<ShownRecord>(), "high");
        state->bus->dispatchEvent(hide);
        ftu->setFtus(ftu->getClonedFTUsDefault());
        setFlag(flag);
        // Cleared after the hide request above, because the listeners note that request as well.
        heard.clear();
        tracker->events.clear();
        sent = nullptr;
    }

    // Marks the model's live records, so the next check finds no chapter left to play. It has to
    // come after restart(), which puts new records in.
    void finishAll()
    {
        for (const auto& each : ftu->ftus())
            each->setFinished(true);
    }

    // A focus request for a chapter whose current action names that button.
    std::shared_ptr<VOFTU> focusChapter(const std::string& buttonView, const std::string& onPopup = "",
                                        const std::string& buttonId = StandIn::BUTTON_ID)
    {
        // With an empty onPopup the button's screen is looked for among the ordinary layers, with
        // a name among the popups. The save action that follows gives the focus action a valid
        // next id.
        auto focus = action(0, ActionFTUTypes::FOCUS, 1);
        focus->setButtonView(buttonView);
        focus->setOnPopup(onPopup);
        focus->setButtonId(buttonId);
        return chapter(2, {focus, action(1, ActionFTUTypes::SAVE, 0)});
    }

    // The script's shape, small: a scripted race, a dialog on the result, a redirect, the save.
    std::shared_ptr<VOFTU> raceChapter(int raceId = kTutorialRace, int playerId = kTutorialRacer)
    {
        auto race = action(0, ActionFTUTypes::FAKE_RACE, 1);
        race->setRaceId(raceId);
        race->setPlayerId(playerId);
        auto redirect = action(2, ActionFTUTypes::REDIRECT, 3, "ViewRaceResult");
        redirect->setRedirectView("ViewHome");
        auto made = chapter(0, {race, action(1, ActionFTUTypes::DIALOG, 2, "ViewRaceResult"), redirect,
                                action(3, ActionFTUTypes::SAVE, 0)});
        // Replaces the model's chapters as a side effect, and some tests call this for that alone.
        // The second chapter keeps one pending after the first is saved, so the check that follows
        // sends UPDATED instead of ending the tutorial.
        ftu->setFtus({made, chapter(1, {action(0, ActionFTUTypes::SAVE, 0)})});
        // The overlay plays a copy of the model's chapter.
        return made->cloneFTU();
    }

    int tickets() const { return user->user()->ticketsCount(); }
    void setTickets(int count)
    {
        auto clone = user->getClonedUser();
        clone->setTicketsCount(count);
        user->update(clone);
    }

    std::shared_ptr<platform::display::Sprite> root;
    std::shared_ptr<StageMediator> stack;
    std::shared_ptr<ModelFTU> ftu;
    std::shared_ptr<ModelUser> user;
    Lines heard;
    std::shared_ptr<VOFTU> sent;
    std::shared_ptr<DataBuilderRace> raceData;
    std::int64_t lastWritten = -1;
};

const std::string kBuildOverlay = "UIEvent.CMD_BUILD_FTU ViewFTU high RightToLeft";
const std::string kHideOverlay = "UIEvent.HIDE ViewFTU high RightToLeft";
const std::string kBuildWaiting = "UIEvent.CMD_BUILD_WAITING ViewWaiting screen RightToLeft";
const std::string kHideWaiting = "UIEvent.HIDE ViewWaiting high RightToLeft";
const std::string kBuildRace = "UIEvent.CMD_BUILD_RACE ViewRace screen RightToLeft";
const std::string kBuildHome = "UIEvent.CMD_BUILD_HOME ViewHome screen RightToLeft";
const std::string kCheck = "EventFTU.CMD_CHECK";
const std::string kUpdated = "EventFTU.UPDATED";
const std::string kFocused = "EventFTU.FOCUSED";

// Runs the check over flag, pending chapters and overlay. With flag 1 the overlay is removed if it
// is there and nothing else happens. With flag 0 a pending chapter builds a missing overlay or
// feeds a present one. No pending chapter with an overlay up is left to the next test, since that
// ends the tutorial.
TEST_F(TutorialCommandsTest, TheCheckBuildsFeedsOrRemovesTheOverlayByTheFlagAndThePendingChapter)
{
    struct Case {
        const char* name;
        int flag;
        bool pending;
        bool overlay;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"a returning player", 1, true, false, {}},
        {"a returning player with an overlay left", 1, true, true, {kHideOverlay}},
        {"a new player at the start", 0, true, false, {kBuildOverlay}},
        {"a new player between chapters", 0, true, true, {kUpdated}},
        {"every chapter done, no overlay", 0, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart(c.flag);
        if (!c.pending)
            finishAll();
        if (c.overlay)
            showOverlay();

        send(EventFTU::CMD_CHECK);

        EXPECT_EQ(heard, then({kCheck}, c.expected));
        EXPECT_TRUE(tracker->ids().empty());
        EXPECT_EQ(user->user()->ftu(), c.flag);
        // The one expected list with a chapter event in it. The chapter must match by id yet be
        // another object, so the overlay does not work on the model's record.
        if (c.expected == Lines{kUpdated}) {
            ASSERT_NE(sent, nullptr);
            EXPECT_NE(sent, ftu->getFTU()) << "a copy, not the model's record";
            EXPECT_EQ(sent->id(), ftu->getFTU()->id());
        }
    }
}

// With flag 0, every chapter finished and the overlay up, a check sets the flag to 1, saves,
// reports once and takes the overlay down.
TEST_F(TutorialCommandsTest, TheCheckAfterTheLastChapterEndsTheTutorialOnce)
{
    finishAll();
    showOverlay();
    // Given values other than the defaults, so the expectations below show that the command itself
    // clears them.
    FTUStates::FTU = true;
    FTUStates::FTU_ANIMAL = std::make_shared<VOAnimal>();
    FTUStates::FTU_CONDITION = ftu->ftus().front();

    send(EventFTU::CMD_CHECK);

    EXPECT_EQ(heard, (Lines{kCheck, "save 1", "written", kHideOverlay}));
    EXPECT_EQ(tracker->ids(), std::vector<int>{30999});
    EXPECT_EQ(user->user()->ftu(), 1);
    EXPECT_FALSE(FTUStates::FTU);
    EXPECT_EQ(FTUStates::FTU_ANIMAL, nullptr);
    EXPECT_EQ(FTUStates::FTU_CONDITION, nullptr);
    EXPECT_FALSE(overlayShown());
    const auto saved = rows("SELECT ftu FROM users");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].get("ftu").toInt(), 1);

    heard.clear();
    send(EventFTU::CMD_CHECK);
    EXPECT_EQ(heard, Lines{kCheck});
    EXPECT_EQ(tracker->ids(), std::vector<int>{30999}) << "sent once";
}

TEST_F(TutorialCommandsTest, AFocusFindsTheNamedButtonOnItsLiveScreenAndHandsItToTheOverlay)
{
    struct Case {
        const char* view;
        const char* layer;
    };
    for (const Case& c : {Case{"ViewHome", "screen"}, Case{"ViewGarage", "screen"}, Case{"ViewSponsorsheep", "screen"},
                          Case{"ViewMaps", "screen"}, Case{"ViewHeader", "hud"}, Case{"ViewFooter", "hud"}}) {
        const char* view = c.view;
        SCOPED_TRACE(view);
        heard.clear();
        sent = nullptr;
        auto screen = show(view, c.layer);
        ASSERT_NE(screen, nullptr);
        auto request = focusChapter(view);

        send(EventFTU::CMD_FOCUS, request);

        EXPECT_EQ(heard, Lines{kFocused});
        // Pointer equality on purpose: unlike UPDATED, which carries a copy, FOCUSED must return
        // the very chapter that was sent in.
        ASSERT_EQ(sent, request) << "the overlay's own chapter";
        EXPECT_EQ(sent->getCurrentAction()->getFocusButton(), screen->button);
        EXPECT_EQ(sent->getActionById(0)->getFocusButton(), screen->button) << "put back into the chapter";
    }
}

TEST_F(TutorialCommandsTest, AFocusSendsNothingWhenNoScreenOfTheNameHandsOutTheButton)
{
    // These three hand out nothing, even with a button of the id to give.
    for (const char* view : {"ViewCusto", "ViewRaceResult", "ViewRace"})
        ASSERT_NE(show(view), nullptr);
    // Needed for the "adopt" case, which has to find its screen and fail on the button id alone.
    show("ViewHome");
    struct Case {
        const char* name;
        std::shared_ptr<VOFTU> request;
    };
    const std::vector<Case> cases = {
        {"the customisation screen", focusChapter("ViewCusto")},
        {"the result screen", focusChapter("ViewRaceResult")},
        {"the race screen", focusChapter("ViewRace")},
        {"no screen of that name", focusChapter("ViewNowhere")},
        {"a screen that is not shown", focusChapter("ViewMaps")},
        {"a button the screen does not have", focusChapter("ViewHome", "", "adopt")},
        {"no chapter", nullptr},
        {"a chapter without actions", chapter(2, {})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        send(EventFTU::CMD_FOCUS, c.request);
        EXPECT_TRUE(heard.empty());
    }
}

// The popup name in the action narrows the search to the popups. The same screen is first shown on
// another layer and ignored, then shown as a popup and found.
TEST_F(TutorialCommandsTest, AFocusOnAPopupLooksOnlyAmongThePopups)
{
    auto footer = show("ViewFooter", "hud");
    ASSERT_NE(footer, nullptr);
    // Shown as a full screen, the unlock pop-up is not where the action looks.
    ASSERT_NE(show("ViewUnlockSponsor"), nullptr);
    send(EventFTU::CMD_FOCUS, focusChapter("ViewUnlockSponsor", "ViewUnlockSponsor"));
    EXPECT_TRUE(heard.empty());

    auto popup = show("ViewUnlockSponsor", "popup");
    ASSERT_NE(popup, nullptr);
    auto request = focusChapter("ViewUnlockSponsor", "ViewUnlockSponsor");
    send(EventFTU::CMD_FOCUS, request);
    EXPECT_EQ(heard, Lines{kFocused});
    EXPECT_EQ(request->getCurrentAction()->getFocusButton(), popup->button);

    heard.clear();
    // The footer is on the hud and would be found without a popup name, as the test over the live
    // screens shows. Naming a popup is what rules it out here.
    send(EventFTU::CMD_FOCUS, focusChapter("ViewFooter", "ViewUnlockSponsor"));
    EXPECT_TRUE(heard.empty()) << "the footer is no pop-up";
}

TEST_F(TutorialCommandsTest, TheScriptedRaceRunsWithoutTicketsAndMovesTheChapterOn)
{
    // With the overlay up the check at the end of the chain sends UPDATED; without it the expected
    // list would end in the overlay's build request.
    showOverlay();
    setTickets(0);
    auto request = raceChapter();

    send(EventFTU::CMD_FAKE_RACE, request);

    EXPECT_EQ(heard, (Lines{kBuildWaiting, kBuildRace, kCheck, kUpdated}));
    EXPECT_TRUE(waitingShown()) << "until the race screen shows";
    EXPECT_EQ(tickets(), 0);
    EXPECT_TRUE(tracker->ids().empty()) << "no launch is reported";

    ASSERT_NE(raceData, nullptr);
    ASSERT_NE(raceData->race, nullptr);
    EXPECT_EQ(raceData->race->id(), kTutorialRace);
    EXPECT_NE(raceData->race, state->get<ModelRaces>()->getRaceById(kTutorialRace)) << "a copy";
    EXPECT_EQ(raceData->world, state->get<ModelWorlds>()->getWorldById(raceData->race->world()));
    ASSERT_NE(raceData->raceResult, nullptr);
    const auto& racer = raceData->raceResult->player1();
    ASSERT_NE(racer, nullptr);
    EXPECT_EQ(racer->id(), kTutorialRacer);
    EXPECT_EQ(raceData->raceResult->player2(), raceData->race->opponent());

    // The podium shows the racer's animal, as if it were the player's own.
    ASSERT_NE(FTUStates::FTU_ANIMAL, nullptr);
    EXPECT_EQ(FTUStates::FTU_ANIMAL, racer->animal());
    EXPECT_TRUE(FTUStates::FTU_ANIMAL->purchased());
    EXPECT_TRUE(FTUStates::FTU_ANIMAL->adopted());
    EXPECT_TRUE(FTUStates::FTU_ANIMAL->equipped());

    // The chapter that came in replaces the model's record for id 0, with its current action moved
    // from the race, 0, to the next id, 1. The UPDATED copy is made after that move, so it shows 1
    // as well.
    EXPECT_EQ(ftu->getFTUById(0), request) << "written back";
    EXPECT_EQ(ftu->getFTUById(0)->getCurrentAction()->id(), 1);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->getCurrentAction()->id(), 1);
}

// In each case the waiting screen is already up when the command finds it cannot go on, so it must
// send the removal itself. Whether a check follows depends on the chapter: without one there is
// nothing to move on.
TEST_F(TutorialCommandsTest, AScriptedRaceThatCannotRunTakesTheWaitingScreenDownAndMovesOn)
{
    struct Case {
        const char* name;
        std::shared_ptr<VOFTU> request;
        Lines after; // what follows the waiting screen's removal
        int cursor;  // the model's chapter 0 after it; -1: as it was
    };
    showOverlay();
    setTickets(0);
    // Building this table calls raceChapter(), which changes the model, and the requests keep
    // their 4242 because each is a clone. Chapter 7 is not in the model, so its case leaves
    // chapter 0 on action 0; the two unknown ids belong to chapter 0 and move it to 1.
    const std::vector<Case> cases = {
        {"no chapter", nullptr, {}, -1},
        {"no current action", chapter(7, {}), {kCheck, kUpdated}, -1},
        {"an unknown race", raceChapter(4242), {kCheck, kUpdated}, 1},
        {"an unknown player", raceChapter(kTutorialRace, 4242), {kCheck, kUpdated}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts chapter 0 back on its first action, as the case before may have moved it.
        raceChapter();
        heard.clear();
        logger->lines.clear();
        raceData = nullptr;

        send(EventFTU::CMD_FAKE_RACE, c.request);

        EXPECT_EQ(heard, then({kBuildWaiting, kHideWaiting}, c.after));
        EXPECT_FALSE(waitingShown()) << "the player is not left behind it";
        EXPECT_TRUE(logger->contains("CmdFakeRace"));
        EXPECT_EQ(raceData, nullptr);
        EXPECT_EQ(FTUStates::FTU_ANIMAL, nullptr);
        EXPECT_EQ(tickets(), 0);
        EXPECT_EQ(ftu->getFTUById(0)->getCurrentAction()->id(), c.cursor < 0 ? 0 : c.cursor);
    }
}

// Of the three values only ViewHome leads to a build request. Another name or an empty one opens
// nothing, yet the chapter still goes from action 2 to 3, so the tutorial does not stall on it.
TEST_F(TutorialCommandsTest, ARedirectOpensOnlyTheHomeScreenAndMovesOnEitherWay)
{
    showOverlay();
    struct Case {
        const char* redirectView;
        Lines expected;
    };
    for (const Case& c : {Case{"ViewHome", {kBuildHome, kCheck, kUpdated}}, Case{"ViewMaps", {kCheck, kUpdated}},
                          Case{"", {kCheck, kUpdated}}}) {
        SCOPED_TRACE(c.redirectView);
        heard.clear();
        auto request = raceChapter();
        request->setCurrentAction(request->getActionById(2));
        request->getCurrentAction()->setRedirectView(c.redirectView);

        send(EventFTU::CMD_REDIRECT, request);

        EXPECT_EQ(heard, c.expected);
        EXPECT_EQ(ftu->getFTUById(0)->getCurrentAction()->id(), 3);
        EXPECT_EQ(sent->getCurrentAction()->id(), 3);
    }
}

TEST_F(TutorialCommandsTest, ARedirectOrASaveWithoutAChapterChangesNothing)
{
    showOverlay();
    raceChapter();
    for (const char* type : {EventFTU::CMD_REDIRECT, EventFTU::CMD_SAVE}) {
        SCOPED_TRACE(type);
        heard.clear();
        send(type, nullptr);
        EXPECT_TRUE(heard.empty());
    }
    heard.clear();
    // This chapter has the id of the model's chapter 0 but no actions. Were it written back, the
    // model's actions would be gone, which the last expectation looks for.
    send(EventFTU::CMD_REDIRECT, chapter(0, {}));
    EXPECT_TRUE(heard.empty()) << "no current action";
    EXPECT_FALSE(ftu->getFTUById(0)->finished());
    EXPECT_FALSE(ftu->getFTUById(0)->actions().empty());
}

// Plays both chapters of raceChapter() to their end. The first save writes once and the check
// moves on to chapter 1. After the second no chapter is left, so the check changes the player's
// flag and asks for a save of its own.
TEST_F(TutorialCommandsTest, EachChapterSaveWritesOnceAndTheLastOneEndsTheTutorialWithOneMore)
{
    showOverlay();
    raceChapter();
    // The overlay clears the running flag before it asks for the chapter's save.
    FTUStates::FTU = false;

    send(EventFTU::CMD_SAVE, ftu->getFTUById(0)->cloneFTU());
    EXPECT_EQ(heard, (Lines{"save 1", "written", kCheck, kUpdated}));
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->id(), 1) << "the next chapter";
    EXPECT_TRUE(ftu->getFTUById(0)->finished());
    EXPECT_EQ(rows("SELECT id FROM ftu").size(), 1u);
    EXPECT_EQ(user->user()->ftu(), 0);

    heard.clear();
    send(EventFTU::CMD_SAVE, sent);
    EXPECT_EQ(heard, (Lines{"save 1", "written", kCheck, "save 1", "written", kHideOverlay}));
    EXPECT_EQ(rows("SELECT id FROM ftu").size(), 2u);
    EXPECT_EQ(user->user()->ftu(), 1);
    EXPECT_EQ(rows("SELECT ftu FROM users")[0].get("ftu").toInt(), 1);
    EXPECT_EQ(tracker->ids(), std::vector<int>{30999});
}

} // namespace
} // namespace bramble::test
