/*
 * Plays decided races on the stage and checks the replay step by step. A race result is computed
 * first from scripted random draws, and UIRace then only shows it, counting its steps in frames.
 * UIRaceTest drives the scene directly through framesUntil() and timeline(), which follow the name
 * of the pending step. ViewRaceTest puts the whole screen around it and checks the skip button,
 * the end signal and the music. The generator, the figures' clock and several registries are
 * shared by the whole process, so both fixtures reset them.
 */
#include "views/components/race/UIRace.hpp"

#include "controllers/commands/build/datas/DataBuilderRace.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "views/components/ViewRace.hpp"
#include "views/components/uis/UIButton.hpp"

#include "config/ConfigApplication.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "models/vos/VORaceResult.hpp"
#include "models/vos/VOSponsor.hpp"
#include "models/vos/VOWorld.hpp"
#include "views/components/race/UICountRace.hpp"
#include "views/components/race/UIRaceLayers.hpp"
#include "views/components/race/UIRaceRoundPannel.hpp"
#include "views/components/race/UISheepsRace.hpp"
#include "views/components/race/UISponsor.hpp"
#include "views/components/uis/animals/AssetsItems.hpp"
#include "views/components/uis/animals/UIAnimal.hpp"
#include "platform/core/Clock.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/skeleton/WorldClock.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "game/views/components/uis/animals/AnimalPacks.hpp"
#include "support/models/Racers.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace race_test {
namespace {

using bramble::UIRace;
using bramble::VORaceResult;
using platform::skeleton::WorldClock;

// The smallest set of layouts these tests need for the replay. The textures named here are the
// four pictures that SetUp registers, and the two sponsor layouts serve the two billboards of the
// sponsor test.
const char* replayLayouts()
{
    return R"(<root>
  <uiBuilder name="raceRoundPannel">
    <item type="Sprite" name="sPannelRound" texture="" x="0" y="0" scaleX="1" scaleY="1" alpha="1" rotation="0">
      <item type="Image" name="iBack" texture="pannel" x="0" y="0" scaleX="1" scaleY="1" alpha="1" rotation="0"/>
      <item type="TextField" name="txtSkill" texture="" x="10" y="10" width="200" height="60" font="MrBubbleFont"
            color="0x000000" size="40" bold="false" align="center" scaleX="1" scaleY="1" alpha="1" rotation="0"/>
    </item>
  </uiBuilder>
  <uiBuilder name="raceResultPannel">
    <item type="Sprite" name="sPannelResult" texture="" x="0" y="0" scaleX="1" scaleY="1" alpha="1" rotation="0">
      <item type="Image" name="qBackWin" texture="pannel" x="0" y="0" scaleX="1" scaleY="1" alpha="1" rotation="0"/>
      <item type="Image" name="qBackLoose" texture="pannel" x="0" y="0" scaleX="1" scaleY="1" alpha="1" rotation="0"/>
      <item type="TextField" name="txtResult" texture="" x="10" y="10" width="200" height="60" font="MrBubbleFont"
            color="0x000000" size="40" bold="false" align="center" scaleX="1" scaleY="1" alpha="1" rotation="0"/>
    </item>
  </uiBuilder>
  <uiBuilder name="race0_startPoint">
    <item type="Image" name="i" texture="post" x="0" y="500" scaleX="1" scaleY="1" alpha="1" rotation="0"/>
  </uiBuilder>
  <uiBuilder name="race0_arrival">
    <item type="Image" name="i" texture="post" x="0" y="400" scaleX="1" scaleY="1" alpha="1" rotation="0"/>
  </uiBuilder>
  <uiBuilder name="race_agility_block">
    <item type="Image" name="i" texture="block" x="0" y="1000" scaleX="1" scaleY="1" alpha="1" rotation="0"/>
  </uiBuilder>
  <uiBuilder name="race_speed_block">
    <item type="Image" name="i" texture="block" x="0" y="1050" scaleX="1" scaleY="1" alpha="1" rotation="0"/>
  </uiBuilder>
  <uiBuilder name="btnSkip">
    <item type="Sprite" name="sBtnSkip" texture="" x="0" y="0" scaleX="1" scaleY="1" alpha="1" rotation="0">
      <item type="Image" name="iBack" texture="pannel" x="0" y="0" scaleX="1" scaleY="1" alpha="1" rotation="0"/>
      <item type="TextField" name="text" texture="" x="10" y="10" width="200" height="60" font="MrBubbleFont"
            color="0xFFFFFF" size="40" bold="false" align="center" scaleX="1" scaleY="1" alpha="1" rotation="0"/>
    </item>
  </uiBuilder>
  <uiBuilder name="sponsor0_1">
    <item type="Image" name="i" texture="billboard" x="0" y="300" scaleX="1" scaleY="1" alpha="1" rotation="0"/>
  </uiBuilder>
  <uiBuilder name="sponsor0_2">
    <item type="Image" name="i" texture="billboard" x="0" y="300" scaleX="1" scaleY="1" alpha="1" rotation="0"/>
  </uiBuilder>
</root>)";
}

// The draws a test scripts, then 0 for ever: no combo, the first music track.
class Draws : public platform::Random {
public:
    explicit Draws(std::vector<double> script = {}) : _script(std::move(script)) {}
    // Running past the end of the script is allowed and gives 0, so a test scripts only the draws
    // it cares about.
    double next() override { return _next < _script.size() ? _script[_next++] : 0; }

private:
    std::vector<double> _script;
    std::size_t _next = 0;
};

// The same value goes into each result, so the outcome depends only on the skills, the sponsors
// and the draws.
constexpr int kDifficulty = 100;

// Makes a sponsor of world 0; the layer name decides behind what its billboard stands.
std::shared_ptr<bramble::VOSponsor> sponsor(int id, int skinId, int points, const char* layer)
{
    auto vo = std::make_shared<bramble::VOSponsor>();
    vo->setId(id);
    vo->setWorld(0);
    vo->setSkinId(skinId);
    vo->setPoints(points);
    vo->setLayer(layer);
    return vo;
}

// Holds a world, a race and one replay at a time. A test calls decide(), then build(), then
// start() on the scene, and runs frames from there.
class UIRaceTest : public widget_test::WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        // The clock, the animal scale and the item assets outlive a test, so they are reset here
        // as well as in TearDown, whatever ran before.
        WorldClock::clock().reset();
        bramble::UIAnimal::ANIMAL_SCALE.reset();
        bramble::AssetsItems::reset();
        auto layouts = platform::xml::XmlDocument::parse(replayLayouts());
        ASSERT_TRUE(layouts.ok()) << layouts.error();
        // The scene looks its layouts up in this global entry, so it has to be filled before
        // build().
        bramble::XMLManager::CONFIGS["ui"] = layouts.value();
        widget_test::registerAtlas(
            {{"pannel", 300, 100}, {"post", 120, 300}, {"block", 90, 80}, {"billboard", 400, 200}});
        // A pack is named after the family and the type of an animal: racer() makes "lamb" and
        // "sheep", both of type "farmer".
        widget_test::registerPack("lamb_farmer", widget_test::kBones, 100);
        widget_test::registerPack("sheep_farmer", widget_test::kBones, 100);
        widget_test::registerPack(bramble::UIAnimal::EFFECTS_BACK, {"fx"});
        widget_test::registerPack(bramble::UIAnimal::EFFECTS_TOP, {"fx"});
        for (const char* id : {"musicRaceWorld0-0", "musicRaceWorld0-1", "sndRoundStart", "sndRaceCountdownFull",
                               "sndRunLamb", "sndRunSheep", "sndRoundAgility", "sndRoundSpeed", "sndRoundAttack",
                               "sndRoundDefense", "sndCombo", "sndRoundVictory", "sndRoundDefeat",
                               "sndSponsorBoost"})
            declareSound(id);
        world = std::make_shared<bramble::VOWorld>();
        // Stored under "bronze", the difficulty type given to the race below; the sky takes its
        // two colours from this entry.
        world->setGradient("bronze", {0x3efaea, 0xffd23b});
        race = std::make_shared<bramble::VORace>();
        race->setId(4);
        race->setDifficultyType("bronze");
    }
    void TearDown() override
    {
        // The replay goes first, while the generator, the clock and the stage it uses are still
        // there.
        if (replay)
            replay->destroy();
        replay.reset();
        // Done before the fixture's members are destroyed, since _draws owns the generator that is
        // installed.
        platform::installRandom(nullptr);
        bramble::AssetsItems::reset();
        bramble::UIAnimal::ANIMAL_SCALE.reset();
        WorldClock::clock().reset();
        WidgetFixture::TearDown();
    }

    // Makes a racer with exactly the given skills, whose figure is found through its family and
    // type.
    static std::shared_ptr<bramble::VOPlayer> racer(const std::string& family, bramble::test::Skills skills,
                                                    bramble::VOPlayer::Sponsors sponsors = {})
    {
        auto animal = bramble::test::exactAnimal(skills);
        animal->setFamily(family);
        animal->setType("farmer");
        animal->setPurchased(true);
        animal->setName("Biscuit");
        return bramble::test::userRacer(animal, std::move(sponsors));
    }

    // Decided with the scripted draws, which are then left for the replay.
    std::shared_ptr<VORaceResult> decide(std::shared_ptr<bramble::VOPlayer> user,
                                         std::shared_ptr<bramble::VOPlayer> opponent, std::vector<double> draws = {})
    {
        // The generator is kept in the fixture because only a raw pointer is installed, and the
        // replay goes on drawing from it after this function returns. Building the result uses up
        // the first draws, so a script has to begin with those.
        _draws = std::make_unique<Draws>(std::move(draws));
        platform::installRandom(_draws.get());
        return std::make_shared<VORaceResult>(std::move(user), std::move(opponent), kDifficulty);
    }

    UIRace& build(std::shared_ptr<VORaceResult> result)
    {
        // Overwrites the replay without calling destroy() on the old one, so a test that builds in
        // a loop has to do that itself at the end of each pass.
        replay = std::make_unique<UIRace>(addSprite(), world, race, std::move(result));
        replay->addEventListener(UIRace::START, platform::EventListener([this](platform::Event&) { ++starts; }));
        replay->addEventListener(UIRace::FINISH, platform::EventListener([this](platform::Event&) { ++finishes; }));
        return *replay;
    }

    // Frames until the pending step is that one, at most `most`; the frames run.
    int framesUntil(const std::string& step, int most = 400)
    {
        for (int n = 0; n < most; ++n) {
            // Looks before it runs a frame, so a step that is already pending gives 0. The time
            // must be above 0 as well, so a name without a running wait does not count.
            if (replay->stepName() == step && replay->callbackTime() > 0)
                return n;
            runtime.runFrames(1);
        }
        // Fails the test but does not stop it; the -1 and the name of the last step help to see
        // where the replay got stuck.
        ADD_FAILURE() << "never reached " << step << "; at " << replay->stepName();
        return -1;
    }
    // Each step that runs, with the frames since the one before, to the entry of the arrival post.
    std::vector<std::pair<std::string, int>> timeline()
    {
        std::vector<std::pair<std::string, int>> steps;
        // Follows the pending step and writes a pair down when the name changes, so two steps of
        // the same name in a row would merge into one. Call it just when a step has become
        // pending, or the first count comes out short.
        std::string pending = replay->stepName();
        int since = 0;
        for (int n = 0; n < 2000 && !replay->sheeps()->endPoint(); ++n) {
            runtime.runFrames(1);
            ++since;
            // The last step ends when the arrival post appears, whether or not the name changes,
            // so it is closed on that sign too. The limit of 2000 frames only ends a replay that
            // never gets there.
            if (replay->stepName() != pending || replay->sheeps()->endPoint()) {
                steps.emplace_back(pending, since);
                pending = replay->stepName();
                since = 0;
            }
        }
        return steps;
    }

    std::shared_ptr<bramble::VOWorld> world;
    std::shared_ptr<bramble::VORace> race;
    std::unique_ptr<UIRace> replay;
    // The counters run on for the life of the fixture; tests with several passes set the one they
    // use back to 0.
    int starts = 0;
    int finishes = 0;

private:
    std::unique_ptr<Draws> _draws;
};

// Strong is ahead in all four skills, so the pairings give a clear win or loss, and even against
// even gives a draw.
const bramble::test::Skills kEven{100, 100, 100, 100};
const bramble::test::Skills kStrong{200, 200, 200, 200};

TEST_F(UIRaceTest, BuildsTheSkyTheLayersAndTheRunnersAndNothingMovesBeforeTheStart)
{
    UIRace& scene = build(decide(racer("lamb", kStrong), racer("sheep", kEven)));
    ASSERT_NE(scene.sky(), nullptr);
    EXPECT_EQ(scene.sky()->getVertexColor(0), 0x3efaeau);
    // Vertex 0 has the first gradient colour and vertex 2 the second. The lower sky, which begins
    // at 600, is filled with that second colour, so the two quads join without an edge.
    EXPECT_EQ(scene.sky()->getVertexColor(2), 0xffd23bu);
    EXPECT_EQ(scene.lowerSky()->color(), 0xffd23bu);
    EXPECT_DOUBLE_EQ(scene.lowerSky()->y(), 600);
    ASSERT_EQ(scene.layers().size(), 6u);
    // The share of the scene's speed at which each layer scrolls, from the farthest back to the
    // foreground at full speed.
    const std::vector<double> factors{0.02, 0.2, 0.4, 0.6, 0.8, 1};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(scene.layers()[i]->parallaxSpeed(), factors[i]);
    // Back to front: the sky quads, five layers, the runners, the foreground, the round panel.
    auto content = scene.contentAsContainer();
    // The runners stand directly above layer 4, the ground, and directly below layer 5.
    EXPECT_EQ(content->getChildIndex(scene.sheeps()->content().get()),
              content->getChildIndex(scene.layers()[4]->content().get()) + 1);
    EXPECT_EQ(content->getChildIndex(scene.layers()[5]->content().get()),
              content->getChildIndex(scene.sheeps()->content().get()) + 1);
    EXPECT_FALSE(scene.roundPannel()->visible());
    EXPECT_DOUBLE_EQ(scene.speed(), 34);
    // The higher of the two totals is the scale for the runners' places, so the leader can reach
    // the end of the course and not pass it.
    EXPECT_EQ(scene.maxPoints(), std::max(scene.sheeps()->raceResult()->totalScorePlayer1(),
                                          scene.sheeps()->raceResult()->totalScorePlayer2()));

    const double layerX = scene.layers()[4]->elementSprite()->x();
    // One second at 30 frames a second, time enough for any movement to show.
    runtime.runFrames(30);
    EXPECT_EQ(scene.callbackTime(), -1) << "nothing is pending before start()";
    EXPECT_DOUBLE_EQ(scene.layers()[4]->elementSprite()->x(), layerX);
}

// The steps of the four rounds, each after the frames of the one before.
TEST_F(UIRaceTest, PlaysTheRoundsFrameByFrameWithAPauseOnlyForACombo)
{
    // The two cases differ only in the draws. comboRound is the round that gets the extra pause,
    // or -1 when there is none.
    struct Case {
        const char* name;
        // Combos: player 1's, then player 2's (indexes into the combos' labels).
        std::vector<double> comboDraws;
        int comboRound;
    };
    // The empty sponsor slots take seven draws first; then 0.2 x 5 is the first label after
    // "none", the attack round (index 2).
    std::vector<double> attackCombo(7, 0.99);
    // Placed eighth in the script, behind the seven draws above. The draws after it are 0, so no
    // other combo comes up.
    attackCombo.push_back(0.2);
    for (const Case& c : {Case{"no combo", {}, -1}, Case{"an attack combo", attackCombo, 2}}) {
        SCOPED_TRACE(c.name);
        UIRace& scene = build(decide(racer("lamb", kStrong), racer("sheep", kEven, {}), c.comboDraws));
        scene.start();
        // start() makes the first step pending at once, so no frame has to run.
        EXPECT_EQ(framesUntil("startCount"), 0);
        EXPECT_EQ(scene.callbackTime(), 12);
        // Counts from the moment startCount is pending: its wait of 12 frames, then the countdown
        // of 2.15 x 30 = 64.5 frames, which takes 65.
        const int countdown = framesUntil("startRoundBase");
        EXPECT_EQ(starts, 1);
        // 2.15 s of tweens, in whole frames.
        EXPECT_NEAR(countdown, 12 + 65, 1);
        EXPECT_TRUE(scene.isStarted());
        EXPECT_EQ(scene.countRace(), nullptr) << "the countdown goes once it has run";
        EXPECT_TRUE(scene.roundPannel()->visible());

        const auto steps = timeline();
        std::vector<std::pair<std::string, int>> expected;
        // How long the action of each round lasts, in frames; the third entry belongs to the
        // attack round.
        const std::vector<int> actions{84, 135, 36, 36};
        for (int r = 0; r < 4; ++r) {
            // The race start and each next-round step wait 12 frames before the action.
            expected.push_back({"startRoundBase", 12});
            expected.push_back({"startCombo", actions[static_cast<std::size_t>(r)]});
            // The combo pause comes between the action and the moment the runners are moved, and
            // only in that one round.
            if (r == c.comboRound)
                expected.push_back({"startAnimAfterCombo", 30});
            expected.push_back({"replaceSheeps", 30});
            expected.push_back({"startRoundSponsor", 22});
            expected.push_back({"replaceSponsor", 45});
            expected.push_back({"stopRoundSponsor", 22});
        }
        EXPECT_EQ(steps, expected);
        int total = 0;
        for (const auto& [name, frames] : steps)
            total += frames;
        // Without a combo each round has 12 + 30 + 22 + 45 + 22 = 131 frames of fixed waits. Four
        // rounds make 524, and the actions add 84 + 135 + 36 + 36 = 291, which gives 815.
        EXPECT_EQ(total, 815 + (c.comboRound >= 0 ? 30 : 0));
        // One past the last index, as the rounds count from 0.
        EXPECT_EQ(scene.currentRound(), 4);
        // The next pass builds a new scene in the same member, so this one is taken down first.
        replay->destroy();
        replay.reset();
        starts = 0;
    }
}

// Covers a win, a loss and a draw, and follows each replay past its last round to the FINISH
// event.
TEST_F(UIRaceTest, TheRunnersEndWhereTheirTotalsPutThemAndTheReplayEndsWhenBothHaveLeft)
{
    struct Case {
        const char* name;
        bramble::test::Skills player1;
        bramble::test::Skills player2;
    };
    for (const Case& c : {Case{"won", kStrong, kEven}, Case{"lost", kEven, kStrong}, Case{"drawn", kEven, kEven}}) {
        SCOPED_TRACE(c.name);
        auto result = decide(racer("lamb", c.player1), racer("sheep", c.player2));
        UIRace& scene = build(result);
        // Runs the countdown and then all four rounds; the frame counts are not needed here, only
        // the state they lead to.
        scene.start();
        framesUntil("startRoundBase");
        timeline();
        // The last move is over; the arrival post has not reached its stop yet.
        runtime.runFrames(1);
        ASSERT_FALSE(scene.isFinished());
        auto* sheeps = scene.sheeps();
        // Read before the finish, since both runners go on to leave the screen.
        const double x1 = sheeps->player1()->x();
        const double x2 = sheeps->player2()->x();
        if (result->draw()) {
            EXPECT_DOUBLE_EQ(x1, x2);
        }
        // Holds whoever wins, because the places are scaled by the higher total. In a draw both
        // runners stand there.
        EXPECT_DOUBLE_EQ(std::max(x1, x2), sheeps->maxPos()) << "the leader stands at the end of its course";

        int frames = 0;
        // Bounded, so a replay that never finishes fails the check below and does not hang.
        while (finishes == 0 && frames < 1000) {
            runtime.runFrames(1);
            ++frames;
        }
        EXPECT_EQ(finishes, 1);
        EXPECT_TRUE(scene.isResult());
        EXPECT_FALSE(scene.isStarted());
        // A further second shows that the event is not raised again in later frames.
        runtime.runFrames(30);
        EXPECT_EQ(finishes, 1);
        replay->destroy();
        replay.reset();
        finishes = 0;
    }
}

TEST_F(UIRaceTest, SponsorBillboardsEnterInTheirRoundBehindOneAnotherAndLeaveOffScreen)
{
    // The player's two sponsors stay in the first round's slots: the shuffles keep every place.
    std::vector<double> keep(1 + 7, 0.99);
    keep.push_back(0);
    keep.push_back(0);
    auto result = decide(racer("lamb", kStrong, {sponsor(1, 1, 5, "background"), sponsor(2, 2, 15, "ground")}),
                         racer("sheep", kEven), keep);
    // The rest of the test relies on both sponsors being in the first round, so it stops here if
    // the draws put them elsewhere.
    ASSERT_NE(result->sponsors()[0], nullptr);
    ASSERT_NE(result->sponsors()[1], nullptr);
    UIRace& scene = build(result);
    scene.start();
    // At this step the billboards have come in and the sponsors' points have not yet moved the
    // runner.
    framesUntil("replaceSponsor", 600);
    ASSERT_EQ(scene.sponsors().size(), 2u);
    // References into the scene's own list: they hold only while the billboards are on the screen,
    // so they are used at once.
    const auto& first = *scene.sponsors()[0];
    const auto& second = *scene.sponsors()[1];
    // Each has scrolled one frame's step since it entered.
    EXPECT_DOUBLE_EQ(second.x() - first.x(), std::trunc(first.width() + 30));
    auto content = scene.contentAsContainer();
    // The place among the children of the scene; a higher index is drawn later and so lies in
    // front.
    const auto index = [&](const bramble::BasicUI& ui) { return content->getChildIndex(ui.content().get()); };
    // A sponsor of the "ground" belongs to layer 4, and any other one here to layer 3.
    const auto layerOf = [&](const bramble::VOSponsor& vo) {
        return vo.layer() == "ground" ? scene.layers()[4].get() : scene.layers()[3].get();
    };
    for (const auto& billboard : scene.sponsors())
        EXPECT_GT(index(*billboard), index(*layerOf(*billboard->sponsor())));
    EXPECT_LT(index(*scene.sponsors()[0]), index(*scene.layers()[4]))
        << "a background billboard stands behind the ground";
    EXPECT_LT(index(*scene.sponsors()[1]), index(*scene.sheeps())) << "a ground billboard stands behind the runners";

    // Player 1 moves up by the sponsors' points in the sponsor move.
    framesUntil("stopRoundSponsor");
    // Gives the move time to end, so the position read below is a resting place.
    runtime.advance(1);
    // Pixels for one point. On a course of 400 pixels with 800 points at most, a point is worth
    // 0.5, and the 5 + 15 points of the sponsors move the runner by 10.
    const double perPoint = (scene.sheeps()->maxPos() - scene.sheeps()->minPos()) / double(scene.maxPoints());
    // The score of player 1 after the first round (index 0) plus the sponsors' points of that
    // round, scaled and measured from the start of the course, then cut to a whole pixel.
    const double expected =
        std::trunc((result->getPlayerScoreAtRound(1, 0) + result->getSponsorsPointsByRound(0)) * perPoint +
                   scene.sheeps()->minPos());
    EXPECT_NEAR(scene.sheeps()->player1()->x(), expected, 1);

    // Both have left the screen by the next round's sponsors.
    framesUntil("startRoundSponsor", 600);
    EXPECT_TRUE(scene.sponsors().empty());
}

// The sponsor steps keep their 22 and 45 frames with no billboard to show, so the length of a
// round does not depend on the sponsors.
TEST_F(UIRaceTest, ARoundWithoutSponsorsWaitsAllTheSameAndCallsNoSponsorAnimation)
{
    UIRace& scene = build(decide(racer("lamb", kStrong), racer("sheep", kEven)));
    scene.start();
    framesUntil("startRoundSponsor", 600);
    runtime.runFrames(22);
    EXPECT_EQ(scene.stepName(), "replaceSponsor");
    EXPECT_EQ(scene.callbackTime(), 45);
    EXPECT_TRUE(scene.sponsors().empty());
    runtime.advance(1);
    // The sound stands for the whole sponsor animation: none was played, though the wait took
    // place.
    const auto ids = played();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "sndSponsorBoost"), 0);
}

TEST_F(UIRaceTest, SkippingStopsEverythingAtOnceWithoutFinishing)
{
    UIRace& scene = build(decide(racer("lamb", kStrong), racer("sheep", kEven)));
    scene.start();
    // Stops in the middle of a round, when the action runs, the layers scroll and a step is
    // pending, so that the skip has something to stop.
    framesUntil("startCombo", 600);
    const double groundX = scene.layers()[4]->elementSprite()->x();
    // Sets the result state and clears the pending step but raises no FINISH; whoever skips has to
    // signal the end, as ViewRace does.
    scene.skip();
    EXPECT_TRUE(scene.isResult());
    EXPECT_FALSE(scene.isStarted());
    EXPECT_EQ(scene.callbackTime(), -1);
    // Longer than any single wait of the replay, so a step left behind would have run by now.
    runtime.runFrames(200);
    EXPECT_DOUBLE_EQ(scene.layers()[4]->elementSprite()->x(), groundX);
    EXPECT_EQ(scene.stepName(), "");
    EXPECT_EQ(finishes, 0);
    // Both figures have to fall back to waiting, or they would go on running on the spot.
    for (const bramble::UIAnimal* figure : {scene.sheeps()->player1(), scene.sheeps()->player2()})
        EXPECT_EQ(figure->getBone("sBody")->armature()->lastAnimationName(), "wait1");
}

// The steps count frames while the figures play by time, so the figures' clock is scaled by the
// measured frame rate to keep the two together.
TEST_F(UIRaceTest, TheFiguresClockFollowsTheMeasuredRateAndIsSetBackWhenTheReplayGoes)
{
    UIRace& scene = build(decide(racer("lamb", kStrong), racer("sheep", kEven)));
    runtime.runFrames(15);
    EXPECT_EQ(WorldClock::clock().timeScale(), 0) << "the figures stand still for the first half second";
    // The first 15 frames fill the half second of the first measurement; two more are enough for
    // the scale to be set from it.
    runtime.runFrames(2);
    EXPECT_NEAR(scene.measuredRate(), 30, 0.5);
    EXPECT_NEAR(WorldClock::clock().timeScale(), 1, 0.02);
    // A device at 15 frames a second: the figures play at half the speed of the frame-counted steps.
    for (int i = 0; i < 20; ++i) {
        // Steps the clock by hand, because runFrames() gives the 30 frames a second measured
        // above. With 2/30 s for each frame the rate is 15, and 15 / 30 = 0.5.
        clock.advance(2.0 / 30);
        runtime.step();
    }
    EXPECT_NEAR(WorldClock::clock().timeScale(), 0.5, 0.02);
    replay->destroy();
    replay.reset();
    // The clock is shared with figures outside the race, so a replay must not leave its own scale
    // behind.
    EXPECT_EQ(WorldClock::clock().timeScale(), 1);
}


// Uses the world, race and scripted results of UIRaceTest, but here the screen makes and owns the
// replay, so the inherited replay stays null.
class ViewRaceTest : public UIRaceTest {
protected:
    void TearDown() override
    {
        // The view goes before the base TearDown, which clears the generator, the clock and the
        // stage its replay depends on.
        if (view)
            view->remove();
        view.reset();
        // The configuration is global, so an emptied one keeps the limit of one test out of the
        // next.
        bramble::XMLManager::FW_CONFIG = {};
        UIRaceTest::TearDown();
    }

    // Replaces the whole framework configuration, with the given text as the content of its user
    // element. Call it before show(), so that the screen finds the limit when it starts.
    static void configure(const std::string& user)
    {
        auto config = platform::xml::XmlDocument::parse("<config><user>" + user + "</user></config>");
        ASSERT_TRUE(config.ok()) << config.error();
        bramble::XMLManager::FW_CONFIG = config.value();
    }

    bramble::ViewRace& show(int raceId, int world = 0)
    {
        // The parameter world hides the member of the same name, so the world object is reached
        // through this-> below.
        race->setId(raceId);
        race->setWorld(world);
        auto record = std::make_shared<bramble::DataBuilderRace>();
        record->race = race;
        record->world = this->world;
        record->raceResult = decide(racer("lamb", kStrong), racer("sheep", kEven));
        result = record->raceResult;
        view = std::make_shared<bramble::ViewRace>();
        stage->addChild(view);
        // The view is put on the stage and registered before it gets its data. Signals are heard
        // from after update() on, so those of show() are included.
        view->registerView();
        view->update(record);
        signals = view->listenSignal([this](const std::string& type, const std::any& data) {
            if (type == bramble::ViewRace::FINISH)
                if (const auto* finished = std::any_cast<bramble::ViewRace::Finished>(&data))
                    finishedWith.push_back(*finished);
            heard.push_back(type);
        });
        view->show();
        return *view;
    }
    // False as well while the view has no replay yet, so it can be polled right after show().
    bool started() const { return view->replay() && view->replay()->isStarted(); }

    std::shared_ptr<bramble::ViewRace> view;
    std::shared_ptr<VORaceResult> result;
    platform::ListenerHandle signals;
    std::vector<bramble::ViewRace::Finished> finishedWith;
    std::vector<std::string> heard;
};

TEST_F(ViewRaceTest, TheSkipButtonFadesInAtTheRaceStartForRacesAboveTheConfiguredLimit)
{
    struct Case {
        const char* user;
        int raceId;
        bool shown;
    };
    // The button shows when the race id is above the limit: 6 passes a limit of 5, 5 does not, and
    // -1 lets race 0 through.
    const std::vector<Case> cases = {
        // As shipped: every race, the tutorial's included.
        {"<limitToSkipRace>-1</limitToSkipRace>", 0, true},
        {"<limitToSkipRace>5</limitToSkipRace>", 5, false},
        {"<limitToSkipRace>5</limitToSkipRace>", 6, true},
        // Missing or not a number: 0.
        {"", 0, false},
        {"", 1, true},
        {"<limitToSkipRace>many</limitToSkipRace>", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " race " + std::to_string(c.raceId));
        configure(c.user);
        bramble::ViewRace& screen = show(c.raceId);
        ASSERT_NE(screen.skipButton(), nullptr);
        EXPECT_FALSE(screen.skipButton()->visible());
        // Waits for the countdown; the limit covers its roughly 77 frames with room to spare.
        for (int n = 0; n < 200 && !started(); ++n)
            runtime.runFrames(1);
        ASSERT_TRUE(started());
        EXPECT_EQ(screen.skipButton()->visible(), c.shown) << "at the race start";
        // Past the end of the fade: a shown button is then fully opaque, and a withheld one still
        // has not appeared.
        runtime.advance(0.6);
        EXPECT_EQ(screen.skipButton()->visible(), c.shown);
        if (c.shown) {
            EXPECT_DOUBLE_EQ(screen.skipButton()->alpha(), 1);
        }
        // Each pass opens a new screen, so the old one leaves the stage first.
        view->remove();
        view.reset();
    }
}

TEST_F(ViewRaceTest, ASkipSignalsTheEndOnceWithTheRaceAndItsResult)
{
    configure("<limitToSkipRace>-1</limitToSkipRace>");
    bramble::ViewRace& screen = show(3);
    for (int n = 0; n < 200 && !started(); ++n)
        runtime.runFrames(1);
    // Lets the button finish fading in before it is tapped.
    runtime.advance(0.6);
    const auto bounds = screen.skipButton()->content()->getBounds(stage.get());
    tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    ASSERT_EQ(finishedWith.size(), 1u);
    // Pointers are compared: the signal has to carry the very objects the screen was given.
    EXPECT_EQ(finishedWith[0].race, race);
    EXPECT_EQ(finishedWith[0].raceResult, result);
    EXPECT_FALSE(screen.skipButton()->visible());
    EXPECT_TRUE(screen.replay()->isResult());
    // The four rounds last 815 frames, about 27 seconds, so a replay that had gone on in secret
    // would have finished and signalled a second time.
    runtime.advance(40);
    EXPECT_EQ(finishedWith.size(), 1u);
}

// Only world 0 has race music: a race of another world plays one of its tracks all the same,
// and hiding the screen stops the track that plays.
TEST_F(ViewRaceTest, HidingStopsTheTrackTheReplayStartedWhateverTheWorld)
{
    // World 3 has no track among the declared sounds, so it shows the fallback.
    for (int world : {0, 3}) {
        SCOPED_TRACE(world);
        bramble::ViewRace& screen = show(2, world);
        for (int n = 0; n < 200 && !started(); ++n)
            runtime.runFrames(1);
        // Read before the screen is hidden, since the name is needed to ask about the track
        // afterwards. The draws are all 0, which picks the first track.
        const std::string track = screen.replay()->musicTrack();
        EXPECT_EQ(track, "musicRaceWorld0-0");
        EXPECT_TRUE(bramble::AudioEngine::isSoundPlaying(track));
        // Cleared so that the comparison below sees only what hide() itself signals: HIDDEN, once,
        // and no FINISH.
        heard.clear();
        screen.hide();
        EXPECT_FALSE(bramble::AudioEngine::isSoundPlaying(track));
        EXPECT_EQ(heard, std::vector<std::string>{bramble::BasicView::HIDDEN});
        view->remove();
        view.reset();
    }
}

} // namespace
} // namespace race_test
