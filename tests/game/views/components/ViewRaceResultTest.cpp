#include "views/components/ViewRaceResult.hpp"

#include "config/ConfigApplication.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/core/ListenerHandle.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "game/views/components/raceresult/RaceResultRecords.hpp"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace result_test {
namespace {

using bramble::ViewRaceResult;
using platform::audio::PlaybackRecord;

constexpr std::uint32_t kGreen = ViewRaceResult::COLOR_GREEN;
constexpr std::uint32_t kRed = ViewRaceResult::COLOR_RED;
constexpr std::uint32_t kBlue = ViewRaceResult::COLOR_BLUE;

// The result screen on the design-size stage with the game's layout and a stand-in of its atlas.
class ViewRaceResultTest : public widget_test::WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        bramble::ConfigApplication::reset();
        registerResultAtlas();
        installTexts();
        for (const char* id : {"jingleVictory", "jingleDefeat", "musicMenu"})
            declareSound(id);
    }
    void TearDown() override
    {
        listening.reset();
        if (screen)
            screen->remove();
        screen.reset();
        platform::text::Translations::clear();
        bramble::ConfigApplication::reset();
        WidgetFixture::TearDown();
    }

    ViewRaceResult& open(std::shared_ptr<bramble::DataBuilderRaceResult> data)
    {
        screen = std::make_shared<ViewRaceResult>();
        stage->addChild(screen);
        screen->registerView();
        screen->update(std::move(data));
        listening = screen->listenSignal(
            [this](const std::string& type, const std::any&) { signals.push_back(type); });
        return *screen;
    }

    // The screen goes with its atlas: the next one gets it again, as from a new build.
    void close()
    {
        listening.reset();
        screen->remove();
        screen.reset();
        registerResultAtlas();
    }

    std::shared_ptr<platform::display::TextField> field(const std::string& name) const
    {
        auto found = screen->text(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    std::string textOf(const std::string& name) const
    {
        auto found = field(name);
        return found ? found->text() : "<none>";
    }
    std::uint32_t colorOf(const std::string& name) const
    {
        auto found = field(name);
        return found ? found->color() : 0xDEAD;
    }
    bool shows(const std::string& name) const
    {
        auto found = screen->part(name);
        EXPECT_NE(found, nullptr) << name;
        return found && found->visible();
    }
    std::vector<const PlaybackRecord*> playbacks(const std::string& id) const
    {
        std::vector<const PlaybackRecord*> found;
        for (const auto& record : mixer->history())
            if (record.sound && record.sound->name() == id)
                found.push_back(mixer->record(record.id));
        return found;
    }

    std::shared_ptr<ViewRaceResult> screen;
    platform::ListenerHandle listening;
    std::vector<std::string> signals;
};

// Who won decides the highlight, which rewards show, the totals' colours and the jingle.
TEST_F(ViewRaceResultTest, TheOutcomeChoosesHighlightRewardsTotalsAndJingle)
{
    struct Case {
        const char* name;
        Skills user, opponent;
        Rewards rewards;
        bool green;
        const char* reward;
        bool softIcon;
        const char* xp;
        const char* total1;
        std::uint32_t color1;
        const char* total2;
        std::uint32_t color2;
        const char* jingle;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"win", kStrong, kWeak, {}, true, "120", true, "40 xp", "400 pts", kGreen, "300 pts", kRed, "jingleVictory"},
        {"loss", kWeak, kStrong, {}, false, "10", true, "5 xp", "300 pts", kRed, "400 pts", kGreen, "jingleDefeat"},
        // A draw is the loser's: red highlight, loser rewards, both totals red, the defeat jingle.
        {"draw", kStrong, kStrong, {}, false, "10", true, "5 xp", "400 pts", kRed, "400 pts", kRed, "jingleDefeat"},
        // No soft reward: the hard amount with the hard icon, even when it is 0 too.
        {"win, hard only", kStrong, kWeak, {0, 3, 40}, true, "3", false, "40 xp", "400 pts", kGreen, "300 pts", kRed,
         "jingleVictory"},
        {"win, nothing", kStrong, kWeak, {0, 0, 0}, true, "0", false, "0 xp", "400 pts", kGreen, "300 pts", kRed,
         "jingleVictory"},
        {"loss, hard only", kWeak, kStrong, {120, 3, 40, 0, 2, 7}, false, "2", false, "7 xp", "300 pts", kRed,
         "400 pts", kGreen, "jingleDefeat"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mixer->clearHistory();
        open(record(decide({c.user, c.opponent}), race("ranked", c.rewards)));
        screen->show();
        EXPECT_EQ(shows(ViewRaceResult::GREEN_SURLIGN), c.green);
        EXPECT_EQ(shows(ViewRaceResult::RED_SURLIGN), !c.green);
        EXPECT_EQ(textOf(ViewRaceResult::TXT_REWARD), c.reward);
        EXPECT_EQ(shows(ViewRaceResult::ICON_SOFT), c.softIcon);
        EXPECT_EQ(shows(ViewRaceResult::ICON_HARD), !c.softIcon);
        EXPECT_EQ(textOf(ViewRaceResult::TXT_XP), c.xp);
        EXPECT_EQ(textOf(ViewRaceResult::SCORE_PLAYER), c.total1);
        EXPECT_EQ(colorOf(ViewRaceResult::SCORE_PLAYER), c.color1);
        EXPECT_EQ(textOf(ViewRaceResult::SCORE_OPPONENT), c.total2);
        EXPECT_EQ(colorOf(ViewRaceResult::SCORE_OPPONENT), c.color2);
        ASSERT_FALSE(played().empty());
        EXPECT_EQ(played().front(), c.jingle);
        close();
    }
}

// Each round shows both sides' points, red for the side behind, so a tied round is green twice.
TEST_F(ViewRaceResultTest, RoundsAreRedForTheSideBehindAndGreenOtherwise)
{
    struct Row {
        const char* player;
        std::uint32_t playerColor;
        const char* opponent;
        std::uint32_t opponentColor;
    };
    struct Case {
        const char* name;
        Skills user, opponent;
        std::vector<Row> rows;
    };
    const std::vector<Case> cases = {
        {"win",
         kStrong,
         kWeak,
         {{"100 pts", kGreen, "50 pts", kRed},
          {"100 pts", kGreen, "50 pts", kRed},
          {"100 pts", kGreen, "100 pts", kGreen},
          {"100 pts", kGreen, "100 pts", kGreen}}},
        {"loss",
         kWeak,
         kStrong,
         {{"50 pts", kRed, "100 pts", kGreen},
          {"50 pts", kRed, "100 pts", kGreen},
          {"100 pts", kGreen, "100 pts", kGreen},
          {"100 pts", kGreen, "100 pts", kGreen}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(record(decide({c.user, c.opponent})));
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(round);
            const Row& row = c.rows[static_cast<std::size_t>(round)];
            EXPECT_EQ(textOf(ViewRaceResult::roundTextName(round, true)), row.player);
            EXPECT_EQ(colorOf(ViewRaceResult::roundTextName(round, true)), row.playerColor);
            EXPECT_EQ(textOf(ViewRaceResult::roundTextName(round, false)), row.opponent);
            EXPECT_EQ(colorOf(ViewRaceResult::roundTextName(round, false)), row.opponentColor);
        }
        EXPECT_EQ(textOf(ViewRaceResult::PLAYER_TITLE), "You");
        EXPECT_EQ(textOf(ViewRaceResult::OPPONENT_TITLE), "Opponent");
        EXPECT_EQ(textOf(ViewRaceResult::TITLE_SCORE), "Total points");
        EXPECT_EQ(textOf(ViewRaceResult::TITLE_REWARD), "Reward:");
        close();
    }
}

// A side's combo icon stands at half scale just right of the text of its combo round, on its
// middle; the combo's points are in the round's text; without a combo there is no icon.
TEST_F(ViewRaceResultTest, ComboIconsStandRightOfTheirRoundsText)
{
    struct Case {
        const char* name;
        Combo user, opponent;
        int userRound, opponentRound; // -1: no icon
        const char* userSpeed;
    };
    const std::vector<Case> cases = {
        {"none", None, None, -1, -1, "100 pts"},
        {"user on speed", Speed, None, 1, -1, "120 pts"},
        {"both", Speed, Defense, 1, 3, "120 pts"},
        {"opponent on attack", None, Attack, -1, 2, "100 pts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(record(decide({kStrong, kWeak, c.user, c.opponent})));
        EXPECT_EQ(textOf(ViewRaceResult::roundTextName(1, true)), c.userSpeed);
        for (const auto& [icon, round, player] :
             {std::tuple{ViewRaceResult::COMBO_PLAYER, c.userRound, true},
              std::tuple{ViewRaceResult::COMBO_OPPONENT, c.opponentRound, false}}) {
            SCOPED_TRACE(icon);
            auto image = screen->part(icon);
            ASSERT_NE(image, nullptr);
            EXPECT_DOUBLE_EQ(image->scaleX(), 0.5);
            EXPECT_EQ(image->visible(), round >= 0);
            if (round < 0)
                continue;
            auto text = field(ViewRaceResult::roundTextName(round, player));
            const auto lines = text->textBounds();
            const double textRight = text->x() + lines.x + lines.width;
            EXPECT_GE(image->x(), textRight);
            EXPECT_LE(image->x(), textRight + 20);
            EXPECT_NEAR(image->y() + image->height() / 2, text->y() + lines.y + lines.height / 2, 1);
            EXPECT_DOUBLE_EQ(image->height(), 48);
        }
        close();
    }
    // A record without combos after one with them hides the icons again.
    open(record(decide({kStrong, kWeak, Speed, Defense})));
    screen->update(record(decide({kStrong, kWeak})));
    EXPECT_FALSE(shows(ViewRaceResult::COMBO_PLAYER));
    EXPECT_FALSE(shows(ViewRaceResult::COMBO_OPPONENT));
}

// The sponsors' points in blue, 0 when the user had none; they count in the user's total.
TEST_F(ViewRaceResultTest, SponsorPointsShowInBlue)
{
    struct Case {
        std::vector<std::int32_t> sponsors;
        const char* points;
        const char* total;
    };
    for (const Case& c : {Case{{}, "0 pts", "400 pts"}, Case{{15, 25}, "40 pts", "440 pts"}}) {
        SCOPED_TRACE(c.points);
        open(record(decide({kStrong, kWeak, None, None, c.sponsors})));
        EXPECT_EQ(textOf(ViewRaceResult::POINTS_SPONSOR), c.points);
        EXPECT_EQ(colorOf(ViewRaceResult::POINTS_SPONSOR), kBlue);
        EXPECT_EQ(textOf(ViewRaceResult::SCORE_PLAYER), c.total);
        close();
    }
}

TEST_F(ViewRaceResultTest, PointsReplaceEveryMarkOfTheText)
{
    EXPECT_EQ(ViewRaceResult::pointsText(0), "0 pts");
    EXPECT_EQ(ViewRaceResult::pointsText(1234), "1234 pts");
    platform::text::Translations::install(
        platform::text::MoCatalogue::parse(testing_support::moFile({{"RACERESULT_PTS", "%points / %points"}}))
            .value());
    EXPECT_EQ(ViewRaceResult::pointsText(5), "5 / 5");
}

// Shown, the block waits below the stage for a second, then rises in half a second to rest 60
// above the bottom; hidden, it goes back down and the screen says so 1.01 s after the hide.
TEST_F(ViewRaceResultTest, TheBlockRisesAfterASecondAndLeavesInOneAndAHundredth)
{
    open(record(decide({kStrong, kWeak})));
    auto bloc = screen->bloc();
    ASSERT_NE(bloc, nullptr);
    const double resting = 1280 - 60 - bloc->height();
    EXPECT_GT(bloc->height(), 0);
    screen->show("none");
    EXPECT_DOUBLE_EQ(bloc->y(), 1280);
    runtime.advance(0.9);
    EXPECT_DOUBLE_EQ(bloc->y(), 1280);
    runtime.advance(0.7);
    EXPECT_NEAR(bloc->y(), resting, 0.5);

    screen->hide();
    runtime.advance(0.6);
    EXPECT_NEAR(bloc->y(), 1280, 0.5);
    runtime.advance(0.39);
    EXPECT_TRUE(signals.empty());
    runtime.advance(0.05);
    EXPECT_EQ(signals, std::vector<std::string>{bramble::BasicView::HIDDEN});
}

// A hide before the block has risen cancels the rise.
TEST_F(ViewRaceResultTest, AnEarlyHideCancelsTheRise)
{
    open(record(decide({kStrong, kWeak})));
    screen->show();
    runtime.advance(0.5);
    screen->hide();
    for (int step = 0; step < 20; ++step) {
        runtime.advance(0.1);
        EXPECT_GE(screen->bloc()->y(), 1280 - 1);
    }
    EXPECT_EQ(signals, std::vector<std::string>{bramble::BasicView::HIDDEN});
}

// When the jingle ends the menu music starts, looped at half volume, unless it already plays;
// not once the screen has begun to leave, since the next screen brings its own music.
TEST_F(ViewRaceResultTest, TheMenuMusicFollowsTheJingleWhileTheScreenStays)
{
    open(record(decide({kStrong, kWeak})));
    screen->show();
    EXPECT_TRUE(playbacks("musicMenu").empty());
    runtime.advance(0.6);
    auto music = playbacks("musicMenu");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_DOUBLE_EQ(music[0]->volume, 0.5);
    EXPECT_NE(music[0]->loops, 0);
    close();

    // Already playing: not started again.
    open(record(decide({kWeak, kStrong})));
    screen->show();
    runtime.advance(0.6);
    EXPECT_EQ(playbacks("musicMenu").size(), 1u);
    close();

    bramble::AudioEngine::stopSound("musicMenu");
    open(record(decide({kStrong, kWeak})));
    screen->show();
    runtime.advance(0.2);
    screen->hide();
    runtime.advance(0.6);
    EXPECT_EQ(playbacks("musicMenu").size(), 1u);
}

TEST_F(ViewRaceResultTest, RemovingReleasesTheAtlasOnce)
{
    open(record(decide({kStrong, kWeak})));
    screen->show();
    ASSERT_TRUE(bramble::GetVantelAssets::existTextureAtlas("raceResultScreen"));
    screen->remove();
    EXPECT_FALSE(bramble::GetVantelAssets::existTextureAtlas("raceResultScreen"));
    EXPECT_TRUE(screen->destroyed());
    screen->remove();
    runtime.advance(2);
    EXPECT_TRUE(signals.empty());
    screen.reset();
}

// A record without a race, or a layout without its parts, is a warning; the screen still comes
// and goes.
TEST_F(ViewRaceResultTest, BadRecordsAndLayoutsAreWarnedAbout)
{
    open(std::make_shared<bramble::DataBuilderRaceResult>());
    EXPECT_TRUE(log->contains("no finished race to show"));
    EXPECT_EQ(textOf(ViewRaceResult::SCORE_PLAYER), "");
    screen->show();
    screen->hide();
    runtime.advance(1.1);
    EXPECT_EQ(signals, std::vector<std::string>{bramble::BasicView::HIDDEN});
    close();
    signals.clear();

    auto empty = platform::xml::XmlDocument::parse("<root/>");
    ASSERT_TRUE(empty.ok());
    bramble::XMLManager::CONFIGS["ui"] = empty.value();
    open(record(decide({kStrong, kWeak})));
    EXPECT_EQ(screen->bloc(), nullptr);
    EXPECT_TRUE(log->contains("the layout has no block"));
    screen->show();
    screen->hide();
    runtime.advance(1.1);
    EXPECT_EQ(signals, std::vector<std::string>{bramble::BasicView::HIDDEN});
}

} // namespace
} // namespace result_test
