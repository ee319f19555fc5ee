#include "controllers/commands/build/CmdBuildViewHeader.hpp"
#include "controllers/commands/build/datas/DataBuilderCusto.hpp"
#include "controllers/commands/build/datas/DataBuilderHeader.hpp"
#include "controllers/events/EventInbox.hpp"
#include "controllers/events/EventReward.hpp"
#include "controllers/events/EventUser.hpp"
#include "models/ModelMarketing.hpp"
#include "models/vos/VOInboxRequest.hpp"
#include "models/vos/VOLevel.hpp"
#include "models/vos/VOUser.hpp"
#include "tracking/TrackerManager.hpp"
#include "views/components/IViewPart.hpp"
#include "views/components/ViewHeader.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/mediators/MediatorHeader.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/components/ShellScreensFixture.hpp"
#include "support/MoFile.hpp"

#include "support/RecordingTracker.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace header_test {
namespace {

using bramble::EventUI;
using bramble::ViewClass;
using bramble::ViewHeader;

// Named arrays with static storage, because TestView takes the name as a template argument and a
// string literal cannot be passed there directly.
inline constexpr char kGarage[] = "ViewGarage";
inline constexpr char kSponsors[] = "ViewSponsorsheep";
inline constexpr char kRace[] = "ViewRace";
inline constexpr char kResult[] = "ViewRaceResult";
inline constexpr char kOther[] = "ViewOther";
inline constexpr char kCusto[] = "ViewCusto";
using ViewGarage = screen_test::TestView<kGarage>;
using ViewSponsors = screen_test::TestView<kSponsors>;
using ViewRace = screen_test::TestView<kRace>;
using ViewResult = screen_test::TestView<kResult>;
using ViewOther = screen_test::TestView<kOther>;
using ViewCusto = screen_test::TestView<kCusto>;

// Builds a catalogue file in memory and parses it, so the texts take the same route as a real MO
// file. Installing again replaces the earlier text of a key, which the placeholder test relies on.
void installTexts(const std::map<std::string, std::string>& texts)
{
    platform::text::Translations::install(platform::text::MoCatalogue::parse(testing_support::moFile(texts)).value());
}

// Keeps only the event ids, in the order they arrive. The value and the number passed along with
// an event are dropped, so tests can compare which events were tracked but not their contents.
class RecordingSink : public bramble::IInsightsTracker {
public:
    void initialize(int, const std::string&) override {}
    void trackEvent(int eid, platform::Value, std::int64_t) override { eids.push_back(eid); }
    std::vector<int> eids;
};

// Fixes the marketing answer to yes, so the build command test does not depend on what the real
// model would decide.
class OfferingMarketing : public bramble::ModelMarketing {
public:
    bool canShowPubNotesReward() const override { return true; }
};

// The level's range and the player's experience together set the gauge, so a test picks them as a
// group: a range of 100 to 300 with 200 points puts the gauge at one half.
std::shared_ptr<bramble::VOUser> makeUser(int soft, int hard, int tickets, int maxTickets, int levelId, int minXp,
                                          int maxXp, int xp)
{
    auto user = std::make_shared<bramble::VOUser>();
    user->setSoftMoney(soft);
    user->setHardMoney(hard);
    user->setTicketsCount(tickets);
    user->setMaxTickets(maxTickets);
    user->setXp(xp);
    bramble::VOLevel level;
    level.setId(levelId);
    level.setMinXP(minXp);
    level.setMaxXP(maxXp);
    user->level() = level;
    return user;
}

// The header shown through the stack on "hud", as the start-up shows it, with its mediator and
// stand-ins of the screens its table names.
class HeaderTest : public shell_test::ShellScreensFixture {
protected:
    // The design frame, so the bar's buttons sit apart as in the game.
    void beforeStack() override
    {
        // The base version runs first so that the sizes below have the last word.
        ShellScreensFixture::beforeStack();
        bramble::ConfigApplication::STAGE_WIDTH = 1920;
        bramble::ConfigApplication::STAGE_HEIGHT = 1280;
        // The halves are separate values, not derived from the full size, so they must be kept in
        // step by hand: 1920 / 2 = 960 and 1280 / 2 = 640. The free notes button is expected at x
        // 960.
        bramble::ConfigApplication::STAGE_WIDTH_HALF = 960;
        bramble::ConfigApplication::STAGE_HEIGHT_HALF = 640;
    }
    void SetUp() override
    {
        // The base set-up has to come first, since the stage and context used below belong to it.
        ShellScreensFixture::SetUp();
        // The stage gets the same size as the configuration, so positions laid out from one agree
        // with taps made on the other.
        stage->setStageWidth(1920);
        stage->setStageHeight(1280);
        // Starts from the pictures the common widgets need and adds the header's own before
        // registering them all as one atlas.
        std::vector<widget_test::Picture> pictures = widget_test::widgetPictures();
        pictures.insert(pictures.end(), {
            {"headerBack", 1920, 150}, {"headerPlate", 300, 90},      {"buttonPlus", 84, 84},
            {"buttonBack", 280, 112},  {"buttonSettings", 112, 112},  {"inboxFull", 112, 112},
            {"inboxEmpty", 112, 112},  {"buttonFreeNotes", 320, 150}, {"levelBack", 360, 100},
            {"levelGaugeBack", 240, 32}, {"levelGauge", 240, 32},     {"iconSoft", 96, 96},
            {"iconHard", 96, 96},      {"iconTicket", 112, 80},
        });
        widget_test::registerAtlas(pictures);
        // "%level" is the placeholder the header fills in. The texts are in place before any test
        // opens the bar, so its labels can be read straight after open().
        installTexts({{"GENERIC_LEVEL", "Level %level"},
                                                {"HEADER_BACK", "Back"},
                                                {"GENERIC_FREE_NOTES", "Free gems"}});
        // Mapped before anything is shown, so the header gets its mediator when it reaches the
        // stage.
        context->mediatorMap().mapView<ViewHeader, bramble::MediatorHeader, bramble::IView>();
        ViewClass::define(ViewHeader::viewClass());
        mapScreen<screen_test::ViewHome>();
        mapScreen<screen_test::ViewMaps>();
        mapScreen<ViewGarage>();
        mapScreen<ViewCusto>();
        mapScreen<ViewSponsors>();
        mapScreen<ViewRace>();
        mapScreen<ViewResult>();
        mapScreen<ViewOther>();
        // Clears trackers first, so that the recorder installed next starts from a known state.
        bramble::TrackerManager::reset();
        testing_support::RecordingTracker::install(sink);

        const auto bus = context->eventDispatcher();
        // Each request is flattened to type, class, layer and transition, such as
        // "UIEvent.CMD_BUILD_HOME ViewHome screen LeftToRight", so one string comparison covers
        // all four.
        for (const char* type : {EventUI::CMD_BUILD_HOME, EventUI::CMD_BUILD_TICKETS, EventUI::CMD_BUILD_CREDITS,
                                 EventUI::CMD_BUILD_SETTINGS, EventUI::HIDE}) {
            bus->addEventListener(type, [this](platform::Event& event) {
                auto& ui = dynamic_cast<EventUI&>(event);
                // Hides of whole screens, such as the race, are left out; only the sub-part's
                // closing is recorded.
                if (ui.type() == EventUI::HIDE && ui.clazz() != bramble::IViewPart::viewClass())
                    return;
                sent.push_back(ui.type() + " " + ui.clazz().name() + " " + ui.layer() + " " + ui.transition());
            });
        }
        for (const char* type : {bramble::EventInbox::CMD_GET_INBOX, bramble::EventInbox::CMD_CHECK_INBOX}) {
            // Records whether the event carries a request list and whether it asks for the inbox
            // to be shown. "EventInbox.CMD_GET_INBOX show" therefore also proves that no list was
            // attached.
            bus->addEventListener(type, [this](platform::Event& event) {
                auto& inbox = dynamic_cast<bramble::EventInbox&>(event);
                sent.push_back(inbox.type() + (inbox.requests() ? " requests" : "") +
                               (inbox.showInbox() ? " show" : " quiet"));
            });
        }
        bus->addEventListener(bramble::EventReward::CMD_LOOK_PUB_NOTES,
                              [this](platform::Event& event) { sent.push_back(event.type()); });
    }
    void TearDown() override
    {
        // Drops the recorder before the fixture goes, so it does not carry over into the next
        // test.
        bramble::TrackerManager::reset();
        ShellScreensFixture::TearDown();
    }

    // The default player has 200 points in a level running from 100 to 300, and 5 of 8 tickets.
    // Pass false to keep the free notes button out of a test.
    std::shared_ptr<ViewHeader> open(bool canShowPubReward = true,
                                     std::shared_ptr<bramble::VOUser> user = makeUser(1250, 37, 5, 8, 7, 100, 300, 200))
    {
        auto record = std::make_shared<bramble::DataBuilderHeader>();
        record->user = std::move(user);
        record->canShowPubReward = canShowPubReward;
        show(ViewHeader::viewClass(), "hud", record);
        auto header = live<ViewHeader>();
        EXPECT_NE(header, nullptr);
        // Forgets whatever opening the bar has sent, so a test sees only the events it causes
        // itself.
        sent.clear();
        return header;
    }
    // The adopted flag is the part of this record that decides whether the back button is offered.
    static std::shared_ptr<bramble::DataBuilderCusto> custo(bool adopted)
    {
        auto record = std::make_shared<bramble::DataBuilderCusto>();
        record->animal = std::make_shared<bramble::VOAnimal>();
        record->animal->setAdopted(adopted);
        return record;
    }
    // Without a record the screen gets a plain one, so that only the customisation cases need to
    // build their own.
    template <class View> void showScreen(std::shared_ptr<bramble::IDataBuilder> record = nullptr)
    {
        show(View::viewClass(), "screen", record ? record : std::make_shared<screen_test::Record>());
    }
    std::string text(const ViewHeader& header, const char* path) const
    {
        auto field = header.text(path);
        return field ? field->text() : "<none>";
    }
    // Taps the stage at the button's global origin instead of triggering the button, so the touch
    // has to find it through the display list. A null button ends only this helper, not the
    // calling test.
    void tapButton(const std::shared_ptr<bramble::UIButton>& button)
    {
        ASSERT_NE(button, nullptr);
        const platform::display::Point at = button->localToGlobal();
        tap(at.x, at.y);
    }
    // Takes an optional list so that "no list" and "an empty list" can be sent as two different
    // cases.
    void inboxUpdated(std::optional<bramble::EventInbox::RequestList> requests)
    {
        bramble::EventInbox event(bramble::EventInbox::UPDATED, nullptr, std::move(requests));
        context->dispatch(event);
    }
    // A picture that does not exist counts as not shown, so tests check the opposite picture as
    // well.
    bool pictoShown(const ViewHeader& header, const char* name) const
    {
        auto picture = header.inboxButton()->resolveUI(name);
        return picture && picture->visible();
    }

    // Shared with the installed recorder, so ids arriving there can be read here.
    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
    // Requests in the order they were heard; tests clear it before the step they want to measure.
    std::vector<std::string> sent;
};

TEST_F(HeaderTest, ShowsTheRecordsPlayerAndFollowsItsUpdates)
{
    auto header = open();
    EXPECT_EQ(text(*header, ViewHeader::TXT_SOFT), "1250");
    EXPECT_EQ(text(*header, ViewHeader::TXT_HARD), "37");
    EXPECT_EQ(text(*header, ViewHeader::TXT_TICKETS), "5/8");
    EXPECT_EQ(text(*header, ViewHeader::TXT_LEVEL), "Level 7");
    // (200 - 100) / (300 - 100) = 0.5.
    EXPECT_DOUBLE_EQ(header->part(ViewHeader::GAUGE)->scaleX(), 0.5);
    EXPECT_EQ(text(*header, ViewHeader::BTN_BACK_TEXT), "<none>") << "the label is baked into the button";

    struct Case {
        int xp;
        double gauge;
    };
    // Below the level's start an empty gauge, beyond its end a full one.
    for (const Case& c : {Case{50, 0}, Case{100, 0}, Case{150, 0.25}, Case{300, 1}, Case{900, 1}}) {
        // With 150 points the share is 50 / 200 = 0.25. 50 points would give -0.25 and 900 would
        // give 4, so these two show the clamping to 0 and 1.
        bramble::EventUser updated(bramble::EventUser::UPDATED, nullptr, makeUser(0, 999999, 0, 10, 12, 100, 300, c.xp));
        context->dispatch(updated);
        EXPECT_DOUBLE_EQ(header->part(ViewHeader::GAUGE)->scaleX(), c.gauge) << c.xp;
    }
    // These values come with every update in the loop, and differ from those of open(), so they
    // prove the texts were refreshed. Large amounts are written without separators.
    EXPECT_EQ(text(*header, ViewHeader::TXT_SOFT), "0");
    EXPECT_EQ(text(*header, ViewHeader::TXT_HARD), "999999");
    EXPECT_EQ(text(*header, ViewHeader::TXT_TICKETS), "0/10");
    EXPECT_EQ(text(*header, ViewHeader::TXT_LEVEL), "Level 12");
}

TEST_F(HeaderTest, BeforeAnyRecordTheCountersReadZero)
{
    // Built by hand, with neither stack nor record, so registerView() must be called here for the
    // bar to set itself up.
    auto header = std::make_shared<ViewHeader>();
    stage->addChild(header);
    header->registerView();
    EXPECT_EQ(text(*header, ViewHeader::TXT_SOFT), "0");
    EXPECT_EQ(text(*header, ViewHeader::TXT_HARD), "0");
    // The view itself starts with a maximum of 8 tickets.
    EXPECT_EQ(text(*header, ViewHeader::TXT_TICKETS), "0/8");
    header->remove();
}

TEST_F(HeaderTest, TheLevelTextReplacesEveryPlaceholder)
{
    // The placeholder stands twice, so replacing just the first one would fail here.
    installTexts({{"GENERIC_LEVEL", "%level · %level"}});
    EXPECT_EQ(ViewHeader::levelText(3), "3 · 3");
    installTexts({{"GENERIC_LEVEL", "Niveau %level"}});
    // The text is looked up at the time of the call: the newly installed catalogue is used at
    // once, and level 0 is written like any other.
    EXPECT_EQ(ViewHeader::levelText(0), "Niveau 0");
}

TEST_F(HeaderTest, FocusIdsGiveTheirButtonsAndNothingElse)
{
    auto header = open();
    EXPECT_EQ(header->getFocusButton("back"), header->backButton());
    EXPECT_EQ(header->getFocusButton("credits"), header->creditsButton());
    EXPECT_EQ(header->getFocusButton("settings"), header->settingsButton());
    EXPECT_EQ(header->getFocusButton("ticket"), header->ticketsButton());
    EXPECT_EQ(header->getFocusButton("inbox"), header->inboxButton());
    // The comparisons above would also pass if both sides were null, so this loop makes sure that
    // real buttons were returned.
    for (const char* id : {"back", "credits", "settings", "ticket", "inbox"})
        EXPECT_NE(header->getFocusButton(id), nullptr) << id;
    // The free notes button exists on the bar but has no focus id; unknown and empty ids give null
    // as well.
    EXPECT_EQ(header->getFocusButton("freeNotes"), nullptr);
    EXPECT_EQ(header->getFocusButton("garage"), nullptr);
    EXPECT_EQ(header->getFocusButton(""), nullptr);
}

TEST_F(HeaderTest, EachButtonSendsItsRequest)
{
    auto header = open();
    struct Case {
        std::shared_ptr<bramble::UIButton> button;
        std::string request;
        // An empty list means the tap must not be tracked at all, as for the settings.
        std::vector<int> tracked;
    };
    const std::vector<Case> cases = {
        {header->ticketsButton(), "UIEvent.CMD_BUILD_TICKETS ViewTickets popup RightToLeft", {150200}},
        {header->creditsButton(), "UIEvent.CMD_BUILD_CREDITS ViewCredits popup RightToLeft", {150250}},
        {header->settingsButton(), "UIEvent.CMD_BUILD_SETTINGS ViewSettings popup RightToLeft", {}},
        {header->inboxButton(), "EventInbox.CMD_GET_INBOX show", {150201}},
    };
    for (const Case& c : cases) {
        // Both records are emptied for each button, so the exact comparison also catches a second
        // request or a leftover from the button before.
        sent.clear();
        sink->eids.clear();
        tapButton(c.button);
        EXPECT_EQ(sent, std::vector<std::string>{c.request});
        EXPECT_EQ(sink->eids, c.tracked) << c.request;
    }
}

TEST_F(HeaderTest, TheScreenTableSetsBackButtonAndTarget)
{
    auto header = open(false);
    EXPECT_TRUE(header->backButton()->visible()) << "visible as laid out before any screen";
    tapButton(header->backButton());
    EXPECT_TRUE(sent.empty()) << "no target yet";

    // The home screen is the target expected wherever back is offered outside a sub-part.
    const ViewClass home("ViewHome");
    struct Case {
        const char* name;
        std::function<void()> step;
        bool backShown;
        // A default ViewClass means that back leads nowhere.
        ViewClass target;
        std::vector<std::string> sent;
    };
    const std::string check = "EventInbox.CMD_CHECK_INBOX quiet";
    // The rows run in order on one header, and each starts from the state the one before left.
    // "Another screen" thus keeps the garage's visible button and home target. In the "sub-part
    // closes" row the recorded HIDE is the test's own, marked by the CLOSE transition. The last
    // row shows that visibility and target are separate: the button is hidden while the target is
    // still home.
    const std::vector<Case> cases = {
        {"home", [this] { showScreen<screen_test::ViewHome>(); }, false, home, {check}},
        {"garage", [this] { showScreen<ViewGarage>(); }, true, home, {}},
        {"sub-part", [this] { show(bramble::IViewPart::viewClass()); }, true, bramble::IViewPart::viewClass(), {}},
        {"sub-part closes",
         [this] { hide(bramble::IViewPart::viewClass()); },
         true,
         home,
         {"UIEvent.HIDE IViewPart screen CLOSE"}},
        {"another screen", [this] { showScreen<ViewOther>(); }, true, home, {}},
        {"sponsors", [this] { showScreen<ViewSponsors>(); }, true, home, {}},
        {"result", [this] { showScreen<ViewResult>(); }, false, ViewClass(), {check}},
        {"maps", [this] { showScreen<screen_test::ViewMaps>(); }, true, home, {check}},
        {"race", [this] { showScreen<ViewRace>(); }, false, ViewClass(), {}},
        // Only an adopted animal's customisation may be left without confirming it.
        {"customisation, adopted", [this] { showScreen<ViewCusto>(custo(true)); }, true, home, {}},
        {"customisation, not adopted", [this] { showScreen<ViewCusto>(custo(false)); }, false, home, {}},
    };
    for (const Case& c : cases) {
        sent.clear();
        c.step();
        EXPECT_EQ(sent, c.sent) << c.name;
        EXPECT_EQ(header->backButton()->visible(), c.backShown) << c.name;
        EXPECT_EQ(header->viewBack(), c.target) << c.name;
    }
}

TEST_F(HeaderTest, BackLeadsHomeOrClosesTheSubPart)
{
    auto header = open(false);
    // The garage gives the back button its home target; straight after open() a tap would send
    // nothing.
    showScreen<ViewGarage>();
    sent.clear();
    tapButton(header->backButton());
    EXPECT_EQ(sent, std::vector<std::string>{"UIEvent.CMD_BUILD_HOME ViewHome screen LeftToRight"});

    // While a sub-part is open it becomes the target, so the same button sends a HIDE for it
    // instead of a request for home.
    show(bramble::IViewPart::viewClass());
    sent.clear();
    tapButton(header->backButton());
    EXPECT_EQ(sent, std::vector<std::string>{"UIEvent.HIDE IViewPart screen RightToLeft"});
    // The HIDE sent by the tap travels over the bus back to the header, which then returns to the
    // target it had before the sub-part opened.
    EXPECT_EQ(header->viewBack(), ViewClass("ViewHome")) << "the header hears its own close";
}

TEST_F(HeaderTest, TheInboxButtonShowsWhetherRequestsWait)
{
    auto header = open();
    // Exactly one of the two pictures is visible at a time, and before any update it is the empty
    // one.
    EXPECT_FALSE(pictoShown(*header, ViewHeader::PICTO));
    EXPECT_TRUE(pictoShown(*header, ViewHeader::PICTO_EMPTY));
    inboxUpdated(bramble::EventInbox::RequestList{std::make_shared<bramble::VOInboxRequest>()});
    EXPECT_TRUE(pictoShown(*header, ViewHeader::PICTO));
    EXPECT_FALSE(pictoShown(*header, ViewHeader::PICTO_EMPTY));
    inboxUpdated(bramble::EventInbox::RequestList{});
    EXPECT_FALSE(pictoShown(*header, ViewHeader::PICTO));
    EXPECT_TRUE(pictoShown(*header, ViewHeader::PICTO_EMPTY));
    // Fills the inbox again first, so the update without a list has to switch the picture back
    // rather than find it already empty.
    inboxUpdated(bramble::EventInbox::RequestList{std::make_shared<bramble::VOInboxRequest>()});
    inboxUpdated(std::nullopt);
    EXPECT_FALSE(pictoShown(*header, ViewHeader::PICTO));
    EXPECT_TRUE(pictoShown(*header, ViewHeader::PICTO_EMPTY));
}

TEST_F(HeaderTest, TheFreeNotesButtonDropsThreeSecondsAfterHome)
{
    auto header = open();
    const auto& button = header->freeNotesButton();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->visible());
    // Waits just above the top edge of the stage, by its own height.
    EXPECT_DOUBLE_EQ(button->y(), -button->height());
    EXPECT_DOUBLE_EQ(button->x(), 960) << "half the stage width";

    showScreen<screen_test::ViewHome>();
    EXPECT_TRUE(button->visible());
    // Just short of the 3 second delay, so the button is visible but has not moved yet.
    runtime.advance(2.9);
    EXPECT_DOUBLE_EQ(button->y(), header->freeNotesHiddenY()) << "still waiting";
    // The maps within 3 s: hidden before it has dropped; home again restarts the delay.
    showScreen<screen_test::ViewMaps>();
    EXPECT_FALSE(button->visible());
    // 2.9 + 1 = 3.9 seconds after the first visit home. The button is still up, so leaving for the
    // maps cancelled the first wait.
    runtime.advance(1);
    EXPECT_DOUBLE_EQ(button->y(), header->freeNotesHiddenY());
    showScreen<screen_test::ViewHome>();
    runtime.advance(2.9);
    EXPECT_DOUBLE_EQ(button->y(), header->freeNotesHiddenY());
    // The first 0.2 seconds take the wait from 2.9 to 3.1, past the delay, and the other 2 leave
    // room for the drop to finish.
    runtime.advance(0.2 + 2);
    EXPECT_NEAR(button->y(), header->freeNotesRestY(), 1e-6);
    EXPECT_GT(header->freeNotesRestY(), 0);

    // The garage leaves a visible button where it is.
    showScreen<ViewGarage>();
    EXPECT_TRUE(button->visible());
    EXPECT_NEAR(button->y(), header->freeNotesRestY(), 1e-6);
}

TEST_F(HeaderTest, ATapHidesTheFreeNotesButtonUntilTheNextHomeOrGarage)
{
    auto header = open();
    const auto& button = header->freeNotesButton();
    showScreen<screen_test::ViewHome>();
    // Covers the 3 second wait and the drop, so the button is on the stage where the tap can reach
    // it.
    runtime.advance(5.5);
    sent.clear();
    tapButton(button);
    EXPECT_EQ(sent, std::vector<std::string>{"EventReward.CMD_LOOK_PUB_NOTES"});
    EXPECT_FALSE(button->visible());
    // The tap also puts the button back above the stage, so its next appearance starts from there.
    EXPECT_DOUBLE_EQ(button->y(), header->freeNotesHiddenY());
    showScreen<screen_test::ViewMaps>();
    // Neither the maps nor a closing sub-part brings the button back; the garage does so below,
    // and opening a sub-part then leaves it alone.
    hide(bramble::IViewPart::viewClass());
    EXPECT_FALSE(button->visible());
    showScreen<ViewGarage>();
    EXPECT_TRUE(button->visible());
    show(bramble::IViewPart::viewClass());
    EXPECT_TRUE(button->visible());
}

TEST_F(HeaderTest, TheVideoNoticeDecidesWhetherTheButtonComesBack)
{
    auto header = open();
    const auto& button = header->freeNotesButton();
    showScreen<screen_test::ViewHome>();
    // The last argument says whether another video is still to be had. False keeps the button away
    // even from screens that would normally show it.
    bramble::EventReward used(bramble::EventReward::PUB_NOTES_REWARDED, nullptr, false);
    context->dispatch(used);
    EXPECT_FALSE(button->visible());
    showScreen<ViewGarage>();
    EXPECT_FALSE(button->visible()) << "the day's videos are used up";

    bramble::EventReward more(bramble::EventReward::PUB_NOTES_REWARDED, nullptr, true);
    context->dispatch(more);
    EXPECT_FALSE(button->visible()) << "hidden on every notice";
    // The notice only lifts the ban; it takes a screen such as home to show the button again.
    showScreen<screen_test::ViewHome>();
    EXPECT_TRUE(button->visible());
}

TEST_F(HeaderTest, WithoutTheVideoTheButtonNeverShows)
{
    auto header = open(false);
    showScreen<screen_test::ViewHome>();
    show(bramble::IViewPart::viewClass());
    // Longer than the wait and the drop together, so a late appearance would be caught too.
    runtime.advance(6);
    EXPECT_FALSE(header->freeNotesButton()->visible());
}

TEST_F(HeaderTest, TheBarLeavesForTheRaceAndSlidesBackWhenTheRaceHasGone)
{
    auto header = open();
    EXPECT_TRUE(header->visible());
    EXPECT_DOUBLE_EQ(header->y(), 0);
    showScreen<ViewRace>();
    // No time is advanced after the race opens: the bar goes at once, without a slide, and stops
    // taking touches.
    EXPECT_FALSE(header->visible());
    EXPECT_FALSE(header->touchable());
    EXPECT_DOUBLE_EQ(header->y(), ViewHeader::HIDDEN_Y);

    showScreen<ViewResult>();
    // A second is more than the slide needs, so a delayed return would show up.
    runtime.advance(1);
    EXPECT_FALSE(header->visible()) << "the result screen does not bring it back";
    // Updates still reach the hidden bar.
    bramble::EventUser updated(bramble::EventUser::UPDATED, nullptr, makeUser(42, 1, 2, 8, 3, 0, 10, 5));
    context->dispatch(updated);
    EXPECT_EQ(text(*header, ViewHeader::TXT_SOFT), "42");

    // It is the race being hidden, not the next screen arriving, that brings the bar back.
    hide(ViewRace::viewClass());
    EXPECT_TRUE(header->visible());
    EXPECT_TRUE(header->touchable());
    // The slide lasts about half a second: at 0.25 the bar is near the middle, and at 0.25 + 0.3 =
    // 0.55 it has arrived.
    runtime.advance(0.25);
    // Halfway, give or take the frame the slide starts on.
    EXPECT_NEAR(header->y(), ViewHeader::HIDDEN_Y / 2, 13);
    runtime.advance(0.3);
    EXPECT_DOUBLE_EQ(header->y(), 0);
    // Shown twice changes nothing.
    hide(ViewRace::viewClass());
    EXPECT_DOUBLE_EQ(header->y(), 0);
}

TEST_F(HeaderTest, TheBuildCommandShowsTheBarOnHudAndChecksTheInbox)
{
    // The offering model has to be in the injector before the request runs the command, which
    // bases the free notes permission on it.
    context->injector().mapValue<bramble::ModelMarketing>(std::make_shared<OfferingMarketing>());
    // The command is mapped only in this test; the others show the bar with open().
    context->commandMap().mapEvent<bramble::CmdBuildViewHeader, EventUI>(EventUI::CMD_BUILD_HEADER);
    request(EventUI::CMD_BUILD_HEADER, "ViewHeader");
    runtime.advance(0.1);
    auto header = live<ViewHeader>();
    ASSERT_NE(header, nullptr);
    // The bar is the only child of the layer, so the command has built it once.
    EXPECT_EQ(childrenOf("hud"), std::vector<std::string>{"ViewHeader"});
    EXPECT_TRUE(header->freeNotesAllowed());
    // Nothing clears `sent` here, so this is everything recorded since set-up: a single quiet
    // check.
    EXPECT_EQ(sent, std::vector<std::string>{"EventInbox.CMD_CHECK_INBOX quiet"});
    // The stage ignores touches while the bar is being brought in, and takes them again once that
    // is over.
    EXPECT_FALSE(stage->touchable());
    runtime.advance(1);
    EXPECT_TRUE(stage->touchable());
}

} // namespace
} // namespace header_test
