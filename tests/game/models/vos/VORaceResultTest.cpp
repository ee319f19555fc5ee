/*
 * Checks a whole race, which VORaceResult works out in its constructor from two racers, a
 * difficulty and the installed random source. A test therefore installs its draws first, builds
 * the race and then reads the results. Draws are used in a fixed order: the shuffle of the sponsor
 * list, seven slot draws, the combo indexes, then one draw for each super combo that is open.
 * Rounds run agility, speed, attack, defense, whereas skills are given as defense, speed, agility,
 * attack, so the two orders must not be mixed up.
 */
#include "models/vos/VORaceResult.hpp"

#include "support/models/Racers.hpp"
#include "platform/core/Clock.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

using bramble::VOPlayer;
using bramble::VORaceResult;
using bramble::VORound;
using bramble::VOSponsor;
using bramble::test::catalogueAnimal;
using bramble::test::exactAnimal;
using bramble::test::ratioRacer;
using bramble::test::sponsor;
using bramble::test::userRacer;

namespace {

// Hands out exactly the scripted draws and counts them; one draw too many fails the test.
class DrawScript : public platform::Random {
public:
    // The object is the installed source from here until its destructor runs, so it has to be
    // built before the race it feeds and outlive that race's constructor.
    explicit DrawScript(std::vector<double> draws) : _draws(std::move(draws))
    {
        platform::installRandom(this);
    }
    ~DrawScript() override { platform::installRandom(nullptr); }
    // Copying is off because the installed pointer names this very object, and the end of a copy
    // would uninstall the source while the first is still in use.
    DrawScript(const DrawScript&) = delete;
    DrawScript& operator=(const DrawScript&) = delete;

    double next() override
    {
        // Running out is recorded as a failure but still returns 0, so the race can finish and the
        // other checks can report too. Draws left over are not noticed here; tests compare used()
        // for that.
        if (_used >= _draws.size()) {
            ADD_FAILURE() << "draw " << _used + 1 << " was not scripted";
            return 0;
        }
        return _draws[_used++];
    }
    std::size_t used() const { return _used; }

private:
    std::vector<double> _draws;
    std::size_t _used = 0;
};

class SeededDraws {
public:
    // The installed pointer refers to the member, which lives exactly as long as this object.
    // Copying is off for the same reason as in DrawScript.
    explicit SeededDraws(std::uint64_t seed) : _random(seed) { platform::installRandom(&_random); }
    ~SeededDraws() { platform::installRandom(nullptr); }
    SeededDraws(const SeededDraws&) = delete;
    SeededDraws& operator=(const SeededDraws&) = delete;

private:
    platform::SeededRandom _random;
};

std::vector<double> concat(std::vector<double> a, const std::vector<double>& b)
{
    // The first list is taken by value, so it can be extended here without changing the caller's
    // list.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Slot shuffles that leave every slot where it is: int(0.99 * (i + 1)) is i.
const std::vector<double> kKeepSlots(7, 0.99);

// The tutorial pair: 105, 156, 150, 150 against 219, 33, 78, 255 (defense, speed, agility,
// attack), raced with difficulty 105.
std::shared_ptr<VOPlayer> tutorialUser(VOPlayer::Sponsors sponsors = {})
{
    // Each ratio is multiplied by 300 and cut, so .523 gives 156.9 and then 156, and .503 gives
    // 150.
    auto p = ratioRacer({.35, .523, .503, .503});
    p->setSponsors(std::move(sponsors));
    return p;
}
std::shared_ptr<VOPlayer> tutorialOpponent(bool comboAvailable = true)
{
    // By the same rule .733 gives 219, .11 gives 33, .263 gives 78 and .853 gives 255.
    return ratioRacer({.733, .11, .263, .853}, comboAvailable);
}
constexpr std::int32_t kTutorialDifficulty = 105;

using Scores = std::array<int, 4>;

int sum(const Scores& s)
{
    return s[0] + s[1] + s[2] + s[3];
}

Scores scores1(const VORaceResult& r)
{
    // The result is in round order, so index 0 is agility and index 3 is defense.
    return {r.rounds()[0].scorePlayer1, r.rounds()[1].scorePlayer1, r.rounds()[2].scorePlayer1,
            r.rounds()[3].scorePlayer1};
}
Scores scores2(const VORaceResult& r)
{
    return {r.rounds()[0].scorePlayer2, r.rounds()[1].scorePlayer2, r.rounds()[2].scorePlayer2,
            r.rounds()[3].scorePlayer2};
}
// Rounds (by index) in which a side won its super combo.
std::vector<int> supers(const VORaceResult& r, int side)
{
    std::vector<int> out;
    for (int i = 0; i < 4; ++i) {
        const VORound& round = r.rounds()[static_cast<std::size_t>(i)];
        if (side == 1 ? round.superComboPlayer1 : round.superComboPlayer2)
            out.push_back(i);
    }
    return out;
}

} // namespace

TEST(VORaceResultTest, TutorialRacersHaveTheirListedSkills)
{
    // The expected scores of the tutorial races rest on these eight values, so an error in the
    // skill values shows here apart from the race rules.
    const auto user = tutorialUser();
    const auto opponent = tutorialOpponent();
    EXPECT_EQ(user->getSkillValue("defense"), 105);
    EXPECT_EQ(user->getSkillValue("speed"), 156);
    EXPECT_EQ(user->getSkillValue("agility"), 150);
    EXPECT_EQ(user->getSkillValue("attack"), 150);
    EXPECT_EQ(opponent->getSkillValue("defense"), 219);
    EXPECT_EQ(opponent->getSkillValue("speed"), 33);
    EXPECT_EQ(opponent->getSkillValue("agility"), 78);
    EXPECT_EQ(opponent->getSkillValue("attack"), 255);
}

TEST(VORaceResultTest, WorkedTutorialRaceWithEveryKindOfCombo)
{
    struct Case {
        const char* what;
        bool comboAvailable;
        std::vector<double> draws; // after the seven slot draws
        // An index is int(draw * 5): 0.3 gives 1 (attack), 0.5 gives 2 (speed), 0.7 gives 3
        // (defense) and 0.9 gives 4, which matches no round. Index 0 means no combo.
        int combo1;
        int combo2;
        // Without combos the user has 100, 100, 68, 41. Agility is measured against the difficulty
        // of 105, which 150 beats. In the later rounds the weaker side gets its share of the
        // stronger, cut to a whole number: speed 33 / 156 gives the opponent 21, attack 150
        // against defense 219 gives 68, and defense 105 against attack 255 gives 41.
        Scores score1;
        Scores score2;
        // A combo adds 20 to its round. If its side is still behind after that, a draw below 0.3
        // wins a super combo worth 20 more. In the third case the opponent trails 276 to 329 after
        // its defense combo, draws 0.1 and ends that round with 100 + 20 + 20 = 140.
        std::vector<int> super1;
        std::vector<int> super2;
    };
    const Case cases[] = {
        {"no combos", true, {0.0, 0.0}, 0, 0, {100, 100, 68, 41}, {35, 21, 100, 100}, {}, {}},
        {"drive names no round", true, {0.9, 0.1}, 4, 0, {100, 100, 68, 41}, {35, 21, 100, 100}, {}, {}},
        {"opponent behind wins its super combo",
         true,
         {0.3, 0.7, 0.1},
         1,
         3,
         {100, 100, 88, 41},
         {35, 21, 100, 140},
         {},
         {3}},
        {"a draw of exactly 0.3 misses it",
         true,
         {0.3, 0.7, 0.3},
         1,
         3,
         {100, 100, 88, 41},
         {35, 21, 100, 120},
         {},
         {}},
        {"the opponent draws again on the user's index",
         true,
         {0.5, 0.5, 0.2, 0.29},
         2,
         1,
         {100, 120, 68, 41},
         {35, 21, 140, 100},
         {},
         {2}},
        {"opponent speed combo",
         true,
         {0.0, 0.4, 0.0},
         0,
         2,
         {100, 100, 68, 41},
         {35, 61, 100, 100},
         {},
         {1}},
        {"no combo allowed: the draw is made, the index is 0",
         false,
         {0.3, 0.7},
         1,
         0,
         {100, 100, 88, 41},
         {35, 21, 100, 100},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto user = tutorialUser();
        auto opponent = tutorialOpponent(c.comboAvailable);
        // Neither racer has sponsors, so there are no list draws and the script starts with the
        // seven slot draws.
        DrawScript script(concat(kKeepSlots, c.draws));
        const VORaceResult race(user, opponent, kTutorialDifficulty);
        // The script itself only notices a draw too many; this check also catches a draw that was
        // never asked for.
        EXPECT_EQ(script.used(), 7 + c.draws.size()) << "every scripted draw is used";
        EXPECT_EQ(race.comboPlayer1(), c.combo1);
        EXPECT_EQ(race.comboPlayer2(), c.combo2);
        EXPECT_EQ(scores1(race), c.score1);
        EXPECT_EQ(scores2(race), c.score2);
        EXPECT_EQ(supers(race, 1), c.super1);
        EXPECT_EQ(supers(race, 2), c.super2);
        EXPECT_EQ(race.totalScorePlayer1(), sum(c.score1));
        EXPECT_EQ(race.totalScorePlayer2(), sum(c.score2));
        EXPECT_EQ(race.getAllSponsorsPoints(), 0);
        // The base totals are 309 against 256, and no case here lifts the opponent above the user.
        EXPECT_TRUE(race.win()) << "the user always wins the tutorial race";
        EXPECT_EQ(race.player1(), user);
        EXPECT_EQ(race.player2(), opponent);
    }
}

TEST(VORaceResultTest, TutorialRaceIsWonWhateverTheCombos)
{
    for (int u = 0; u < 5; ++u) {
        for (int o = 0; o < 5; ++o) {
            // An equal index other than 0 would make the opponent draw again and take one of the
            // super-combo zeros as its index. Both sides may have 0, so that pair stays in.
            if (o != 0 && o == u)
                continue;
            SCOPED_TRACE("user " + std::to_string(u) + ", opponent " + std::to_string(o));
            auto user = tutorialUser();
            auto opponent = tutorialOpponent();
            // Every super-combo draw succeeds.
            DrawScript script(concat(kKeepSlots, {(u + 0.5) / 5, (o + 0.5) / 5, 0, 0, 0, 0}));
            const VORaceResult race(user, opponent, kTutorialDifficulty);
            EXPECT_TRUE(race.win());
            // The most the opponent can gain is 20 for a combo and 20 for a super combo, and 296
            // is still below the user's 309 without any bonus.
            EXPECT_LE(race.totalScorePlayer2(), 256 + 40);
            EXPECT_GE(race.totalScorePlayer1(), 309);
        }
    }
}

TEST(VORaceResultTest, SuperCombosGoOnlyToTheSideBehind)
{
    struct Case {
        const char* what;
        bramble::test::Skills user;
        // With 0 there is no target, and agility is run head to head like the other rounds.
        std::int32_t difficulty;
        std::vector<double> draws; // after the seven slot draws
        Scores score1;
        Scores score2;
        std::vector<int> super1;
        bool win;
        bool lose;
        bool draw;
    };
    // In the order defense, speed, agility, attack. An agility of 60 earns nothing against a
    // target of 100 and a speed of 50 earns 50, so this user is behind from the first round.
    const bramble::test::Skills weak{100, 50, 60, 100};
    // An agility of 92 against 100 earns 80. The speed combo then makes up the missing 20, which
    // brings both sides to exactly 200.
    const bramble::test::Skills level{100, 100, 92, 100};
    // In the first case the user's speed round is 50 + 20 for the combo. That leaves 70 against
    // 200, so it may draw, and 0.29 is below 0.3 and adds 20. In the fourth case 200 against 200
    // is not behind, so a third draw would run past the script and fail.
    const Case cases[] = {
        {"user behind wins its super combo",
         weak,
         100,
         {0.5, 0.0, 0.29},
         {0, 90, 100, 100},
         {100, 100, 100, 100},
         {1},
         false,
         true,
         false},
        {"user behind misses it",
         weak,
         100,
         {0.5, 0.0, 0.95},
         {0, 70, 100, 100},
         {100, 100, 100, 100},
         {},
         false,
         true,
         false},
        {"opponent ahead gets no draw",
         weak,
         100,
         {0.0, 0.5},
         {0, 50, 100, 100},
         {100, 120, 100, 100},
         {},
         false,
         true,
         false},
        {"user level after its combo gets no draw",
         level,
         0,
         {0.5, 0.0},
         {80, 120, 100, 100},
         {100, 100, 100, 100},
         {},
         false,
         false,
         true},
        {"equal racers draw",
         {100, 100, 100, 100},
         0,
         {0.0, 0.0},
         {100, 100, 100, 100},
         {100, 100, 100, 100},
         {},
         false,
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto user = userRacer(exactAnimal(c.user));
        auto opponent = userRacer(exactAnimal({100, 100, 100, 100}));
        DrawScript script(concat(kKeepSlots, c.draws));
        const VORaceResult race(user, opponent, c.difficulty);
        EXPECT_EQ(script.used(), 7 + c.draws.size()) << "no draw beyond the script, none left over";
        EXPECT_EQ(scores1(race), c.score1);
        EXPECT_EQ(scores2(race), c.score2);
        EXPECT_EQ(supers(race, 1), c.super1);
        // The opponent is ahead or level in every case, so it never gets a super combo.
        EXPECT_TRUE(supers(race, 2).empty());
        EXPECT_EQ(race.win(), c.win);
        EXPECT_EQ(race.lose(), c.lose);
        EXPECT_EQ(race.draw(), c.draw);
    }
}

TEST(VORaceResultTest, SuperComboLooksAtTheTotalsBeforeTheRoundsSponsors)
{
    struct Case {
        const char* what;
        std::vector<double> slotDraws; // the one sponsor starts in slot 0
        std::vector<double> superDraws;
        std::vector<int> super1;
        int total1;
    };
    // Slots are shuffled from the last down, and the sixth draw is for slot 2. There int(0.0 * 3)
    // is 0, so the sponsor moves from slot 0 to slot 2. Each round owns two neighbouring slots,
    // which puts slot 2 in the speed round.
    const Case cases[] = {
        // 70 against 200 after the speed scores; the 150 points come after the draw.
        {"sponsor in the same round", {0.99, 0.99, 0.99, 0.99, 0.99, 0.0, 0.99}, {0.1}, {1}, 90 + 200 + 150},
        // Ahead by 150 - 100 before the round: 220 against 200, no draw.
        {"sponsor in an earlier round", kKeepSlots, {}, {}, 70 + 200 + 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto user = userRacer(exactAnimal({100, 50, 60, 100}), {sponsor(1, 150)});
        auto opponent = userRacer(exactAnimal({100, 100, 100, 100}));
        // A single sponsor needs no list draw. The 0.5 gives the user the speed combo and the 0.0
        // gives the opponent none.
        DrawScript script(concat(concat(c.slotDraws, {0.5, 0.0}), c.superDraws));
        const VORaceResult race(user, opponent, 100);
        // Seven slot draws and two combo draws are fixed; a tenth is made only when the user is
        // behind.
        EXPECT_EQ(script.used(), 9 + c.superDraws.size());
        EXPECT_EQ(supers(race, 1), c.super1);
        EXPECT_EQ(race.totalScorePlayer1(), c.total1);
        EXPECT_EQ(race.totalScorePlayer2(), 400);
    }
}

TEST(VORaceResultTest, SuperComboLeavesTheRoundResultAlone)
{
    auto user = userRacer(exactAnimal({100, 50, 60, 100}));
    auto opponent = userRacer(exactAnimal({100, 100, 100, 100}));
    DrawScript script(concat(kKeepSlots, {0.5, 0.0, 0.0}));
    const VORaceResult race(user, opponent, 100);
    // Index 1 is the speed round, the one the user's combo draw of 0.5 points to.
    const VORound& speed = race.rounds()[1];
    ASSERT_TRUE(speed.superComboPlayer1);
    // The score is 50 for the skill, 20 for the combo and 20 for the super combo, against 100 for
    // the opponent.
    EXPECT_EQ(speed.scorePlayer1, 90);
    EXPECT_EQ(speed.resultPlayer1, -1);
    EXPECT_EQ(speed.resultPlayer2, 1);
}

TEST(VORaceResultTest, SponsorsTakeTheirSlotsInDrawOrder)
{
    struct Case {
        const char* what;
        // Shuffling a list takes one draw fewer than it has entries, so three sponsors need two.
        std::vector<double> listDraws;
        std::vector<double> slotDraws;
        std::map<int, int> slotIds; // filled slots only
        // Slots 0 and 1 count for the first round, 2 and 3 for the second, and so on.
        std::array<int, 4> roundPoints;
    };
    // In the first case sponsors 1, 2, 3 start in slots 0, 1, 2. The draw 0.0 for slot 7 swaps it
    // with slot 0, and 0.2 for slot 5 gives int(0.2 * 6) = 1 and swaps it with slot 1. Sponsor 3
    // stays in slot 2. In the second case the draw 0.0 swaps the first and last of the list, so 15
    // and 5 points share the first round.
    const Case cases[] = {
        {"list kept, slots moved",
         {0.99, 0.99},
         {0.0, 0.99, 0.2, 0.99, 0.99, 0.99, 0.99},
         {{2, 3}, {5, 2}, {7, 1}},
         {0, 15, 5, 2}},
        {"list reversed, slots kept", {0.0, 0.99}, kKeepSlots, {{0, 3}, {1, 2}, {2, 1}}, {20, 2, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Points 2, 5 and 15 for ids 1, 2 and 3.
        const VOPlayer::Sponsors list{sponsor(1, 2), sponsor(2, 5), sponsor(3, 15)};
        auto user = tutorialUser(list);
        auto opponent = tutorialOpponent();
        DrawScript script(concat(concat(c.listDraws, c.slotDraws), {0.0, 0.0}));
        const VORaceResult race(user, opponent, kTutorialDifficulty);
        // Two list draws, seven slot draws and two combo draws.
        EXPECT_EQ(script.used(), 11u);

        for (std::size_t slot = 0; slot < 8; ++slot) {
            const auto it = c.slotIds.find(static_cast<int>(slot));
            if (it == c.slotIds.end()) {
                EXPECT_EQ(race.sponsors()[slot], nullptr) << "slot " << slot;
            } else {
                ASSERT_NE(race.sponsors()[slot], nullptr) << "slot " << slot;
                EXPECT_EQ(race.sponsors()[slot]->id(), it->second) << "slot " << slot;
            }
        }
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(race.getSponsorsPointsByRound(r), c.roundPoints[static_cast<std::size_t>(r)]) << r;
        // The shuffles decide when the points arrive but not how many: 2 + 5 + 15 in both cases.
        EXPECT_EQ(race.getAllSponsorsPoints(), 22);
        EXPECT_EQ(race.totalScorePlayer1(), 309 + 22);
        EXPECT_EQ(race.totalScorePlayer2(), 256) << "the opponent never gets sponsor points";
        // The race must shuffle a list of its own, because the racer's list is used again after
        // the race.
        EXPECT_EQ(user->sponsors(), list) << "the caller's list keeps its order";
    }
}

TEST(VORaceResultTest, ScoreAtRoundAddsOnlyEarlierSponsors)
{
    auto user = tutorialUser({sponsor(1, 2), sponsor(2, 5), sponsor(3, 15)});
    auto opponent = tutorialOpponent();
    // Sponsors by round: 0, 15, 5, 2 (see above).
    DrawScript script({0.99, 0.99, 0.0, 0.99, 0.2, 0.99, 0.99, 0.99, 0.99, 0.0, 0.0});
    const VORaceResult race(user, opponent, kTutorialDifficulty);
    // The score at a round includes that round's own score but not its sponsors. At index 2 the
    // user has 100 + 100 + 68 plus the 15 of the speed round, 283; at index 3 it has 309 + 15 + 5
    // = 329, and the last 2 points are added only in the total.
    const std::array<int, 4> side1{100, 200, 283, 329};
    const std::array<int, 4> side2{35, 56, 156, 256};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(race.getPlayerScoreAtRound(1, r), side1[static_cast<std::size_t>(r)]) << r;
        EXPECT_EQ(race.getPlayerScoreAtRound(2, r), side2[static_cast<std::size_t>(r)]) << r;
    }
    EXPECT_EQ(race.getPlayerScoreAtRound(1, 3) + race.getSponsorsPointsByRound(3), race.totalScorePlayer1());
    EXPECT_EQ(race.getPlayerScoreAtRound(2, 3), race.totalScorePlayer2());
    // A round outside 0..3 and a side other than 1 or 2 read 0 instead of reaching past the
    // arrays.
    EXPECT_EQ(race.getSponsorsPointsByRound(-1), 0);
    EXPECT_EQ(race.getSponsorsPointsByRound(4), 0);
    EXPECT_EQ(race.getPlayerScoreAtRound(3, 3), 0);
}

// A data file's sponsor may carry any 32-bit value; the totals must not wrap round.
TEST(VORaceResultTest, SponsorPointsOfAnyDataValueAddUpWithoutWrapping)
{
    // The limits are held in 64 bits so that expected values such as 8 * kMax are not themselves
    // computed in 32 bits.
    constexpr std::int64_t kMax = INT32_MAX;
    constexpr std::int64_t kMin = INT32_MIN;
    struct Case {
        const char* what;
        std::vector<std::int32_t> points;
        std::int64_t sponsorPoints;
        bool win;
    };
    // Two values at the top already exceed 32 bits. In the last case 2147483647 - 2147483648 + 5
    // leaves 4, so the user still wins with 313 against 256.
    const Case cases[] = {
        {"one at the top of the range", {INT32_MAX}, kMax, true},
        {"two at the top", {INT32_MAX, INT32_MAX}, 2 * kMax, true},
        {"eight at the top", std::vector<std::int32_t>(8, INT32_MAX), 8 * kMax, true},
        {"two at the bottom", {INT32_MIN, INT32_MIN}, 2 * kMin, false},
        {"top and bottom with a small one", {INT32_MAX, INT32_MIN, 5}, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VOPlayer::Sponsors list;
        for (std::size_t i = 0; i < c.points.size(); ++i)
            list.push_back(sponsor(static_cast<int>(i), c.points[i]));
        auto user = tutorialUser(list);
        auto opponent = tutorialOpponent();
        // One draw fewer than there are sponsors. A case needs at least one sponsor, since size()
        // - 1 on an empty list would wrap to a huge count.
        const std::vector<double> listDraws(c.points.size() - 1, 0.99);
        DrawScript script(concat(concat(listDraws, kKeepSlots), {0.0, 0.0}));
        const VORaceResult race(user, opponent, kTutorialDifficulty);

        EXPECT_EQ(race.getAllSponsorsPoints(), c.sponsorPoints);
        EXPECT_EQ(race.totalScorePlayer1(), 309 + c.sponsorPoints);
        EXPECT_EQ(race.totalScorePlayer2(), 256);
        EXPECT_EQ(race.win(), c.win);
        EXPECT_EQ(race.lose(), !c.win);
        // The score at a round has to be as wide as the total, or this sum would not match for the
        // large values.
        EXPECT_EQ(race.getPlayerScoreAtRound(1, 3) + race.getSponsorsPointsByRound(3),
                  race.totalScorePlayer1());
    }
}

TEST(VORaceResultTest, NoMoreThanEightSponsorsTakePart)
{
    VOPlayer::Sponsors list;
    // Each sponsor is worth its own power of two, so the total tells which ones took part: 255 is
    // ids 0 to 7, and the ninth would have added 256.
    for (int id = 0; id < 9; ++id)
        list.push_back(sponsor(id, 1 << id));
    auto user = tutorialUser(list);
    auto opponent = tutorialOpponent();
    // Both shuffles leave everything in place: the ninth sponsor is out.
    DrawScript script(concat(concat(std::vector<double>(8, 0.99), kKeepSlots), {0.0, 0.0}));
    const VORaceResult race(user, opponent, kTutorialDifficulty);
    for (std::size_t slot = 0; slot < 8; ++slot) {
        ASSERT_NE(race.sponsors()[slot], nullptr);
        EXPECT_EQ(race.sponsors()[slot]->id(), static_cast<int>(slot));
    }
    EXPECT_EQ(race.getAllSponsorsPoints(), 255);
}

TEST(VORaceResultTest, BothShufflesAreUniform)
{
    // One sponsor lands in each slot an eighth of the time; of nine, each is left out a ninth.
    // Fixed seeds, so the counts are the same on every run; the bounds are about six sigmas.
    const std::vector<std::shared_ptr<VOSponsor>> nine = [] {
        std::vector<std::shared_ptr<VOSponsor>> out;
        for (int id = 0; id < 9; ++id)
            out.push_back(sponsor(id, 1));
        return out;
    }();
    // The racers are reused for every race below, which works because a race leaves the racer's
    // sponsor list as it was.
    auto one = tutorialUser({sponsor(0, 1)});
    auto many = tutorialUser(nine);
    auto opponent = tutorialOpponent();

    // One source feeds both loops, so changing the number of races in the first also changes the
    // draws of the second.
    SeededDraws seeded(2024);
    std::array<int, 8> slotCounts{};
    constexpr int kSlotRaces = 16000;
    for (int n = 0; n < kSlotRaces; ++n) {
        const VORaceResult race(one, opponent, kTutorialDifficulty);
        for (std::size_t slot = 0; slot < 8; ++slot)
            slotCounts[slot] += race.sponsors()[slot] ? 1 : 0;
    }
    for (std::size_t slot = 0; slot < 8; ++slot) {
        // The expected count is 16000 / 8 = 2000, so each slot has to come out between 1751 and
        // 2249.
        EXPECT_GT(slotCounts[slot], kSlotRaces / 8 - 250) << "slot " << slot;
        EXPECT_LT(slotCounts[slot], kSlotRaces / 8 + 250) << "slot " << slot;
    }

    std::array<int, 9> leftOut{};
    constexpr int kOutRaces = 9000;
    for (int n = 0; n < kOutRaces; ++n) {
        const VORaceResult race(many, opponent, kTutorialDifficulty);
        std::array<bool, 9> seen{};
        for (const auto& s : race.sponsors()) {
            // Nine sponsors compete for eight slots, so no slot may stay empty.
            ASSERT_NE(s, nullptr);
            EXPECT_FALSE(seen[static_cast<std::size_t>(s->id())]) << "a sponsor takes one slot";
            seen[static_cast<std::size_t>(s->id())] = true;
        }
        for (std::size_t id = 0; id < 9; ++id)
            leftOut[id] += seen[id] ? 0 : 1;
    }
    for (std::size_t id = 0; id < 9; ++id) {
        // Each sponsor should miss about 9000 / 9 = 1000 races, and the count has to lie between
        // 851 and 1149.
        EXPECT_GT(leftOut[id], kOutRaces / 9 - 150) << "sponsor " << id;
        EXPECT_LT(leftOut[id], kOutRaces / 9 + 150) << "sponsor " << id;
    }
}

TEST(VORaceResultTest, InvariantsHoldOverManySeededRaces)
{
    // The inputs come from a generator of their own, so building racers takes no draws from the
    // source the races use.
    std::mt19937 build(7);
    std::uniform_int_distribution<int> skill(1, 300);
    // The range includes 0, so some races run agility without a target.
    std::uniform_int_distribution<int> difficulty(0, 120);
    // Up to ten sponsors, so both partly filled slots and a list cut to eight occur.
    std::uniform_int_distribution<int> count(0, 10);
    std::uniform_int_distribution<int> points(0, 30);
    std::bernoulli_distribution coin(0.5);

    SeededDraws seeded(99);
    for (int n = 0; n < 3000; ++n) {
        VOPlayer::Sponsors list;
        const int sponsors = count(build);
        for (int id = 0; id < sponsors; ++id)
            list.push_back(sponsor(id, points(build)));
        auto user = userRacer(exactAnimal({skill(build), skill(build), skill(build), skill(build)}), list);
        // 0.01 * s / 3 is s / 300, so a ratio opponent covers the same range of skills as an exact
        // one: 150 becomes the ratio .5. Values inside braces are drawn from left to right, which
        // fixes the order of the inputs.
        auto opponent = coin(build)
                            ? userRacer(exactAnimal({skill(build), skill(build), skill(build), skill(build)}))
                            : ratioRacer({0.01 * skill(build) / 3, 0.01 * skill(build) / 3,
                                          0.01 * skill(build) / 3, 0.01 * skill(build) / 3});
        opponent->setComboAvailable(coin(build));
        const std::int32_t target = difficulty(build);

        const VORaceResult race(user, opponent, target);
        SCOPED_TRACE("race " + std::to_string(n));

        const char* skills[] = {"agility", "speed", "attack", "defense"};
        int total1 = 0;
        int total2 = 0;
        int placed = 0;
        for (const auto& s : race.sponsors())
            placed += s ? 1 : 0;
        ASSERT_EQ(placed, std::min(sponsors, 8));
        for (int r = 0; r < 4; ++r) {
            const VORound& round = race.rounds()[static_cast<std::size_t>(r)];
            ASSERT_EQ(round.skill, skills[r]);
            // The lookup has to return the race's own round, not a copy, so the addresses are
            // compared.
            EXPECT_EQ(race.getRoundBySkill(skills[r]), &round);
            // The round's flag must agree with the label of the side's combo index; a label that
            // names no round leaves the flag off everywhere.
            EXPECT_EQ(round.comboPlayer1,
                      race.combosLabels()[static_cast<std::size_t>(race.comboPlayer1())] == round.skill);
            EXPECT_EQ(round.comboPlayer2,
                      race.combosLabels()[static_cast<std::size_t>(race.comboPlayer2())] == round.skill);
            // Two sides cannot both be behind, so at most one super combo is won in a round.
            EXPECT_FALSE(round.superComboPlayer1 && round.superComboPlayer2);
            // A super combo builds on a combo and cannot occur without one in the same round.
            EXPECT_TRUE(!round.superComboPlayer1 || round.comboPlayer1);
            EXPECT_TRUE(!round.superComboPlayer2 || round.comboPlayer2);
            const int bonus1 = round.superComboPlayer1 ? 20 : 0;
            const int bonus2 = round.superComboPlayer2 ? 20 : 0;
            // The winner of a super combo was behind after the round's scores.
            if (bonus1) {
                // total1 and total2 still hold only the earlier rounds here, with their sponsors.
                // The 20 points are taken off again because they were added after the comparison.
                EXPECT_LT(total1 + round.scorePlayer1 - bonus1, total2 + round.scorePlayer2);
            }
            if (bonus2) {
                EXPECT_LT(total2 + round.scorePlayer2 - bonus2, total1 + round.scorePlayer1);
            }
            EXPECT_GE(round.scorePlayer1, 0);
            // The limit is 100 for the skill, 20 for the combo and 20 for the super combo.
            EXPECT_LE(round.scorePlayer1, 140);
            EXPECT_GE(round.scorePlayer2, 0);
            EXPECT_LE(round.scorePlayer2, 140);
            if (r > 0 || target == 0) {
                // Head to head: results follow the scores before any super combo.
                const int d = (round.scorePlayer1 - bonus1) - (round.scorePlayer2 - bonus2);
                // The bonuses are taken off because the result is settled before a super combo. In
                // agility with a target, each side is measured against that target instead, so
                // this rule is not checked there.
                EXPECT_EQ(round.resultPlayer1, d > 0 ? 1 : (d < 0 ? -1 : 0));
                EXPECT_EQ(round.resultPlayer2, -round.resultPlayer1);
            }
            // Sponsors join the running totals only now, after the checks for being behind. Adding
            // them earlier would let a round's sponsors affect its own super combo.
            total1 += round.scorePlayer1 + race.getSponsorsPointsByRound(r);
            total2 += round.scorePlayer2;
        }
        EXPECT_FALSE(race.rounds()[0].comboPlayer1 || race.rounds()[0].comboPlayer2) << "no combo in agility";
        // Both sides may be without a combo, but they never share one.
        EXPECT_TRUE(race.comboPlayer2() == 0 || race.comboPlayer2() != race.comboPlayer1());
        if (!opponent->comboAvailable()) {
            EXPECT_EQ(race.comboPlayer2(), 0);
        }
        EXPECT_EQ(race.totalScorePlayer1(), total1);
        EXPECT_EQ(race.totalScorePlayer2(), total2);
        EXPECT_EQ(race.getPlayerScoreAtRound(1, 3) + race.getSponsorsPointsByRound(3),
                  race.totalScorePlayer1());
        EXPECT_EQ(race.getPlayerScoreAtRound(2, 3), race.totalScorePlayer2());
        // The three flags add up as 0 or 1 each, so a sum of 1 means that exactly one outcome
        // holds.
        EXPECT_EQ(race.win() + race.lose() + race.draw(), 1);
        EXPECT_EQ(race.win(), race.totalScorePlayer1() > race.totalScorePlayer2());
        EXPECT_EQ(race.draw(), race.totalScorePlayer1() == race.totalScorePlayer2());
    }
}

TEST(VORaceResultTest, UnknownSkillHasNoRound)
{
    auto user = tutorialUser();
    auto opponent = tutorialOpponent();
    SeededDraws seeded(1);
    const VORaceResult race(user, opponent, kTutorialDifficulty);
    // A name that can belong to a combo but not to a round gives a null pointer, so callers have
    // to check the result.
    EXPECT_EQ(race.getRoundBySkill("drive"), nullptr);
    EXPECT_EQ(race.getRoundBySkill(""), nullptr);
}

TEST(VORaceResultTest, MissingRacerRacesWithNothing)
{
    auto opponent = tutorialOpponent();
    SeededDraws seeded(5);
    // A null racer is allowed and kept as null; its skills count as 0, so it earns nothing in
    // agility and loses.
    const VORaceResult race(nullptr, opponent, kTutorialDifficulty);
    EXPECT_EQ(race.player1(), nullptr);
    EXPECT_EQ(race.rounds()[0].scorePlayer1, 0) << "nothing against the target";
    EXPECT_TRUE(race.lose());
}

TEST(VORaceResultTest, BrokenRandomSourceCannotHangTheLaunch)
{
    auto user = tutorialUser();
    auto opponent = tutorialOpponent();
    // With 0.5 each time, the user gets int(0.5 * 5) = 2 and the opponent keeps hitting that same
    // index. The repeated drawing therefore has to stop by itself.
    platform::ScriptedRandom stuck({0.5});
    platform::installRandom(&stuck);
    const VORaceResult race(user, opponent, kTutorialDifficulty);
    // The source is a local object installed by hand, so it has to be uninstalled before the test
    // returns and the pointer is left dangling.
    platform::installRandom(nullptr);
    EXPECT_EQ(race.comboPlayer1(), 2);
    // When no different index turns up, the opponent goes without a combo rather than sharing the
    // user's.
    EXPECT_EQ(race.comboPlayer2(), 0);
}
