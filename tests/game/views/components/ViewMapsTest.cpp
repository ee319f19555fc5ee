/*
 * Drives the race map from a choice to a launch. A choice raised by the map is written to local
 * storage at once, may record a tracking id, and after a wait of half a second brings in either
 * the ranked panel or the free one. On opening, the stored choice selects the panel in the same
 * way but records nothing. A panel then hands its race to the launch command, which the fixture
 * collects in launched. Several checks depend on how much time has run since the last choice.
 */
#include "views/components/ViewMaps.hpp"

#include "vantel/events/EventBasic.hpp"
#include "views/components/maps/UIButtonRace.hpp"
#include "views/components/maps/UIInfosFreeRacePanel.hpp"
#include "views/components/maps/UIInfosRankRacePanel.hpp"
#include "views/components/maps/UIMap.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/maps/MapsTexts.hpp"
#include "platform/display/TextField.hpp"

#include "game/views/components/maps/MapsScreenFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace maps_test {
namespace {

using bramble::UIInfosRankRacePanel;
using bramble::ViewMaps;
using State = UIInfosRankRacePanel::State;

class ViewMapsTest : public MapsScreenFixture {
protected:
    // A press on the map's button of that data, as the button raises it.
    void choose(ViewMaps& screen, const std::string& data)
    {
        // The data is the bare name, such as "gold"; the screen adds the prefix when it stores
        // "ranked_gold".
        bramble::vantel::EventBasic event(bramble::UIMap::CLICKED, screen.map(), data);
        screen.map()->dispatch(event);
    }
    // The stage is 800 wide, so a visible panel whose x is 800 or more is still waiting off the
    // right edge. A panel part of the way in already counts.
    static bool slidIn(const bramble::BasicUI& panel) { return panel.visible() && panel.x() < 800; }
};

// The map reopens on the last choice; a missing or unknown value stores "free".
TEST_F(ViewMapsTest, OpensOnTheStoredChoice)
{
    struct Case {
        const char* stored; // null: never written
        const char* after;
        bool ranked;
        State state;
        const char* title;
    };
    // State and title are compared in the ranked rows alone; the free rows carry placeholders. No
    // race has been won here, which leaves bronze active and silver and gold locked.
    const std::vector<Case> cases = {
        {nullptr, "free", false, State::Empty, ""},
        {"", "free", false, State::Empty, ""},
        {"ranked_platinum", "free", false, State::Empty, ""},
        {"free", "free", false, State::Empty, ""},
        {"ranked_bronze", "ranked_bronze", true, State::Active, "MAPS_BRONZE_RACE 1"},
        // Silver while bronze races remain: the locked notice, the silver button grey.
        {"ranked_silver", "ranked_silver", true, State::Locked, "MAPS_SILVER_RACE 1"},
        {"ranked_gold", "ranked_gold", true, State::Locked, "MAPS_GOLD_RACE 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        // Clears what the previous row left, since the null row must start with no entry at all,
        // unlike the row that stores an empty text.
        bramble::LocalStorage::getInstance().removeData(ViewMaps::STORAGE_KEY);
        if (c.stored)
            store(c.stored);
        auto screen = openMap();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(stored(), c.after);
        runtime.advance(0.6);
        EXPECT_EQ(slidIn(*screen->rankPanel()), c.ranked);
        EXPECT_EQ(slidIn(*screen->freePanel()), !c.ranked);
        if (c.ranked) {
            EXPECT_EQ(screen->rankPanel()->state(), c.state);
            auto title = screen->rankPanel()->field("txtTitle");
            EXPECT_EQ(title->text(), c.title);
        }
        // Button 1 is the silver one and stays grey in every row, because its lock depends on the
        // races won and not on the stored choice.
        EXPECT_FALSE(screen->map()->button(1)->inColours());
        EXPECT_TRUE(sink->ids.empty()) << "restoring records nothing";
        screen->hide();
        runtime.step();
        // The next row must build a new screen that reads storage again, so the test stops if the
        // old one is still there.
        ASSERT_EQ(live<ViewMaps>(), nullptr);
    }
}

TEST_F(ViewMapsTest, EachChoiceIsStoredAndOnlySilverAndFreeAreRecorded)
{
    store("free");
    auto screen = openMap();
    ASSERT_NE(screen, nullptr);
    runtime.advance(0.6);
    struct Case {
        const char* data;
        const char* stored;
        std::vector<int> ids;
        bool ranked;
    };
    const std::vector<Case> cases = {
        {"gold", "ranked_gold", {}, true},
        {"silver", "ranked_silver", {150153}, true},
        {"bronze", "ranked_bronze", {}, true},
        {"free", "free", {150151}, false},
        // The same choice again slides the same panel out and in.
        {"free", "free", {150151}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        // Emptied per row, so the ids compared below belong to this choice alone.
        sink->ids.clear();
        // Taken before the choice and compared after the slide: coming back to the free panel must
        // offer the same three races.
        const auto freeRaces = std::vector{screen->freePanel()->race(0), screen->freePanel()->race(1),
                                           screen->freePanel()->race(2)};
        choose(*screen, c.data);
        EXPECT_EQ(stored(), c.stored) << "stored before the panels move";
        EXPECT_EQ(sink->ids, c.ids);
        runtime.advance(0.3);
        EXPECT_FALSE(slidIn(*screen->rankPanel()) || slidIn(*screen->freePanel())) << "waits half a second";
        // Now 0.9 s after the choice: the half-second wait is over and the chosen panel has come
        // into view.
        runtime.advance(0.6);
        EXPECT_EQ(slidIn(*screen->rankPanel()), c.ranked);
        EXPECT_EQ(slidIn(*screen->freePanel()), !c.ranked);
        if (c.ranked) {
            const std::string title = screen->rankPanel()->field("txtTitle")->text();
            // rfind with position 0 matches only at the start, so this is a prefix test; the race
            // number that follows the key is left out.
            EXPECT_EQ(title.rfind(bramble::mapsKey(c.data, "_RACE"), 0), 0u) << title;
        }
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(screen->freePanel()->race(i), freeRaces[i]) << "no new draw";
    }
}

// Two quick choices: only the last one's panel slides in.
TEST_F(ViewMapsTest, TwoQuickChoicesSlideInOnePanel)
{
    store("free");
    auto screen = openMap();
    ASSERT_NE(screen, nullptr);
    runtime.advance(0.6);
    choose(*screen, "bronze");
    runtime.advance(0.2);
    // This arrives 0.2 s into bronze's wait. If that wait were not cancelled, the ranked panel
    // would come in about 0.3 s from here.
    choose(*screen, "free");
    // Checks frame by frame, because a panel that slid in and out again would not be noticed at
    // the end.
    for (int frame = 0; frame < 45; ++frame) {
        runtime.runFrames(1);
        EXPECT_FALSE(screen->rankPanel()->visible()) << "frame " << frame;
    }
    EXPECT_TRUE(slidIn(*screen->freePanel()));

    // The same race the other way round, so neither panel is favoured by its kind.
    choose(*screen, "free");
    runtime.advance(0.2);
    choose(*screen, "silver");
    runtime.advance(1.5);
    EXPECT_FALSE(screen->freePanel()->visible());
    EXPECT_TRUE(slidIn(*screen->rankPanel()));
    EXPECT_EQ(screen->rankPanel()->field("txtTitle")->text(), "MAPS_SILVER_RACE 1");
}

// The race the panel hands out reaches the launch request: the copy the screen was built with.
TEST_F(ViewMapsTest, APanelsLaunchButtonSendsItsRaceToTheLaunchCommand)
{
    win(0);
    store("ranked_bronze");
    auto screen = openMap();
    ASSERT_NE(screen, nullptr);
    // The button travels with its panel, so its centre is read only once the wait and the slide
    // are over.
    runtime.advance(1.1);
    auto button = centreOf(*screen->rankPanel()->launchButton()->content());
    tap(button.x, button.y);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0]->id(), 1);
    EXPECT_NE(launched[0], races->getRaceById(1)) << "the model's own record";
    // The records are compared as pointers: the launched race is the very entry of the screen's
    // world, not an equal copy.
    EXPECT_EQ(launched[0], screen->world()->races()[1]);

    choose(*screen, "free");
    runtime.advance(1.1);
    // The layouts of this small stage place the rows above its top: the row's press is raised as
    // its button raises it.
    bramble::vantel::EventBasic press(bramble::UIInfosFreeRacePanel::LAUNCH_RACE, screen->freePanel(),
                                      screen->freePanel()->race(0));
    screen->freePanel()->dispatch(press);
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[1]->id(), 10);
    EXPECT_EQ(screen->getFocusButton("race_free_easy"), screen->freePanel()->button(0));
    EXPECT_EQ(screen->getFocusButton("race_ranked_run"), screen->rankPanel()->launchButton());
    EXPECT_EQ(screen->getFocusButton("race_gold"), screen->map()->button(2));
    // Names must match in full; the common beginning "race" gives no button.
    EXPECT_EQ(screen->getFocusButton("race"), nullptr);
}

TEST_F(ViewMapsTest, LeavesForTheHomeAndRaceScreensOnly)
{
    auto screen = openMap();
    ASSERT_NE(screen, nullptr);
    request(bramble::EventUI::SHOW, "ViewTickets");
    runtime.step();
    EXPECT_NE(live<ViewMaps>(), nullptr) << "a pop-up leaves the map in place";
    for (const char* leaving : {"ViewHome", "ViewRace"}) {
        SCOPED_TRACE(leaving);
        // The first pass uses the map opened above. The second has to open another, because
        // leaving for the home screen removed it.
        if (!live<ViewMaps>())
            openMap();
        ASSERT_NE(live<ViewMaps>(), nullptr);
        request(bramble::EventUI::SHOW, leaving);
        runtime.step();
        EXPECT_EQ(live<ViewMaps>(), nullptr);
    }
}

} // namespace
} // namespace maps_test
