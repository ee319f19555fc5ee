/*
 * Checks the map picture with its four buttons: bronze, silver, gold and the free races. Each test
 * builds a map over a world with chosen wins, then reads the labels, the check marks and the grey
 * filter, or taps the buttons. CLICKED carries the pressed button's data as a string, and these
 * collect in clicked in the order of the taps. The map is given its world when it is made, so a
 * new set of wins needs a new build().
 */
#include "views/components/maps/UIMap.hpp"

#include "vantel/events/EventBasic.hpp"
#include "views/components/maps/UIButtonRace.hpp"
#include "platform/display/TextField.hpp"

#include "game/views/components/maps/MapsFixture.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace maps_test {
namespace {

using bramble::UIMap;

class UIMapTest : public MapsFixture {
protected:
    void TearDown() override
    {
        clicks.reset();
        // The map is made in build() and not in a SetUp, so it is null here if a test stops before
        // that.
        if (map)
            map->destroy();
        map.reset();
        MapsFixture::TearDown();
    }

    UIMap& build(std::shared_ptr<bramble::VOWorld> vo)
    {
        // Lets a test build several maps in a loop. The reference returned earlier is no longer
        // valid after this.
        if (map)
            map->destroy();
        map = std::make_unique<UIMap>(addSprite(), std::move(vo));
        clicks = map->listen(UIMap::CLICKED, [this](platform::Event& event) {
            clicked.push_back(
                std::any_cast<std::string>(static_cast<bramble::vantel::EventBasic&>(event).data()));
        });
        return *map;
    }
    // The label's text, or "check" when the check mark shows in its place.
    std::string progress(int index) const
    {
        const auto& button = map->button(index);
        // A check mark together with a visible label gives "both", which matches no expected text,
        // so the two cannot pass side by side.
        if (button->check && button->check->visible())
            return button->text && button->text->visible() ? "both" : "check";
        return button->text ? button->text->text() : "<none>";
    }

    std::unique_ptr<UIMap> map;
    platform::ListenerHandle clicks;
    std::vector<std::string> clicked;
};

TEST_F(UIMapTest, EachTierShowsItsWinsOrTheCheckMarkAndLockedTiersAreGrey)
{
    struct Case {
        std::vector<int> won;
        std::vector<std::string> labels; // bronze, silver, gold
        std::vector<bool> colours;       // silver, gold
    };
    // A tier is grey while it still has a race to win and a lower tier does too. With races 0, 1
    // and 2 won, silver is in colours at 1/2, and gold stays grey because race 3 is open.
    const std::vector<Case> cases = {
        {{}, {"MAPS_BRONZE_RACES 0/2", "MAPS_SILVER_RACES 0/2", "MAPS_GOLD_RACES 0/1"}, {false, false}},
        {{0}, {"MAPS_BRONZE_RACES 1/2", "MAPS_SILVER_RACES 0/2", "MAPS_GOLD_RACES 0/1"}, {false, false}},
        {{0, 1, 2}, {"check", "MAPS_SILVER_RACES 1/2", "MAPS_GOLD_RACES 0/1"}, {true, false}},
        {{0, 1, 2, 3}, {"check", "check", "MAPS_GOLD_RACES 0/1"}, {true, true}},
        // Nothing left anywhere: no tier is grey.
        {{0, 1, 2, 3, 4}, {"check", "check", "check"}, {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labels[0] + " " + c.labels[1]);
        build(world(c.won));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(progress(i), c.labels[i]) << i;
        EXPECT_TRUE(map->button(0)->inColours());
        EXPECT_EQ(map->button(1)->inColours(), c.colours[0]);
        EXPECT_EQ(map->button(2)->inColours(), c.colours[1]);
        // The grey comes from a filter on the button's content, so the flag and the filter must
        // agree.
        EXPECT_EQ(map->button(1)->content()->filter() == nullptr, c.colours[0]);
        EXPECT_EQ(map->button(2)->content()->filter() == nullptr, c.colours[1]);
    }
}

TEST_F(UIMapTest, ATierWithoutRankedRacesShowsTheCheckMark)
{
    auto vo = world();
    // A copy, which takes effect in the world only through setRaces().
    auto races = vo->races();
    races.erase(races.begin() + 4); // no gold race at all
    vo->setRaces(races);
    build(vo);
    // None of none counts as complete, so the mark shows and not "0/0".
    EXPECT_EQ(progress(2), "check");
    auto free = std::dynamic_pointer_cast<platform::display::TextField>(map->resolveUI(UIMap::FREE_TEXT));
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->text(), "MAPS_FREE_RACES");
}

// A grey tier still answers; each press raises the button's data.
TEST_F(UIMapTest, EveryButtonRaisesItsDataAndAnswersItsFocusId)
{
    build(world());
    // No race is won, so silver and gold are grey here. The taps do not follow the button order,
    // so the list below ties each string to its own button.
    for (int i : {2, 1, 0, 3}) {
        const auto at = centreOf(*map->button(i)->content());
        tap(at.x, at.y);
    }
    EXPECT_EQ(clicked, (std::vector<std::string>{"gold", "silver", "bronze", "free"}));
    const std::vector<std::string> ids{"race_bronze", "race_silver", "race_gold", "race_free"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(map->getFocusButton(ids[i]), map->button(i)) << ids[i];
    EXPECT_EQ(map->getFocusButton("race_ranked_run"), nullptr);
}

} // namespace
} // namespace maps_test
