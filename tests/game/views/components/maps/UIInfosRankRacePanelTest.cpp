/*
 * Checks the panel of one ranked tier, which is active, locked or done depending on the races won.
 * A test calls update() with a tier, a world and the player's animal, then reads the state, the
 * texts and the gauges by part path. The animal counts only for the warning marks, where its
 * skills are set against the opponent's. Further tests cover the slide in from the right edge, the
 * delayed show and the launch button, whose events collect in launched.
 */
#include "views/components/maps/UIInfosRankRacePanel.hpp"

#include "vantel/events/EventBasic.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

#include "game/views/components/maps/MapsFixture.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace maps_test {
namespace {

using bramble::UIInfosRankRacePanel;
using State = UIInfosRankRacePanel::State;

class UIInfosRankRacePanelTest : public MapsFixture {
protected:
    void SetUp() override
    {
        MapsFixture::SetUp();
        panel = std::make_unique<UIInfosRankRacePanel>(addSprite());
        launches = panel->listen(UIInfosRankRacePanel::LAUNCH_RACE, [this](platform::Event& event) {
            const auto& data = static_cast<bramble::vantel::EventBasic&>(event).data();
            // The payload must be exactly this shared pointer type, or any_cast throws.
            launched.push_back(std::any_cast<std::shared_ptr<bramble::VORace>>(data));
        });
    }
    void TearDown() override
    {
        // The handle is dropped while the panel still exists, and the panel is destroyed while the
        // stage of the base fixture does.
        launches.reset();
        panel->destroy();
        panel.reset();
        MapsFixture::TearDown();
    }

    std::string text(const std::string& path) const
    {
        // A dot in the path steps into a container: "sInfos.txtName" is the field txtName inside
        // the sprite sInfos.
        auto field = panel->field(path);
        return field ? field->text() : "<none>";
    }
    bool shown(const std::string& path) const
    {
        // False both for a hidden part and for one that does not exist, so a false result alone
        // does not prove that the part is there.
        auto part = panel->part(path);
        return part && part->visible();
    }
    void slideIn()
    {
        panel->show();
        // Covers the whole slide, so positions read afterwards are those of the panel at rest.
        runtime.advance(0.6);
    }

    std::unique_ptr<UIInfosRankRacePanel> panel;
    platform::ListenerHandle launches;
    std::vector<std::shared_ptr<bramble::VORace>> launched;
};

// Translations are not installed: each text reads as its key.
TEST_F(UIInfosRankRacePanelTest, EachTierIsActiveLockedOrDoneByTheRacesWon)
{
    struct Case {
        std::vector<int> won;
        const char* tier;
        State state;
        int race; // the race shown when active
        const char* title;
        const char* notice;
    };
    // The number in a title is the tier's won races plus 1: with race 2 won, silver reads 2
    // although it is locked. Having nothing left to win is decided before the lock, as the last
    // case shows. A race of -1 means that the panel offers none.
    const std::vector<Case> cases = {
        {{}, "bronze", State::Active, 0, "MAPS_BRONZE_RACE 1", ""},
        {{0}, "bronze", State::Active, 1, "MAPS_BRONZE_RACE 2", ""},
        // Silver while a bronze race is unwon: locked, numbered from the silver races won.
        {{}, "silver", State::Locked, -1, "MAPS_SILVER_RACE 1", "MAPS_SILVER_LOCK"},
        {{2}, "silver", State::Locked, -1, "MAPS_SILVER_RACE 2", "MAPS_SILVER_LOCK"},
        {{}, "gold", State::Locked, -1, "MAPS_GOLD_RACE 1", "MAPS_GOLD_LOCK"},
        {{0, 1}, "gold", State::Locked, -1, "MAPS_GOLD_RACE 1", "MAPS_GOLD_LOCK"},
        {{0, 1}, "silver", State::Active, 2, "MAPS_SILVER_RACE 1", ""},
        // Every race of the tier won: done, with the tier's plural title.
        {{0, 1}, "bronze", State::Done, -1, "MAPS_BRONZE_RACES", "MAPS_BRONZE_DONE"},
        {{0, 1, 2, 3}, "gold", State::Active, 4, "MAPS_GOLD_RACE 1", ""},
        {{0, 1, 2, 3, 4}, "gold", State::Done, -1, "MAPS_GOLD_RACES", "MAPS_GOLD_DONE"},
        // Gold won before silver: gold has nothing left, which is done, not locked.
        {{0, 1, 4}, "gold", State::Done, -1, "MAPS_GOLD_RACES", "MAPS_GOLD_DONE"},
    };
    auto animal = bramble::test::exactAnimal({10, 10, 10, 10});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tier) + " " + c.title);
        // One panel goes through all the cases, so each update() must also undo what the one
        // before it showed. The world is a temporary that is gone after this line: whatever is
        // read below has to be held by the panel itself.
        panel->update(c.tier, *world(c.won), animal.get());
        EXPECT_EQ(panel->state(), c.state);
        EXPECT_EQ(text("txtTitle"), c.title);
        const bool active = c.state == State::Active;
        EXPECT_EQ(panel->launchButton()->active(), active);
        EXPECT_EQ(shown("sJauges"), active);
        EXPECT_EQ(shown("sInfos"), active);
        EXPECT_EQ(shown("txtLock"), !active);
        if (active) {
            ASSERT_NE(panel->race(), nullptr);
            EXPECT_EQ(panel->race()->id(), c.race);
        } else {
            EXPECT_EQ(panel->race(), nullptr);
            // The notice is compared only here, because the label is hidden while the tier is
            // active.
            EXPECT_EQ(text("txtLock"), c.notice);
        }
    }
}

// Traces one opponent through the panel: his four ratios set the gauge widths, and his skills
// against the animal's set the warning marks.
TEST_F(UIInfosRankRacePanelTest, TheActiveRaceShowsItsOpponentCostRewardAndGauges)
{
    auto vo = world();
    auto& first = vo->races()[0];
    // Ratios of a catalogue animal out of 300, in the file's order defense, speed, agility, attack:
    // defense 150, speed 75, agility 225, attack 30.
    first->setOpponent(bramble::test::ratioRacer({.5, .25, .75, .1}));
    first->opponent()->setAnimalName("Maximilian");
    first->setTicketCost(2);
    first->setRewardSoftWinner(300);
    first->setRewardHardWinner(3);
    // Attack meets the animal's defense (equal: no mark), defense its attack (150 > 149), speed and
    // agility their own (75 < 80, 225 > 200).
    auto animal = bramble::test::exactAnimal({/*defense*/ 30, /*speed*/ 80, /*agility*/ 200, /*attack*/ 149});
    panel->update("bronze", *vo, animal.get());

    EXPECT_EQ(text("sInfos.txtName"), "Maximilian");
    EXPECT_EQ(text("sInfos.txtTitleNote"), "RACE_INFOS_OPPONENT");
    EXPECT_EQ(text("sInfos.txtCarac0"), "SKILL_ATTACK");
    EXPECT_EQ(text("sInfos.txtCarac3"), "SKILL_AGILITY");
    EXPECT_EQ(text("sInfos.txtTicket"), "RACE_INFOS_NEED 2");
    auto ticket = panel->field("sInfos.txtTicket");
    EXPECT_DOUBLE_EQ(panel->part("sInfos.iTicket")->x(), ticket->x() + ticket->width());
    // Both rewards: the hard one with its icon.
    EXPECT_EQ(text("sInfos.txtReward"), "RACE_INFOS_REWARD 3");
    // One icon only: with 300 soft and 3 hard to win, the hard reward takes both the text and the
    // icon. The free race panel shows both icons in that case.
    EXPECT_TRUE(shown("sInfos.iBills"));
    EXPECT_FALSE(shown("sInfos.iPotato"));

    // With a width of 0 each clip would be 0 wide as well, and the comparisons below would prove
    // nothing.
    ASSERT_GT(panel->gaugeWidth(), 0);
    // The rows run attack, defense, speed, agility, which is not the order of the ratios above:
    // .5, .25, .75, .1 becomes .1, .5, .25, .75. A gauge 320 wide would be clipped to 32, 160, 80
    // and 240.
    const std::vector<double> shares{.1, .5, .25, .75};
    const std::vector<bool> marks{false, true, false, true};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto clip = panel->gauge(i)->clipRect();
        ASSERT_TRUE(clip.has_value());
        EXPECT_NEAR(clip->width, panel->gaugeWidth() * shares[i], 1e-9);
        EXPECT_DOUBLE_EQ(clip->height, panel->gaugeHeight());
        EXPECT_EQ(panel->warning(i)->visible(), marks[i]);
    }

    // Soft only: the coin.
    first->setRewardHardWinner(0);
    // The race was changed behind the panel's back; the new update() is what brings the texts and
    // icons in line.
    panel->update("bronze", *vo, animal.get());
    EXPECT_EQ(text("sInfos.txtReward"), "RACE_INFOS_REWARD 300");
    EXPECT_TRUE(shown("sInfos.iPotato"));
    EXPECT_FALSE(shown("sInfos.iBills"));
}

TEST_F(UIInfosRankRacePanelTest, OnlyTheActiveButtonLaunchesItsRace)
{
    auto animal = bramble::test::exactAnimal({10, 10, 10, 10});
    auto vo = world();
    panel->update("silver", *vo, animal.get());
    slideIn();
    const auto button = centreOf(*panel->launchButton()->content());
    // The centre must lie on the stage, which is 1920 wide. A tap beyond the edge would launch
    // nothing either, and the check of the locked tier would pass for the wrong reason.
    ASSERT_LT(button.x, 1920);
    tap(button.x, button.y);
    EXPECT_TRUE(launched.empty()) << "a locked tier launched";
    // The inactive button still takes the tap and answers it with a sound.
    EXPECT_EQ(played().back(), "sndUnavailable");

    // The same spot is tapped again, so the only thing that differs is the tier's state.
    panel->update("bronze", *vo, animal.get());
    tap(button.x, button.y);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], vo->races()[0]);
    EXPECT_EQ(panel->getFocusButton("race_ranked_run"), panel->launchButton());
    EXPECT_EQ(panel->getFocusButton("race_free_easy"), nullptr);
}

// The launch button sits centred, 40 above the panel's bottom; the panel waits past the right edge,
// centred below the header, and comes to rest with its last 30 pixels beyond the edge.
TEST_F(UIInfosRankRacePanelTest, SlidesInFromTheRightEdgeAndOutAgain)
{
    const double width = panel->width();
    const double height = panel->height();
    EXPECT_DOUBLE_EQ(panel->x(), 1920);
    // The header takes 182 of the 1280 pixels, and the panel is centred in the 1098 left. A panel
    // 760 high would stand at 182 + 338 / 2 = 351.
    EXPECT_DOUBLE_EQ(panel->y(), 182 + (1280 - 182 - height) / 2);
    // Measured inside the panel's own content, so the place of the panel on the stage does not
    // enter into it.
    const auto bounds = panel->launchButton()->content()->getBounds(panel->content().get());
    EXPECT_NEAR(bounds.x + bounds.width / 2, width / 2, 1);
    EXPECT_NEAR(bounds.y + bounds.height, height - 40, 1);
    EXPECT_FALSE(panel->visible());

    slideIn();
    EXPECT_TRUE(panel->visible());
    EXPECT_TRUE(panel->touchable());
    // A panel 720 wide would come to rest at 1920 - 720 + 30 = 1230.
    EXPECT_DOUBLE_EQ(panel->x(), 1920 - width + 30);

    panel->hide();
    // The two checks bracket the slide out: still visible after 0.05 s, hidden and back at its
    // waiting place after 0.15 s.
    runtime.advance(0.05);
    EXPECT_TRUE(panel->visible()) << "still sliding out";
    runtime.advance(0.1);
    EXPECT_FALSE(panel->visible());
    EXPECT_DOUBLE_EQ(panel->x(), 1920);
}

TEST_F(UIInfosRankRacePanelTest, AHideDropsTheShowStillWaiting)
{
    panel->showWithDelay(0.5);
    runtime.advance(0.2);
    panel->hide();
    EXPECT_FALSE(panel->showPending());
    // Well past the 0.5 s of the dropped show, which would have been seen by now.
    runtime.advance(1.5);
    EXPECT_FALSE(panel->visible());
    EXPECT_DOUBLE_EQ(panel->x(), 1920);

    // A later show replaces the first: one slide, after the last delay.
    panel->showWithDelay(0.5);
    // The first show was due at 0.5 s. Replaced at 0.3 s, it is due at 0.8 s: the panel is still
    // hidden at 0.6 s and visible at 0.9 s.
    runtime.advance(0.3);
    panel->showWithDelay(0.5);
    runtime.advance(0.3);
    EXPECT_FALSE(panel->visible());
    runtime.advance(0.3);
    EXPECT_TRUE(panel->visible());
}

} // namespace
} // namespace maps_test
