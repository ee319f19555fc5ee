/*
 * Checks the panel that offers one free race for each difficulty: row 0 is easy, row 1 medium and
 * row 2 hard. A test builds a world, passes it to update() and reads the rows back by part name
 * and row number. Taps go through the stage at the centre of a button, so slideIn() has to bring
 * the panel into view first. The races carried by LAUNCH_RACE collect in launched, where they are
 * compared with the world's own races.
 */
#include "views/components/maps/UIInfosFreeRacePanel.hpp"

#include "vantel/events/EventBasic.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/core/Clock.hpp"
#include "platform/display/TextField.hpp"

#include "game/views/components/maps/MapsFixture.hpp"
#include "support/RecordingLogger.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace maps_test {
namespace {

using bramble::UIInfosFreeRacePanel;

// The last index of every draw.
class LastDraw : public platform::Random {
public:
    // Just below 1, so that scaling and truncating stays inside the list: for two races 0.999 x 2
    // = 1.998, which gives index 1.
    double next() override { return 0.999; }
};

class UIInfosFreeRacePanelTest : public MapsFixture {
protected:
    void SetUp() override
    {
        MapsFixture::SetUp();
        // In place before the panel exists, so that the warning about a missing difficulty can be
        // looked up later.
        bramble::Log::addLogger(log);
        panel = std::make_unique<UIInfosFreeRacePanel>(addSprite());
        launches = panel->listen(UIInfosFreeRacePanel::LAUNCH_RACE, [this](platform::Event& event) {
            const auto& data = static_cast<bramble::vantel::EventBasic&>(event).data();
            // any_cast throws unless the event holds exactly this shared pointer type, so a change
            // of the payload type shows up here.
            launched.push_back(std::any_cast<std::shared_ptr<bramble::VORace>>(data));
        });
    }
    void TearDown() override
    {
        // The listener goes before the panel it listens to, and the panel before the base fixture,
        // which supplied its sprite.
        launches.reset();
        panel->destroy();
        panel.reset();
        // The generator a test installs is a local of its body and is gone by now, so the global
        // pointer to it has to be cleared.
        platform::installRandom(nullptr);
        bramble::Log::reset();
        MapsFixture::TearDown();
    }

    std::string text(const char* name, int row) const
    {
        // A missing field reads as a marker text, which fails a comparison without a null access.
        auto field = panel->field(name, row);
        return field ? field->text() : "<none>";
    }
    void slideIn()
    {
        panel->show();
        // Long enough for the slide to end. Button centres are read from the stage, so they must
        // be taken once the panel is at rest.
        runtime.advance(0.6);
    }

    std::unique_ptr<UIInfosFreeRacePanel> panel;
    platform::ListenerHandle launches;
    std::vector<std::shared_ptr<bramble::VORace>> launched;
    std::shared_ptr<testing_support::RecordingLogger> log =
        std::make_shared<testing_support::RecordingLogger>();
};

// The free races sit at indexes 5 to 7 of world(), after the five ranked ones. The changes below
// go through shared pointers, so the world passed to update() has them too.
TEST_F(UIInfosFreeRacePanelTest, EachRowShowsItsCostAndTheSoftRewardFirst)
{
    auto vo = world();
    const auto& races = vo->races();
    // Easy pays soft only, medium hard only, hard both.
    races[5]->setTicketCost(2);
    races[6]->setRewardSoftWinner(0);
    races[6]->setRewardHardWinner(4);
    races[7]->setRewardSoftWinner(300);
    races[7]->setRewardHardWinner(1);
    panel->update(*vo);

    auto title = std::dynamic_pointer_cast<platform::display::TextField>(panel->part("txtTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "MAPS_FREE_RACES");
    struct Row {
        int race;
        const char* ticket;
        const char* reward;
        bool soft;
        bool hard;
    };
    // Easy keeps the reward from race(), 100 + 10 = 110. Hard pays 300 soft and 1 hard: the text
    // gives the soft amount, and both icons show.
    const std::vector<Row> rows = {
        {10, "RACE_INFOS_NEED 2", "RACE_INFOS_REWARD 110", true, false},
        {11, "RACE_INFOS_NEED 1", "RACE_INFOS_REWARD 4", false, true},
        {12, "RACE_INFOS_NEED 1", "RACE_INFOS_REWARD 300", true, true},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(panel->race(i), nullptr);
        EXPECT_EQ(panel->race(i)->id(), rows[i].race);
        EXPECT_EQ(text("txtTicket", i), rows[i].ticket);
        EXPECT_EQ(text("txtReward", i), rows[i].reward);
        auto ticket = panel->field("txtTicket", i);
        auto reward = panel->field("txtReward", i);
        EXPECT_DOUBLE_EQ(panel->part("iTicket", i)->x(), ticket->x() + ticket->width());
        // Both icons wait just after the text; each shows when its reward is above 0.
        for (const char* icon : {"iPotato", "iBills"})
            EXPECT_DOUBLE_EQ(panel->part(icon, i)->x(), reward->x() + reward->width()) << icon;
        EXPECT_EQ(panel->part("iPotato", i)->visible(), rows[i].soft);
        EXPECT_EQ(panel->part("iBills", i)->visible(), rows[i].hard);
    }
}

// Compares pointers and not ids, so a launch has to hand over the world's own race object.
TEST_F(UIInfosFreeRacePanelTest, EachButtonLaunchesItsRowsRace)
{
    auto vo = world();
    panel->update(*vo);
    slideIn();
    for (int i = 0; i < 3; ++i) {
        const auto at = centreOf(*panel->button(i)->content());
        tap(at.x, at.y);
    }
    ASSERT_EQ(launched.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(launched[i], vo->races()[5 + i]);
    EXPECT_EQ(panel->getFocusButton("race_free_medium"), panel->button(1));
    // An id that belongs to another panel gives null.
    EXPECT_EQ(panel->getFocusButton("race_ranked_run"), nullptr);
}

// The draw takes any of a difficulty's races, the last one included; one race is always offered.
TEST_F(UIInfosFreeRacePanelTest, TheDrawCanOfferEveryRaceOfADifficulty)
{
    LastDraw last;
    platform::installRandom(&last);
    auto vo = world();
    // Easy now holds races 10 and 13, and the last index picks 13. Medium and hard have one race
    // each, so the same draw gives index 0 there.
    vo->addRace(race(13, "free", "easy"));
    panel->update(*vo);
    EXPECT_EQ(panel->race(0)->id(), 13);
    EXPECT_EQ(panel->race(1)->id(), 11);
    EXPECT_EQ(panel->race(2)->id(), 12);
}

// A world without a free race of a difficulty: that row is hidden, its button is off and never
// sends a launch without a race; the others work.
TEST_F(UIInfosFreeRacePanelTest, ARowWithoutARaceIsHiddenAndCannotLaunch)
{
    auto vo = world();
    // A copy: the erase does not reach the world until setRaces() hands the shorter list back.
    auto races = vo->races();
    races.erase(races.begin() + 6); // no medium
    vo->setRaces(races);
    panel->update(*vo);
    EXPECT_TRUE(log->contains("no free race \"medium\""));
    EXPECT_EQ(panel->race(1), nullptr);
    EXPECT_FALSE(panel->button(1)->visible());
    // Checked apart from visibility, since a hidden button could still be listening.
    EXPECT_FALSE(panel->button(1)->listening());
    for (const char* part : {"txtTicket", "iTicket", "txtReward", "iPotato", "iBills"})
        EXPECT_FALSE(panel->part(part, 1)->visible()) << part;
    EXPECT_EQ(panel->getFocusButton("race_free_medium"), nullptr);

    slideIn();
    const auto at = centreOf(*panel->button(1)->content());
    tap(at.x, at.y);
    EXPECT_TRUE(launched.empty());
    // The hard row, tapped in the same way, does launch. This shows that the silence of the medium
    // row is not due to the panel being out of reach.
    const auto hard = centreOf(*panel->button(2)->content());
    tap(hard.x, hard.y);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0]->id(), 12);
}

} // namespace
} // namespace maps_test
