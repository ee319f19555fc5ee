/*
 * Runs the replay track of a race frame by frame and checks its layout, the frames in which blocks
 * reach the animals, the animations and sounds, and the two events that end it. build() makes a
 * track and records the frame of each FINISH and RESULT. translate() moves the track by one frame,
 * while runtime.advance() lets tweens, delays and animations run, so a test can step the scenery
 * with the figures' time standing still. After finishRace() the frames bring in the arrival post,
 * raise FINISH, run the animals out and raise RESULT.
 */
#include "views/components/race/UISheepsRace.hpp"

#include "config/ConfigApplication.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "models/vos/VORaceResult.hpp"
#include "models/vos/VORound.hpp"
#include "views/components/race/UITrackPieces.hpp"
#include "views/components/uis/animals/AssetsItems.hpp"
#include "views/components/uis/animals/UIAnimal.hpp"
#include "platform/core/Clock.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/skeleton/WorldClock.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "game/views/components/uis/animals/AnimalPacks.hpp"
#include "support/models/Racers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace race_test {
namespace {

using bramble::UIAnimal;
using bramble::UISheepsRace;
using bramble::VORaceResult;
using bramble::VORound;
using platform::skeleton::WorldClock;

// The track's layouts; each first child sits away from x 0, as the art's may.
const char* trackLayouts()
{
    // No item is declared at x 0, so a first child found there proves that the widget shifted it.
    // The y values matter as well: player 1's speed block must keep its 1050.
    return R"(<root>
  <uiBuilder name="race0_startPoint">
    <item type="Image" name="iStart" texture="startPost" x="25" y="500" scaleX="1" scaleY="1" alpha="1" rotation="0"/>
  </uiBuilder>
  <uiBuilder name="race0_arrival">
    <item type="Image" name="iArrival" texture="arrivalPost" x="40" y="400" scaleX="1" scaleY="1" alpha="1" rotation="0"/>
  </uiBuilder>
  <uiBuilder name="race_agility_block">
    <item type="Image" name="iBlock" texture="agilityBlock" x="10" y="1000" scaleX="1" scaleY="1" alpha="1" rotation="0"/>
  </uiBuilder>
  <uiBuilder name="race_speed_block">
    <item type="Image" name="iBlock" texture="speedBlock" x="15" y="1050" scaleX="1" scaleY="1" alpha="1" rotation="0"/>
  </uiBuilder>
</root>)";
}

constexpr int kDifficulty = 100;
// The replay's base speed: 34 design units a frame.
constexpr double kSpeed = 34;
constexpr double kFactor = 0.8;
// 34 x 0.8 = 27.2, rounded up to a whole pixel. The frame numbers expected below are derived from
// this step, so it has to change together with kSpeed and kFactor.
constexpr int kStep = 28;
constexpr int W = 1920;

// What the widget raised, by the frame it was in.
struct Raised {
    std::vector<int> finish;
    std::vector<int> result;
};

class UISheepsRaceTest : public widget_test::WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        // The clock, the animal scale and the item assets are static state that outlives a test,
        // so they are reset before the first figure is built and again in TearDown().
        WorldClock::clock().reset();
        UIAnimal::ANIMAL_SCALE.reset();
        bramble::AssetsItems::reset();
        // No combos and no sponsors in the decided races.
        platform::installRandom(&_draws);
        useLayouts(trackLayouts());
        widget_test::registerAtlas({{"startPost", 120, 300},
                                    {"arrivalPost", 360, 600},
                                    {"agilityBlock", 90, 80},
                                    {"speedBlock", 60, 40}});
        // The pack names are the family and type that racer() gives its animals, joined by an
        // underscore; the two must stay in step.
        widget_test::registerPack("lamb_farmer", widget_test::kBones, 100);
        widget_test::registerPack("sheep_farmer", widget_test::kBones, 100);
        widget_test::registerPack(UIAnimal::EFFECTS_BACK, {"fx"});
        widget_test::registerPack(UIAnimal::EFFECTS_TOP, {"fx"});
        for (const char* id :
             {"sndRunLamb", "sndRunSheep", "sndRoundAgility", "sndRoundSpeed", "sndRoundAttack",
              "sndRoundDefense", "sndCombo", "sndRoundVictory", "sndRoundDefeat", "sndSponsorBoost"})
            declareSound(id);
    }
    void TearDown() override
    {
        if (race)
            race->destroy();
        race.reset();
        platform::installRandom(nullptr);
        bramble::ConfigApplication::reset();
        bramble::AssetsItems::reset();
        UIAnimal::ANIMAL_SCALE.reset();
        WorldClock::clock().reset();
        WidgetFixture::TearDown();
    }

    // Returns void because ASSERT_TRUE may only stand in a void function. On bad XML it leaves
    // before CONFIGS is touched, and the caller carries on.
    static void useLayouts(const char* text)
    {
        auto layouts = platform::xml::XmlDocument::parse(text);
        ASSERT_TRUE(layouts.ok()) << layouts.error();
        bramble::XMLManager::CONFIGS["ui"] = layouts.value();
    }

    static std::shared_ptr<bramble::VOPlayer> racer(const std::string& family, int agility)
    {
        // The third value is agility. The other three are 100 for both racers, which leaves
        // agility as the one thing a test varies.
        auto animal = bramble::test::exactAnimal({100, 100, agility, 100});
        animal->setFamily(family);
        animal->setType("farmer");
        animal->setPurchased(true);
        return bramble::test::userRacer(animal);
    }
    // Agility against the target: above wins, on it draws, below loses.
    static std::shared_ptr<VORaceResult> result(int agility1 = kDifficulty, int agility2 = kDifficulty)
    {
        return std::make_shared<VORaceResult>(racer("lamb", agility1), racer("sheep", agility2), kDifficulty);
    }

    // A new track in place of the last, listened to.
    UISheepsRace& build(std::shared_ptr<VORaceResult> raceResult = result(), double factor = kFactor)
    {
        // References from an earlier build() end here. The old track is destroyed before the
        // records are cleared, so nothing it raises on the way out can count for the new one.
        if (race)
            race->destroy();
        raised = {};
        frame = 0;
        race = std::make_unique<UISheepsRace>(addSprite(), std::move(raceResult), factor);
        race->addEventListener(UISheepsRace::FINISH, platform::EventListener([this](platform::Event&) {
                                   raised.finish.push_back(frame);
                               }));
        race->addEventListener(UISheepsRace::RESULT, platform::EventListener([this](platform::Event&) {
                                   raised.result.push_back(frame);
                               }));
        return *race;
    }
    // One frame of the replay.
    void translate()
    {
        // Counted before the move, so an event raised inside translate() is filed under the frame
        // that caused it, and the first frame is 1.
        ++frame;
        race->translate(kSpeed);
    }

    // Both figures stand at their shares of the course.
    void place(double share1, double share2)
    {
        race->movePlayer(1, share1, 0.1);
        race->movePlayer(2, share2, 0.1);
        // The 0.2 s outlast both 0.1 s moves, so the figures stand on their final pixel when a
        // test reads them.
        runtime.advance(0.2);
    }

    // Gives the last animation name of the body's armature. A missing figure yields a marker and a
    // missing bone or armature an empty string, so neither can pass for a real animation.
    static std::string animation(const UIAnimal* figure)
    {
        if (!figure)
            return "<none>";
        auto bone = figure->getBone("sBody");
        return bone && bone->armature() ? bone->armature()->lastAnimationName() : "";
    }
    static double firstChildX(const bramble::BasicUI& piece)
    {
        return piece.contentAsContainer()->getChildAt(0)->x();
    }
    static double firstChildY(const bramble::BasicUI& piece)
    {
        return piece.contentAsContainer()->getChildAt(0)->y();
    }
    int children() const { return race->contentAsContainer()->numChildren(); }
    int count(const std::string& sound) const
    {
        const auto ids = played();
        return static_cast<int>(std::count(ids.begin(), ids.end(), sound));
    }

    std::unique_ptr<UISheepsRace> race;
    Raised raised;
    int frame = 0;

private:
    // Holds no scripted draws. It is a member because SetUp() installs its address, which must
    // stay valid until TearDown() withdraws it.
    platform::ScriptedRandom _draws{{}};
};

TEST_F(UISheepsRaceTest, BuildsTheStartPostAndTwoStandingFiguresThePlayerInFront)
{
    struct Case {
        double scaleFactor;
        double startX;
        int minPos;
        double y1, y2;
    };
    // The start post's offset grows with the scale factor; design units shrink with it.
    for (const Case& c : {Case{1, -20, 350, 1150, 900}, Case{2, -40, 175, 575, 450}}) {
        SCOPED_TRACE(c.scaleFactor);
        bramble::GetVantelAssets::setScaleFactor(c.scaleFactor);
        // 0.8 of 1921 is 1536.8: the course ends on the whole pixel.
        bramble::ConfigApplication::STAGE_WIDTH = 1921;
        UISheepsRace& track = build();
        EXPECT_EQ(track.minPos(), c.minPos);
        EXPECT_EQ(track.maxPos(), 1536);
        EXPECT_FALSE(track.isEnd());

        ASSERT_NE(track.startPoint(), nullptr);
        EXPECT_DOUBLE_EQ(track.startPoint()->x(), c.startX);
        EXPECT_DOUBLE_EQ(firstChildX(*track.startPoint()), 0) << "the post's x is its left edge";
        EXPECT_TRUE(track.startPoint()->contentAsSprite()->isFlattened());
        EXPECT_EQ(track.endPoint(), nullptr);
        EXPECT_EQ(track.blockAgility(), nullptr);
        EXPECT_EQ(track.blockSpeedPlayer1(), nullptr);

        auto content = track.contentAsContainer();
        // Children draw in list order, later ones over earlier ones, so these indexes fix who
        // covers whom.
        ASSERT_EQ(content->numChildren(), 3);
        EXPECT_EQ(content->getChildAt(0), track.startPoint()->content());
        EXPECT_EQ(content->getChildAt(1), track.player2()->content());
        EXPECT_EQ(content->getChildAt(2), track.player1()->content()) << "player 1 is drawn in front";
        for (const auto& [figure, y, family] :
             {std::tuple{track.player1(), c.y1, "lamb"}, std::tuple{track.player2(), c.y2, "sheep"}}) {
            ASSERT_TRUE(figure->isReady());
            EXPECT_EQ(figure->vo().family(), family);
            EXPECT_DOUBLE_EQ(figure->x(), c.minPos);
            EXPECT_DOUBLE_EQ(figure->y(), y);
            EXPECT_DOUBLE_EQ(figure->scaleX(), 0.65);
            EXPECT_DOUBLE_EQ(figure->scaleY(), 0.65);
            EXPECT_EQ(animation(figure), "wait1");
            EXPECT_NE(figure->getBone("sBody")->armature()->clock(), nullptr) << "on the shared clock";
        }
        // The track is destroyed while the scale factor it was built with is still set; only then
        // does the factor go back to 1.
        race->destroy();
        race.reset();
        bramble::GetVantelAssets::setScaleFactor(1);
    }
}

TEST_F(UISheepsRaceTest, AFrameStepsByTheWholePixelsOfSpeedTimesFactorRoundedUp)
{
    // 34 x 0.8 = 27.2 and 36 x 0.8 = 28.8 round up to 28 and 29, while 35 x 0.8 is already 28 and
    // gains nothing. A speed of 0 leaves the track still.
    struct Case {
        double factor, speed, step;
    };
    // 50 x 1.1 comes out a hair above 55, which is still one step of 55.
    for (const Case& c :
         {Case{0.8, 34, 28}, Case{0.8, 35, 28}, Case{0.8, 36, 29}, Case{1.1, 50, 55}, Case{1, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.factor) + " x " + std::to_string(c.speed));
        UISheepsRace& track = build(result(), c.factor);
        const double before = track.startPoint()->x();
        track.translate(c.speed);
        EXPECT_DOUBLE_EQ(track.startPoint()->x(), before - c.step);
    }
}

TEST_F(UISheepsRaceTest, MovesTweenLinearlyToTheWholePixelOfTheShareAndReplaceEachOther)
{
    UISheepsRace& track = build();
    ASSERT_EQ(track.maxPos(), 1536);
    // Both positions are listed because the cases follow one another on the same track: each
    // starts where the last one ended, and the figure not addressed must keep its place.
    struct Case {
        int player;
        double share;
        double x1, x2;
    };
    // Any player but 1 is player 2; 1186 x 0.3 + 350 is 705.8.
    for (const Case& c : {Case{1, 1, 1536, 350}, Case{2, 1, 1536, 1536}, Case{7, 0.3, 1536, 705},
                          Case{1, 0, 350, 705}, Case{2, 0, 350, 350}}) {
        SCOPED_TRACE(std::to_string(c.player) + " to " + std::to_string(c.share));
        track.movePlayer(c.player, c.share, 0.75);
        runtime.advance(0.8);
        EXPECT_DOUBLE_EQ(track.player1()->x(), c.x1);
        EXPECT_DOUBLE_EQ(track.player2()->x(), c.x2);
    }

    track.movePlayer(1, 1, 1);
    runtime.advance(0.5);
    EXPECT_NEAR(track.player1()->x(), 350 + 1186 * 0.5, 1e-6) << "linear";
    // A new move takes over from where the figure stands.
    track.movePlayer(1, 0, 0.5);
    // By now 1.1 s have passed since the first move began, enough for it to end at 1536 had it
    // still been running.
    runtime.advance(0.6);
    EXPECT_DOUBLE_EQ(track.player1()->x(), 350);
}

TEST_F(UISheepsRaceTest, TheAgilityBlockReachesTheAnimalFurtherRightFirstAndOneAnimalAFrame)
{
    struct Case {
        const char* label;
        int agility1, agility2;
        double share1, share2;
        const char* animation1;
        const char* animation2;
    };
    // Against the target of 100, agility 100 and 120 both clear the block and 90 fails. The shares
    // decide who stands further right and so who is reached first.
    const std::vector<Case> cases{
        // A draw clears the block as a win does.
        {"player 2 ahead", 90, kDifficulty, 0, 1, "agility_loose", "agility_win"},
        {"player 1 ahead", kDifficulty, 90, 1, 0.5, "agility_win", "agility_loose"},
        {"side by side", 120, 120, 0.2, 0.2, "agility_win", "agility_win"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        UISheepsRace& track = build(result(c.agility1, c.agility2));
        place(c.share1, c.share2);
        track.startRace();
        // Drops whatever has sounded so far, so the two sounds counted later belong to the round,
        // one for each animal.
        mixer->clearHistory();
        track.startRound(*track.raceResult()->getRoundBySkill("agility"));
        ASSERT_NE(track.blockAgility(), nullptr);
        EXPECT_DOUBLE_EQ(track.blockAgility()->x(), W);
        EXPECT_DOUBLE_EQ(firstChildX(*track.blockAgility()), 0);
        EXPECT_EQ(track.contentAsContainer()->getChildAt(0), track.blockAgility()->content()) << "behind all";

        // The block has reached an animal once its x is below the animal's x + 70. For a figure at
        // 350 the limit is 420, for one at 1536 it is 1606.
        const double reach1 = track.player1()->x() + 70;
        const double reach2 = track.player2()->x() + 70;
        int hit1 = 0;
        int hit2 = 0;
        // The runtime stands still in this loop, so an animation started by the block cannot end
        // and fall back to running before it is read. The bound of 200 frames ends the loop if the
        // block never leaves.
        while (track.blockAgility() && frame < 200) {
            translate();
            if (!hit1 && animation(track.player1()) != "run")
                hit1 = frame;
            if (!hit2 && animation(track.player2()) != "run")
                hit2 = frame;
        }
        EXPECT_EQ(track.blockAgility(), nullptr) << "gone past the left edge";
        EXPECT_EQ(animation(track.player1()), c.animation1);
        EXPECT_EQ(animation(track.player2()), c.animation2);
        EXPECT_EQ(count("sndRoundAgility"), 2);

        // The first frame in which the block stands below each animal's reach.
        const auto reached = [](double reach) {
            // The comparison is strict: a block exactly at the limit has not arrived. Starting
            // from 1920, the first k below 1606 is 12, at 1584, and the first below 420 is 54, at
            // 408.
            int k = 1;
            while (W - kStep * k >= reach)
                ++k;
            return k;
        };
        if (reach1 == reach2) {
            EXPECT_EQ(hit1, reached(reach1));
            EXPECT_EQ(hit2, hit1 + 1) << "player 2 is reached in the next frame";
        } else {
            EXPECT_EQ(hit1, reached(reach1));
            EXPECT_EQ(hit2, reached(reach2));
            // Compares two conditions, hit1 less than hit2 and reach1 greater than reach2: player
            // 1 is hit in the earlier frame exactly when it stands further right.
            EXPECT_EQ(hit1<hit2, reach1> reach2);
        }
    }
}

TEST_F(UISheepsRaceTest, ASpeedRoundLaysOnePairWithTheWinnersBlock175Nearer)
{
    struct Case {
        int resultPlayer1;
        int nearer;
    };
    // After a loss or a draw of player 1, player 2's block is the nearer one.
    for (const Case& c : {Case{1, 1}, Case{-1, 2}, Case{0, 2}}) {
        SCOPED_TRACE(c.resultPlayer1);
        UISheepsRace& track = build();
        track.startRace();
        mixer->clearHistory();
        VORound speed;
        speed.skill = "speed";
        speed.resultPlayer1 = c.resultPlayer1;
        speed.resultPlayer2 = -c.resultPlayer1;
        // The repeated call must find the first pair still on the track and add nothing.
        track.startRound(speed);
        track.startRound(speed);
        EXPECT_EQ(children(), 5) << "the start post, two figures and one pair of blocks";

        auto* block1 = track.blockSpeedPlayer1();
        auto* block2 = track.blockSpeedPlayer2();
        ASSERT_NE(block1, nullptr);
        ASSERT_NE(block2, nullptr);
        EXPECT_DOUBLE_EQ(block1->x(), c.nearer == 1 ? W : W + 175);
        EXPECT_DOUBLE_EQ(block2->x(), c.nearer == 2 ? W : W + 175);
        EXPECT_DOUBLE_EQ(firstChildX(*block1), 0);
        EXPECT_DOUBLE_EQ(firstChildY(*block1), 1050) << "player 1's lane is the layout's";
        EXPECT_DOUBLE_EQ(firstChildY(*block2), 776);

        // Each animal plays once, in the first frame its block is below its x + 150.
        const auto reached = [](double start) {
            int k = 1;
            while (start - kStep * k >= 350 + 150)
                ++k;
            return k;
        };
        // Both figures stand at 350, so the limit is 500. From 1920 the block first passes it in
        // frame 51, at 492; from 2095 in frame 57, at 499.
        const int expected1 = reached(block1->x());
        const int expected2 = reached(block2->x());
        int hit1 = 0;
        int hit2 = 0;
        while ((track.blockSpeedPlayer1() || track.blockSpeedPlayer2()) && frame < 200) {
            translate();
            // Both animals play speed_win whatever the result of the round; the nearer block only
            // lets one of them play it six frames sooner.
            if (!hit1 && animation(track.player1()) == "speed_win")
                hit1 = frame;
            if (!hit2 && animation(track.player2()) == "speed_win")
                hit2 = frame;
        }
        EXPECT_EQ(hit1, expected1);
        EXPECT_EQ(hit2, expected2);
        EXPECT_EQ(count("sndRoundSpeed"), 2);
    }
}

TEST_F(UISheepsRaceTest, FightsCombosAndTheAfterRoundPlayTheirAnimationsAndOnlyThePlayersSounds)
{
    const auto round = [](const char* skill, int result1, int result2) {
        VORound made;
        made.skill = skill;
        made.resultPlayer1 = result1;
        made.resultPlayer2 = result2;
        return made;
    };
    // Player 1 holds both flags and must end up with the super combo, while player 2, with the
    // plain flag alone, plays the ordinary one.
    VORound combos = round("attack", 0, 0);
    combos.comboPlayer1 = true;
    combos.superComboPlayer1 = true;
    combos.comboPlayer2 = true;
    VORound noCombo = round("attack", 1, -1);

    // act makes the one call under test. The animations are those the figures are left with, and
    // sounds is the whole list in playing order, so an extra sound fails as surely as a missing
    // one.
    struct Case {
        const char* label;
        std::function<void(UISheepsRace&)> act;
        const char* animation1;
        const char* animation2;
        std::vector<std::string> sounds;
    };
    // In the defense round the roles swap, yet the attack sound still comes first. After a round
    // only player 1's outcome is heard, and a draw leaves both animals running in silence.
    const std::vector<Case> cases{
        {"attack round",
         [&](UISheepsRace& t) { t.startRound(round("attack", 1, -1)); },
         "attack",
         "defense",
         {"sndRoundAttack", "sndRoundDefense"}},
        {"defense round",
         [&](UISheepsRace& t) { t.startRound(round("defense", 1, -1)); },
         "defense",
         "attack",
         {"sndRoundAttack", "sndRoundDefense"}},
        {"super combo over combo",
         [&](UISheepsRace& t) { t.startCombo(combos); },
         "super_combo",
         "combo",
         {"sndCombo", "sndCombo"}},
        {"no combo", [&](UISheepsRace& t) { t.startCombo(noCombo); }, "run", "run", {}},
        {"won",
         [&](UISheepsRace& t) { t.launchAnimsAfterRound(round("speed", 1, -1)); },
         "jump_win",
         "loose",
         {"sndRoundVictory"}},
        {"lost",
         [&](UISheepsRace& t) { t.launchAnimsAfterRound(round("speed", -1, 1)); },
         "loose",
         "jump_win",
         {"sndRoundDefeat"}},
        {"drawn", [&](UISheepsRace& t) { t.launchAnimsAfterRound(round("speed", 0, 0)); }, "run", "run", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        UISheepsRace& track = build();
        // Sets both figures running, which is what the cases without an animation of their own
        // expect to find unchanged.
        track.startRace();
        mixer->clearHistory();
        c.act(track);
        EXPECT_EQ(animation(track.player1()), c.animation1);
        EXPECT_EQ(animation(track.player2()), c.animation2);
        EXPECT_EQ(played(), c.sounds);
    }
}

TEST_F(UISheepsRaceTest, TheSponsorAnimationPlaysHalfASecondAfterTheLastRequestForPlayer1Only)
{
    UISheepsRace& track = build();
    track.startRace();
    mixer->clearHistory();
    track.playDelayedSponsor();
    runtime.advance(0.3);
    // A second request starts the wait over.
    track.playDelayedSponsor();
    // This is 0.6 s after the first request but 0.3 s after the second; a wait counted from the
    // first would have ended at 0.5 s.
    runtime.advance(0.3);
    EXPECT_EQ(animation(track.player1()), "run");
    EXPECT_EQ(count("sndSponsorBoost"), 0);
    runtime.advance(0.25);
    EXPECT_EQ(animation(track.player1()), "sponsor");
    EXPECT_EQ(animation(track.player2()), "run");
    EXPECT_EQ(count("sndSponsorBoost"), 1);
    // Time enough for the sponsor animation to end. The unchanged count shows that the request was
    // used up and does not repeat.
    runtime.advance(2);
    EXPECT_EQ(count("sndSponsorBoost"), 1);
    EXPECT_EQ(animation(track.player1()), "run") << "back to running";

    // Playing at once drops the pending request.
    track.playDelayedSponsor();
    track.playSponsor();
    // The sound of playSponsor() is the second in all; a pending request left alive would add a
    // third within this second.
    runtime.advance(1);
    EXPECT_EQ(count("sndSponsorBoost"), 2);
}

TEST_F(UISheepsRaceTest, TheArrivalPostStopsAThirdOfItsWidthLeftOfTheCourseEndThenTheAnimalsRunOut)
{
    UISheepsRace& track = build();
    // With player 1 at the start and player 2 at the end of the course they stand 1186 apart, so
    // they leave the stage in clearly different frames.
    place(0, 1);
    track.startRace();
    track.startRound(*track.raceResult()->getRoundBySkill("agility"));
    track.finishRace();
    ASSERT_NE(track.endPoint(), nullptr);
    EXPECT_DOUBLE_EQ(track.endPoint()->x(), W);
    EXPECT_EQ(track.contentAsContainer()->getChildAt(0), track.endPoint()->content()) << "behind all";
    EXPECT_DOUBLE_EQ(firstChildX(*track.endPoint()), 0);
    EXPECT_TRUE(track.endPoint()->contentAsSprite()->isFlattened());

    // A third of the post's 360 is 120, so it stops at 1416 and the course ends a third of the way
    // into it.
    const double stop = track.maxPos() - track.endPoint()->width() / 3;
    ASSERT_DOUBLE_EQ(stop, 1536 - 120);
    double blockBefore = 0;
    while (raised.finish.empty() && frame < 100) {
        EXPECT_GT(track.endPoint()->x(), stop);
        // Taken before each step, so after the loop it holds the block's place just before the
        // finishing frame: 1920 - 17 x 28 = 1444.
        blockBefore = track.blockAgility()->x();
        translate();
    }
    // 1920 - 28 x 18 lands on 1416 exactly: the stop counts as reached.
    EXPECT_EQ(raised.finish, std::vector<int>{18});
    EXPECT_DOUBLE_EQ(track.endPoint()->x(), stop);
    EXPECT_TRUE(track.isEnd());
    EXPECT_DOUBLE_EQ(track.blockAgility()->x(), blockBefore)
        << "the blocks keep still in the finishing frame";

    // Running out: only the animals move, player 2 leaves first, and the second to leave ends it.
    const UIAnimal& back = *track.player1();
    const UIAnimal& front = *track.player2();
    int frontLeft = 0;
    while (raised.result.empty() && frame < 200) {
        const double x = back.x();
        translate();
        EXPECT_DOUBLE_EQ(back.x(), x + kStep);
        EXPECT_DOUBLE_EQ(track.endPoint()->x(), stop);
        EXPECT_DOUBLE_EQ(track.blockAgility()->x(), blockBefore);
        // An animal is out once its x passes the stage width plus its own width. The first such
        // frame is kept to compare with that of RESULT.
        if (!frontLeft && front.x() > W + front.width())
            frontLeft = frame;
    }
    ASSERT_EQ(raised.result.size(), 1u);
    EXPECT_GT(frontLeft, 0);
    EXPECT_LT(frontLeft, raised.result[0]);
    EXPECT_GT(back.x(), W + back.width());
    EXPECT_LE(back.x() - kStep, W + back.width()) << "raised in the frame the second animal left";
    EXPECT_EQ(animation(&back), "wait1");
    EXPECT_EQ(animation(&front), "wait1");

    const double out = back.x();
    // Frames after RESULT must change nothing: neither event comes again and player 1 stays where
    // it stopped.
    for (int i = 0; i < 5; ++i)
        translate();
    EXPECT_EQ(raised.finish.size(), 1u);
    EXPECT_EQ(raised.result.size(), 1u);
    EXPECT_DOUBLE_EQ(back.x(), out);
}

TEST_F(UISheepsRaceTest, MissingLayoutsAndAMissingAnimalWarnAndTheRaceStillEnds)
{
    struct Case {
        const char* label;
        std::shared_ptr<VORaceResult> raceResult;
    };
    // This opponent exists but has no animal, so player2() is null; the other case passes no
    // result at all.
    auto noOpponent =
        std::make_shared<VORaceResult>(racer("lamb", 120), bramble::test::userRacer(nullptr), kDifficulty);
    for (const Case& c : {Case{"no opponent's animal", noOpponent}, Case{"no result", nullptr}}) {
        SCOPED_TRACE(c.label);
        useLayouts("<root/>");
        // The log runs on through both cases, so the build is judged by the growth of the count
        // and not by its value.
        const std::size_t warned = log->count("w:");
        UISheepsRace& track = build(c.raceResult);
        EXPECT_GT(log->count("w:"), warned);
        EXPECT_EQ(track.player2(), nullptr);
        EXPECT_EQ(track.contentAsContainer()->numChildren(), c.raceResult ? 2 : 1);

        track.startRace();
        track.startRound(VORound("agility", 120, 0, false, false, kDifficulty));
        VORound speed("speed", 100, 0);
        track.startRound(speed);
        track.startRound(VORound("attack", 100, 0));
        track.startCombo(speed);
        track.launchAnimsAfterRound(speed);
        track.movePlayer(2, 1, 0.1);
        track.playDelayedSponsor();
        // Lets the 0.1 s move and the sponsor's half second run out before the finish begins.
        runtime.advance(1);
        track.finishRace();
        // Both events must still come, once each, although the arrival post has no layout. The
        // bound keeps a race that never ends from hanging the test.
        while (raised.result.empty() && frame < 300)
            translate();
        EXPECT_EQ(raised.finish.size(), 1u);
        EXPECT_EQ(raised.result.size(), 1u);
        if (track.player1()) {
            EXPECT_GT(track.player1()->x(), W);
        }
        useLayouts(trackLayouts());
    }
}

TEST_F(UISheepsRaceTest, DestroyCancelsTheSponsorAnimationAndTearsDownEverythingOnce)
{
    UISheepsRace& track = build();
    // The agility block, the speed pair and the arrival post are all put on the track first, so
    // each null after destroy() means a piece taken down and not one never made.
    track.startRound(*track.raceResult()->getRoundBySkill("agility"));
    VORound speed;
    speed.skill = "speed";
    track.startRound(speed);
    track.finishRace();
    // This shared pointer keeps the sprite alive past destroy(), so its emptied child list can
    // still be inspected.
    const auto sprite = track.content();
    track.playDelayedSponsor();
    track.destroy();
    EXPECT_TRUE(track.destroyed());
    EXPECT_EQ(track.player1(), nullptr);
    EXPECT_EQ(track.player2(), nullptr);
    EXPECT_EQ(track.startPoint(), nullptr);
    EXPECT_EQ(track.endPoint(), nullptr);
    EXPECT_EQ(track.blockAgility(), nullptr);
    EXPECT_EQ(track.blockSpeedPlayer1(), nullptr);
    EXPECT_EQ(track.blockSpeedPlayer2(), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(sprite)->numChildren(), 0);
    mixer->clearHistory();
    runtime.advance(1);
    EXPECT_EQ(count("sndSponsorBoost"), 0);
    // A repeated destroy() must do no harm. The reset then leaves TearDown() no track to destroy.
    track.destroy();
    race.reset();
}

} // namespace
} // namespace race_test
