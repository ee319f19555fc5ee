/*
 * Drives the race result screen's mediator through the screen stack and reads back what it sends
 * on the context's event bus. A test opens the screen with a record, dispatches a footer click or
 * shows another screen, and then checks the lists that the listeners from SetUp fill. The screen
 * has to be open before a click counts, and closed before it can be opened again. Setting
 * overrides, the Facebook configuration and the random source are global, so TearDown puts them
 * back for the next test.
 */
#include "views/mediators/MediatorRaceResult.hpp"

#include "config/ConfigFacebook.hpp"
#include "consts/ActionsFooter.hpp"
#include "controllers/events/EventFooter.hpp"
#include "controllers/events/EventRace.hpp"
#include "controllers/events/EventSocial.hpp"
#include "models/vos/VOFacebookShare.hpp"
#include "models/vos/VOSocial.hpp"
#include "views/components/ViewRaceResult.hpp"
#include "platform/storage/Settings.hpp"

#include "game/views/components/ShellScreensFixture.hpp"
#include "game/views/components/raceresult/RaceResultRecords.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace result_test {
namespace {

using bramble::EventUI;
using bramble::ViewRaceResult;

// TestView takes its name as a pointer template argument, which must point to an object with
// static storage and cannot be a string literal. A name of its own also makes this a view class of
// its own for the mediator map.
inline constexpr char kRace[] = "ViewRace";
using ViewRace = screen_test::TestView<kRace>;

// The result screen shown through the stack, as the game shows it, with its mediator.
class MediatorRaceResultTest : public shell_test::ShellScreensFixture {
protected:
    void SetUp() override
    {
        ShellScreensFixture::SetUp();
        context->mediatorMap().mapView<ViewRaceResult, bramble::MediatorRaceResult, bramble::IView>();
        bramble::ViewClass::define(ViewRaceResult::viewClass());
        mapScreen<screen_test::ViewHome>();
        mapScreen<screen_test::ViewMaps>();
        mapScreen<ViewRace>();
        installTexts();
        // This host comes back in the link that the share test expects,
        // "//links.test/links/go/id/23".
        platform::storage::Settings::overrideForTest("social.shareHost", "links.test");
        bramble::ConfigFacebook::reset();
        const auto bus = context->eventDispatcher();
        bus->addEventListener(bramble::EventRace::CMD_LAUNCH, [this](platform::Event& event) {
            // The reference form of dynamic_cast throws std::bad_cast, so an event of another
            // class under this type cannot slip in as a null entry.
            launched.push_back(dynamic_cast<bramble::EventRace&>(event).race());
        });
        bus->addEventListener(bramble::EventSocial::CMD_SHARE, [this](platform::Event& event) {
            shared.push_back(dynamic_cast<bramble::EventSocial&>(event).social());
        });
        // Requests are recorded whoever sends them, the test's own hides included. That is why
        // close() and the tests empty the list after hiding something themselves.
        bus->addEventListener(EventUI::HIDE, [this](platform::Event& event) {
            hidden.push_back(dynamic_cast<EventUI&>(event).clazz().name());
        });
    }
    void TearDown() override
    {
        platform::storage::Settings::clearTestOverrides();
        bramble::ConfigFacebook::reset();
        // The replay test installs a source that lives on its own stack. If something throws
        // before that test takes it out, this line keeps later tests from drawing through a
        // dangling pointer.
        platform::installRandom(nullptr);
        ShellScreensFixture::TearDown();
    }

    std::shared_ptr<ViewRaceResult> open(std::shared_ptr<bramble::DataBuilderRaceResult> data)
    {
        // Registered anew for each opening, because the atlas goes away with the screen when it is
        // removed.
        registerResultAtlas();
        EventUI event(EventUI::SHOW, nullptr, ViewRaceResult::viewClass(), std::move(data), "screen", "none");
        context->dispatch(event);
        auto screen = live<ViewRaceResult>();
        // An ASSERT would not compile in a function that returns a value, so a failed opening is
        // reported here and the caller gets null.
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    void close()
    {
        EventUI event(EventUI::HIDE, nullptr, ViewRaceResult::viewClass(), nullptr, "screen");
        context->dispatch(event);
        hidden.clear();
    }
    // The action is a loose Value, so a test can send null or a number as well as a string.
    void click(platform::Value action)
    {
        bramble::EventFooter event(bramble::EventFooter::CLICK, nullptr, std::move(action));
        context->dispatch(event);
    }

    std::vector<std::shared_ptr<bramble::VORace>> launched;
    std::vector<std::shared_ptr<bramble::VOSocial>> shared;
    std::vector<std::string> hidden;
};

// A world's races in file order: three free easy races around a medium one, and a ranked one.
std::shared_ptr<bramble::VOWorld> worldOfRaces()
{
    auto world = std::make_shared<bramble::VOWorld>(0);
    // The third argument is the id the replay test reads back. Easy races come in the order 20,
    // 22, 23, and the only medium one is 21.
    world->addRace(race("free", {}, 20, "easy"));
    world->addRace(race("free", {}, 21, "medium"));
    world->addRace(race("free", {}, 22, "easy"));
    world->addRace(race("ranked", {}, 1, "bronze"));
    world->addRace(race("free", {}, 23, "easy"));
    return world;
}

// A free race gives way to a free race of its difficulty drawn in its world; any other race,
// won or lost, is launched again itself. The screen stays: the race screen's show hides it.
TEST_F(MediatorRaceResultTest, ReplayLaunchesTheRaceOrAFreeRaceOfItsDifficulty)
{
    struct Case {
        const char* name;
        const char* type;
        const char* difficulty;
        bool won;
        double draw;
        bool withWorld;
        int launchedId; // 0: the finished race itself
    };
    // The expected ids follow floor(draw x count) over the world's free races of the difficulty.
    // With three easy ones, 0 gives index 0 and id 20, 0.5 gives 1.5, so index 1 and id 22, and
    // 0.99 gives 2.97, so index 2 and id 23. The single medium race is index 0 even at 0.99. The
    // last two rows have nothing to draw from and fall back to the finished race.
    const std::vector<Case> cases = {
        {"lost ranked", "ranked", "bronze", false, 0, true, 0},
        {"won ranked", "ranked", "bronze", true, 0, true, 0},
        {"tutorial", "ftu", "easy", true, 0, true, 0},
        {"free, first draw", "free", "easy", true, 0, true, 20},
        {"free, middle draw", "free", "easy", false, 0.5, true, 22},
        {"free, last draw", "free", "easy", true, 0.99, true, 23},
        {"free medium", "free", "medium", true, 0.99, true, 21},
        {"free, no world", "free", "easy", true, 0, false, 0},
        {"free, none of its difficulty", "free", "hard", true, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launched.clear();
        // No race of worldOfRaces has the id 99, so a launched race with an id from 20 to 23 must
        // have come from the world.
        auto finished = race(c.type, {}, 99, c.difficulty);
        auto screen = open(record(c.won ? decide({kStrong, kWeak}) : decide({kWeak, kStrong}), finished,
                                  c.withWorld ? worldOfRaces() : nullptr));
        // Installed after the screen is open and taken out right after the click, so nothing else
        // can use up the one scripted draw.
        platform::ScriptedRandom draws({c.draw});
        platform::installRandom(&draws);
        click(bramble::ActionsFooter::RACE_REPLAY);
        platform::installRandom(nullptr);
        ASSERT_EQ(launched.size(), 1u);
        ASSERT_NE(launched[0], nullptr);
        if (c.launchedId == 0) {
            // Pointers are compared: the very same race object is launched, not an equal one.
            EXPECT_EQ(launched[0], finished);
        } else {
            EXPECT_EQ(launched[0]->id(), c.launchedId);
            EXPECT_EQ(launched[0]->difficultyType(), c.difficulty);
        }
        EXPECT_TRUE(hidden.empty());
        EXPECT_EQ(live<ViewRaceResult>(), screen);
        // The stack drops a show request for a class that is still live, so the next case would
        // otherwise get this case's screen and record.
        close();
    }
    EXPECT_TRUE(log->contains("no free race of difficulty \"hard\""));
}

// The share is the player's own story of a won race, with the game's link.
TEST_F(MediatorRaceResultTest, ShareSendsTheStoryOfAWonRace)
{
    open(record(decide({kStrong, kWeak})));
    click(bramble::ActionsFooter::RACE_SHARE);
    ASSERT_EQ(shared.size(), 1u);
    ASSERT_NE(shared[0], nullptr);
    const auto& story = shared[0]->facebookShare();
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(story->isExplicit());
    EXPECT_EQ(story->action_type(), "win");
    EXPECT_EQ(story->object_id(), "race");
    EXPECT_EQ(story->title(), "I won a race!");
    EXPECT_EQ(story->description(), "Can you beat it?");
    EXPECT_EQ(story->pictureUrl(), "OG_Winarace.png");
    EXPECT_EQ(story->link(), "//links.test/links/go/id/23");
    EXPECT_EQ(shared[0]->facebookInvite(), nullptr);
    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(hidden.empty());
}

// The footer's other actions, and clicks without an action, are not the result screen's.
TEST_F(MediatorRaceResultTest, OtherFooterActionsAreIgnored)
{
    open(record(decide({kStrong, kWeak})));
    // Two strings that name other actions, the replay action in lower case to show that case
    // counts, and two values that are not strings at all.
    for (const platform::Value& action :
         {platform::Value("GARAGE"), platform::Value("RACE_CONTINUE"), platform::Value("race_replay"),
          platform::Value(nullptr), platform::Value(3)})
        click(action);
    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(shared.empty());
    EXPECT_NE(live<ViewRaceResult>(), nullptr);
}

// The home and the race screens send the result screen away: it slides out and is removed 1.01 s
// later, with its atlas; other screens leave it, and once it is gone the footer reaches nothing.
TEST_F(MediatorRaceResultTest, TheHomeOrTheRaceScreenSendsItAway)
{
    for (const bramble::ViewClass& next : {screen_test::ViewHome::viewClass(), ViewRace::viewClass()}) {
        SCOPED_TRACE(next.name());
        auto screen = open(record(decide({kStrong, kWeak})));
        runtime.advance(2);
        show(screen_test::ViewMaps::viewClass());
        runtime.advance(1.5);
        EXPECT_EQ(live<ViewRaceResult>(), screen);
        hide(screen_test::ViewMaps::viewClass());
        // The hide of the maps screen was recorded too; without this the list would not show the
        // mediator's request alone.
        hidden.clear();

        show(next);
        // The clock stops at 1.0 s, just short of the 1.01 s delay, and then at 1.05 s, just past
        // it, which pins the moment of removal between the two.
        runtime.advance(1.0);
        EXPECT_EQ(live<ViewRaceResult>(), screen);
        EXPECT_TRUE(hidden.empty());
        runtime.advance(0.05);
        EXPECT_EQ(hidden, std::vector<std::string>{"ViewRaceResult"});
        EXPECT_EQ(live<ViewRaceResult>(), nullptr);
        // The test's own pointer keeps the object alive after the stack let go of it, so its state
        // can still be asked.
        EXPECT_TRUE(screen->destroyed());
        EXPECT_FALSE(bramble::GetVantelAssets::existTextureAtlas("raceResultScreen"));

        click(bramble::ActionsFooter::RACE_REPLAY);
        click(bramble::ActionsFooter::RACE_SHARE);
        EXPECT_TRUE(launched.empty());
        EXPECT_TRUE(shared.empty());
        // The second round needs the stack without this screen and the list without this hide.
        hide(next);
        hidden.clear();
    }
}

} // namespace
} // namespace result_test
