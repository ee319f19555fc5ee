/*
 * Drives the countdown, the result panel and the round panel of the race screen through simulated
 * time and checks where their parts stand, what they show and what they play. The fixture
 * registers the pictures and the countdown's sound before a test builds its widget on a fresh
 * sprite. Each test then calls the widget, moves time on with runtime.advance() and reads
 * positions, scales and texts back. Expected coordinates follow from the picture sizes registered
 * here: a panel 640 wide is centred at x -320.
 */
#include "views/components/race/UICountRace.hpp"
#include "views/components/race/UIRaceResultPannel.hpp"
#include "views/components/race/UIRaceRoundPannel.hpp"

#include "models/vos/VORound.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

#include "game/views/components/WidgetFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::UICountRace;
using bramble::UIRaceResultPannel;
using bramble::UIRaceRoundPannel;
using bramble::VORound;

// The race screen's pictures beside the widgets', at the sizes of the game's art.
class UIRacePannelsTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        // The shared widget pictures and the race's own go into one list, so a single
        // registerAtlas() call covers both. Changing a size here changes the pivots, centring and
        // slide distances that the tests expect.
        std::vector<Picture> pictures = widgetPictures();
        for (const Picture& p : std::vector<Picture>{{"count3", 400, 400},
                                                     {"count2", 400, 400},
                                                     {"count1", 400, 400},
                                                     {"countGo", 400, 400},
                                                     {"roundPanelBack", 640, 220},
                                                     {"roundNumber1", 150, 150},
                                                     {"roundNumber2", 150, 150},
                                                     {"roundNumber3", 150, 150},
                                                     {"roundNumber4", 150, 150},
                                                     {"resultWinBack", 520, 140},
                                                     {"resultLooseBack", 520, 140}})
            pictures.push_back(p);
        registerAtlas(pictures);
        declareSound(UICountRace::SOUND);
    }

    // A missing field, or a part that is no TextField, gives a marker with the path, so a failed
    // comparison tells which part was absent instead of crashing on a null pointer.
    std::string text(const bramble::BasicUI& ui, const std::string& path) const
    {
        auto field = std::dynamic_pointer_cast<platform::display::TextField>(ui.resolveUI(path));
        return field ? field->text() : "<no " + path + ">";
    }
    // False for a missing part as well as for a hidden one; only a true answer proves that the
    // part is there.
    bool shown(const bramble::BasicUI& ui, const std::string& path) const
    {
        auto part = ui.resolveUI(path);
        return part && part->visible();
    }
};

TEST_F(UIRacePannelsTest, TheCountdownSoundsAtThreeTenthsAndFinishesAtTwoFifteenWhateverTheFrameRate)
{
    for (const double fps : {30.0, 60.0, 24.0}) {
        SCOPED_TRACE(fps);
        mixer->clearHistory();
        UICountRace count(addSprite(960, 640));
        double finishedAt = -1;
        count.addEventListener(UICountRace::FINISH,
                               platform::EventListener([&](platform::Event&) { finishedAt = (nowMs() / 1000); }));
        const double start = (nowMs() / 1000);
        count.start();
        ASSERT_EQ(count.images().size(), 4u);
        auto top = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(count.content());
        EXPECT_EQ(top->getChildAt(top->numChildren() - 1), count.images()[0]) << "\"count3\" lies on top";
        for (const auto& image : count.images()) {
            EXPECT_DOUBLE_EQ(image->scaleX(), 0);
            EXPECT_DOUBLE_EQ(image->pivotX(), 200) << "pivoted on its centre";
        }

        double soundAt = -1;
        // Runs 0.45 s past the expected end at 2.15 s, so a late finish is still recorded and
        // shows up as a wrong time.
        while ((nowMs() / 1000) - start < 2.6) {
            runtime.advance(1.0 / fps);
            if (soundAt < 0 && played() == std::vector<std::string>{UICountRace::SOUND})
                soundAt = (nowMs() / 1000) - start;
        }
        // The sound is noticed only at the end of a frame, so it may seem up to one frame late:
        // about 0.042 s at 24 frames a second.
        EXPECT_NEAR(soundAt, UICountRace::SOUND_DELAY, 1.0 / fps + 1e-9);
        ASSERT_GE(finishedAt, 0) << "the countdown never finished";
        // The fourth image starts at 3 x 0.55 = 1.65 s, grows for 0.2 s and fades for 0.3 s, which
        // makes 2.15 s.
        EXPECT_NEAR(finishedAt - start, 2.15, 1.0 / fps + 1e-9);
        for (const auto& image : count.images()) {
            EXPECT_DOUBLE_EQ(image->scaleX(), 2) << "swollen";
            EXPECT_DOUBLE_EQ(image->alpha(), 0) << "and faded";
        }
        count.destroy();
    }
}

TEST_F(UIRacePannelsTest, EachNumberPopsUpAtItsTurnThenSwellsAway)
{
    UICountRace count(addSprite());
    const double start = stage->juggler().elapsedTime();
    count.start();
    const auto& images = count.images();
    // "count2" grows from 0.55 s for 0.2 s, then swells and fades for 0.3 s; "count1" from 1.1 s.
    runtime.advance(0.65);
    // Uses the time the juggler really reached instead of assuming 0.65 s; near that value the
    // scale is (0.65 - 0.55) / 0.2 = 0.5.
    double t = stage->juggler().elapsedTime() - start;
    EXPECT_NEAR(images[1]->scaleX(), (t - 0.55) / 0.2, 1e-9) << "growing, at " << t;
    EXPECT_DOUBLE_EQ(images[2]->scaleX(), 0) << "not started";
    runtime.advance(0.2);
    t = stage->juggler().elapsedTime() - start;
    // The fade begins when the growth ends, at 0.55 + 0.2 = 0.75 s. At 0.85 s a third of it is
    // done: scale 1.33, alpha 0.67.
    const double fading = (t - 0.75) / 0.3;
    EXPECT_DOUBLE_EQ(images[0]->alpha(), 0) << "gone";
    EXPECT_NEAR(images[1]->scaleX(), 1 + fading, 1e-9) << "swelling while it fades, at " << t;
    EXPECT_NEAR(images[1]->alpha(), 1 - fading, 1e-9);
    count.destroy();
}

TEST_F(UIRacePannelsTest, ADestroyedCountdownMakesNoSoundAndRaisesNothing)
{
    UICountRace count(addSprite());
    bool finished = false;
    count.addEventListener(UICountRace::FINISH, platform::EventListener([&](platform::Event&) { finished = true; }));
    count.start();
    // Stops short of the sound at 0.3 s, so the sound and FINISH are both still pending when the
    // countdown is destroyed. The 3 s that follow would reach both.
    runtime.advance(0.2);
    count.destroy();
    runtime.advance(3);
    EXPECT_TRUE(played().empty());
    EXPECT_FALSE(finished);
}

TEST_F(UIRacePannelsTest, TheResultPanelShowsItsBackAndWordsForEachResult)
{
    UIRaceResultPannel result(addSprite(960, 0));
    ASSERT_NE(result.pannel(), nullptr);
    EXPECT_FALSE(result.visible());
    EXPECT_DOUBLE_EQ(result.pannel()->x(), -260) << "centred on the widget";
    EXPECT_TRUE(result.pannel()->isFlattened());
    struct Case {
        int result;
        bool win;
        const char* words;
    };
    // A draw shares the winner's back and differs from a win only in its words.
    for (const Case& c : {Case{-1, false, "RACERESULT_DEFEAT"}, Case{0, true, "RACERESULT_EQUALITY"},
                          Case{1, true, "RACERESULT_VICTORY"}}) {
        SCOPED_TRACE(c.result);
        result.setResult(c.result);
        EXPECT_EQ(shown(result, "sPannelResult.qBackWin"), c.win);
        EXPECT_EQ(shown(result, "sPannelResult.qBackLoose"), !c.win);
        EXPECT_EQ(text(result, "sPannelResult.txtResult"), c.words);
        EXPECT_TRUE(result.pannel()->isFlattened()) << "flattened again once its text changed";
    }
    result.show();
    EXPECT_TRUE(result.visible());
    EXPECT_DOUBLE_EQ(result.pannel()->y(), -140) << "starts its own height above";
    runtime.advance(0.5);
    EXPECT_NEAR(result.pannel()->y(), 0, 1e-9);
    result.destroy();
}

TEST_F(UIRacePannelsTest, TheRoundPanelNamesTheRoundAndItsSkillAndHangsFromTheTop)
{
    UIRaceRoundPannel round(addSprite(960, 0));
    ASSERT_NE(round.pannel(), nullptr);
    ASSERT_NE(round.resultPannel(), nullptr);
    EXPECT_DOUBLE_EQ(round.pannel()->x(), -320);
    for (const char* number : {"i1", "i2", "i3", "i4"})
        EXPECT_FALSE(shown(round, std::string("sPannelRound.") + number));
    // The result panel rides under the panel, behind its parts, its top 30 above the bottom.
    auto holder = round.resultPannel()->content();
    EXPECT_EQ(round.pannel()->getChildAt(0), holder);
    // 320 is the middle of the 640 wide panel. The result panel centres itself on its holder by
    // -260, so the two share one axis.
    EXPECT_DOUBLE_EQ(holder->x(), 320);
    EXPECT_DOUBLE_EQ(holder->y(), 220 - 30);

    struct Case {
        int index;
        const char* skill;
        int result;
        const char* key;
        const char* words;
    };
    // The index counts from 0 and the number pictures from 1, so index 2 shows i3 alone.
    // setRound() also fills the result panel from resultPlayer1 while leaving it hidden.
    for (const Case& c : {Case{0, "agility", 1, "SKILL_AGILITY", "RACERESULT_VICTORY"},
                          Case{1, "speed", 0, "SKILL_SPEED", "RACERESULT_EQUALITY"},
                          Case{2, "attack", -1, "SKILL_ATTACK", "RACERESULT_DEFEAT"},
                          Case{3, "defense", 1, "SKILL_DEFENSE", "RACERESULT_VICTORY"}}) {
        SCOPED_TRACE(c.index);
        VORound vo;
        vo.skill = c.skill;
        vo.resultPlayer1 = c.result;
        round.setRound(c.index, vo);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(shown(round, "sPannelRound.i" + std::to_string(i + 1)), i == c.index);
        EXPECT_EQ(text(round, "sPannelRound.txtSkill"), c.key);
        EXPECT_EQ(text(*round.resultPannel(), "sPannelResult.txtResult"), c.words);
        EXPECT_FALSE(round.resultPannel()->visible()) << "the result waits for showResult()";
    }

    round.show();
    // At -190 the lowest 30 of the panel's 220 already show; the slide then ends at -30.
    EXPECT_DOUBLE_EQ(round.pannel()->y(), -220 + 30);
    runtime.advance(0.5);
    EXPECT_NEAR(round.pannel()->y(), -30, 1e-9) << "hangs 30 above the top edge";
    round.showResult();
    EXPECT_TRUE(round.resultPannel()->visible());

    round.hide();
    // The panel turns invisible when the slide ends, between 0.2 and 0.31 s, and not when hide()
    // is called.
    runtime.advance(0.2);
    EXPECT_TRUE(round.visible()) << "still sliding";
    runtime.advance(0.11);
    // The way out has to clear the result panel too. Its bottom lies at 190 + 140 = 330 inside the
    // round panel, so at y -330 it just touches the top edge.
    EXPECT_NEAR(round.pannel()->y(), -(220 + 140) + 30, 1e-9);
    EXPECT_FALSE(round.visible());

    // A show during the hide replaces the slide.
    round.hide();
    runtime.advance(0.1);
    round.show();
    // Long enough for the interrupted hide to have ended as well; had it survived, it would have
    // left the panel invisible.
    runtime.advance(0.6);
    EXPECT_TRUE(round.visible());
    EXPECT_NEAR(round.pannel()->y(), -30, 1e-9);
    round.destroy();
    EXPECT_TRUE(round.destroyed());
}

TEST_F(UIRacePannelsTest, AMissingLayoutIsAWarningAndNothingBreaks)
{
    // The name matches no layout, so pannel() stays null and each later call has to cope without
    // it. The warning must carry the name that was asked for.
    UIRaceRoundPannel round(addSprite(), "noSuchLayout");
    EXPECT_EQ(round.pannel(), nullptr);
    VORound vo;
    vo.skill = "speed";
    round.setRound(0, vo);
    round.show();
    round.hide();
    round.showResult();
    runtime.advance(1);
    round.destroy();
    UIRaceResultPannel result(addSprite(), "noSuchLayout");
    result.setResult(1);
    result.show();
    result.destroy();
    EXPECT_TRUE(log->contains("noSuchLayout"));
}

} // namespace
} // namespace widget_test
