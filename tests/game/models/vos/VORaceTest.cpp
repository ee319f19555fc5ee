/*
 * Pins down how a race record is filled, written out, guarded and copied, then puts four record
 * types through one shared typed suite. The VORaceTest cases start from race4(), so a value such
 * as 191 or 26 that survives a fill shows a field the fill left alone. getObject() gives just the
 * id and the three counters, while rewards, track and opponent come in through setters or
 * setObject(). The RecordSample specialisations have to stand before the instantiation at the end,
 * which needs them for its four types.
 */
#include "models/vos/VORace.hpp"

#include "support/models/Racers.hpp"
#include "support/models/RecordContract.hpp"
#include "models/vos/VOFriend.hpp"
#include "models/vos/VOPlayer.hpp"
#include "models/vos/VOSponsor.hpp"

#include <gtest/gtest.h>

#include <memory>

using namespace bramble;
using platform::Value;

namespace {

class VORaceTest : public test::RecordFixture {};

// Race 4 of world 0 as the races file gives it.
VORace race4()
{
    VORace r;
    r.setId(4);
    r.setWorld(0);
    r.setTrackId(4);
    r.setType("ranked");
    r.setDifficultyType("bronze");
    r.setDifficulty(30);
    r.setOpponentId(4);
    r.setRewardSoftWinner(191);
    r.setRewardHardWinner(0);
    r.setRewardXPWinner(26);
    r.setRewardSoftLoser(15);
    r.setRewardHardLoser(0);
    r.setRewardXPLoser(15);
    r.setTicketCost(1);
    r.setOpponent(test::ratioRacer({.1, .1, .1, .1}));
    return r;
}

} // namespace

TEST_F(VORaceTest, PlainFormIsTheIdAndTheCounters)
{
    // draw is not set here and still appears as 0: a counter of zero is written out, not left out.
    VORace r = race4();
    r.setWin(2);
    r.setLose(1);
    EXPECT_EQ(r.getObject(), Value::object({{"id", 4}, {"win", 2}, {"lose", 1}, {"draw", 0}}));
}

TEST_F(VORaceTest, FillReadsTheFileKeysButNeverTheExperience)
{
    VORace r = race4();
    // Numbers may arrive as text, so "13" and "2" read as 13 and 2, and the fraction of 30.9 is
    // dropped instead of being rounded up to 31.
    r.setObject(Value::object({{"id", "13"},
                               {"world", 1},
                               {"trackId", 13},
                               {"type", "free"},
                               {"difficultyType", "easy"},
                               {"difficulty", 30.9},
                               {"opponentId", 13},
                               {"rewardSoftWinner", 263},
                               {"rewardHardWinner", 2},
                               {"rewardSoftLoser", 16},
                               {"rewardHardLoser", 1},
                               {"rewardXPWinner", 53},
                               {"rewardXPLoser", 99},
                               {"ticketCost", 3},
                               {"win", 1},
                               {"lose", "2"},
                               {"draw", 3}}));
    EXPECT_EQ(r.id(), 13);
    EXPECT_EQ(r.world(), 1);
    EXPECT_EQ(r.trackId(), 13);
    EXPECT_EQ(r.type(), "free");
    EXPECT_EQ(r.difficultyType(), "easy");
    EXPECT_EQ(r.difficulty(), 30);
    EXPECT_EQ(r.opponentId(), 13);
    EXPECT_EQ(r.rewardSoftWinner(), 263);
    EXPECT_EQ(r.rewardHardWinner(), 2);
    EXPECT_EQ(r.rewardSoftLoser(), 16);
    EXPECT_EQ(r.rewardHardLoser(), 1);
    EXPECT_EQ(r.ticketCost(), 3);
    EXPECT_EQ(r.win(), 1);
    EXPECT_EQ(r.lose(), 2);
    EXPECT_EQ(r.draw(), 3);
    // The fill offered 53 and 99 under the experience keys; 26 and 15 are what race4() set.
    EXPECT_EQ(r.rewardXPWinner(), 26) << "experience comes only from the file";
    EXPECT_EQ(r.rewardXPLoser(), 15);
    ASSERT_NE(r.opponent(), nullptr) << "no opponent key, the opponent stays";
}

TEST_F(VORaceTest, FillMakesANewOpponentFromItsKey)
{
    VORace r = race4();
    const auto before = r.opponent();
    // The fill puts another object in place instead of writing into the old one, so code that
    // still holds the earlier pointer does not see id 9.
    r.setObject(Value::object({{"opponent", Value::object({{"id", 9}, {"comboAvailable", 0}})}}));
    ASSERT_NE(r.opponent(), nullptr);
    EXPECT_NE(r.opponent(), before);
    EXPECT_EQ(r.opponent()->id(), 9);
    EXPECT_FALSE(r.opponent()->comboAvailable());
    EXPECT_TRUE(r.opponent()->skills().empty()) << "a fresh opponent, not the old one refilled";
}

TEST_F(VORaceTest, GuardedAmountsReadNothingBelowZero)
{
    VORace r = race4();
    // Negatives come in both ways, by a fill (-3 and the text "-1") and by setters (-50 and -1).
    // The ticket cost was 1 and the soft reward 191, so reading 0 shows that a negative replaces
    // the old amount and is not simply refused.
    r.setObject(Value::object({{"win", -3}, {"ticketCost", "-1"}}));
    r.setRewardSoftWinner(-50);
    r.setRewardXPLoser(-1);
    EXPECT_EQ(r.win(), 0);
    EXPECT_EQ(r.ticketCost(), 0);
    EXPECT_EQ(r.rewardSoftWinner(), 0);
    EXPECT_EQ(r.rewardXPLoser(), 0);
}

TEST_F(VORaceTest, CloneCopiesEveryFieldAndTheOpponent)
{
    VORace r = race4();
    r.setDraw(5);
    const auto copy = r.cloneAsVORace();
    // Equal plain forms cover just the id and the counters, hence the field by field checks that
    // follow.
    EXPECT_EQ(copy->getObject(), r.getObject());
    EXPECT_EQ(copy->type(), "ranked");
    EXPECT_EQ(copy->difficultyType(), "bronze");
    EXPECT_EQ(copy->difficulty(), 30);
    EXPECT_EQ(copy->rewardSoftWinner(), 191);
    EXPECT_EQ(copy->rewardXPWinner(), 26);
    EXPECT_EQ(copy->rewardSoftLoser(), 15);
    EXPECT_EQ(copy->rewardXPLoser(), 15);
    EXPECT_EQ(copy->ticketCost(), 1);
    ASSERT_NE(copy->opponent(), nullptr);
    EXPECT_NE(copy->opponent(), r.opponent());
    EXPECT_EQ(copy->opponent()->getObject(), r.opponent()->getObject());

    // Writes to the copy and to its opponent must not reach the source, which a shared opponent
    // pointer would allow.
    copy->setWin(9);
    copy->opponent()->setId(77);
    EXPECT_EQ(r.win(), 0);
    EXPECT_NE(r.opponent()->id(), 77);

    // A race with no opponent copies to one with none, so cloning has to allow for null.
    VORace alone;
    EXPECT_EQ(alone.cloneAsVORace()->opponent(), nullptr);
}

// The record contract over the race records: a filled sample and the fresh record it is
// applied to.
namespace bramble::test {

template <> struct RecordSample<VORace> {
    static VORace filled()
    {
        VORace r = race4();
        // Three different counts, so that two swapped keys would show.
        r.setWin(3);
        r.setLose(2);
        r.setDraw(1);
        return r;
    }
    static VORace fresh() { return VORace(); }
};

template <> struct RecordSample<VOPlayer> {
    static VOPlayer filled()
    {
        VOPlayer p;
        p.setId(5);
        p.setAnimalId(1);
        // The quote, comma and parentheses would break a text form that did not escape or quote
        // them.
        p.setAnimalName("Ma\"ud, (x)");
        p.setAnimalItemsSkinIds({-1, -1, 0, 0});
        p.setEyesColor(-1);
        p.setCoatColor(0xFF9999);
        p.setHeadSize(1.1);
        p.setComboAvailable(false);
        p.setSkills({.075, .075, .112, .112});
        return p;
    }
    static VOPlayer fresh() { return VOPlayer(); }
};

template <> struct RecordSample<VOFriend> {
    static VOFriend filled()
    {
        VOFriend f;
        f.setAid("A-9");
        f.setFbuid("100004");
        f.setFName("Zoé");
        f.setLName("O'Neil");
        f.setWorlds({0, 2});
        return f;
    }
    static VOFriend fresh() { return VOFriend(); }
};

template <> struct RecordSample<VOSponsor> {
    static VOSponsor filled()
    {
        // Starts from fresh() so that both samples agree on skin, points, quantity, races and
        // layer, which the plain form does not carry from one to the other. The second friend has
        // nothing set, which tests that an empty entry keeps its place in the list.
        VOSponsor s = fresh();
        s.setFriends(
            {std::make_shared<VOFriend>(RecordSample<VOFriend>::filled()), std::make_shared<VOFriend>()});
        s.setAvailable(true);
        s.setUnlocked(true);
        return s;
    }
    // The file's part; the plain form changes the rest.
    static VOSponsor fresh()
    {
        VOSponsor s;
        s.setId(4);
        s.setSkinId(0);
        s.setPoints(15);
        s.setQuantity(5);
        s.setRaces(26);
        s.setLayer("ground");
        return s;
    }
};

using RaceRecords = ::testing::Types<VORace, VOPlayer, VOFriend, VOSponsor>;
INSTANTIATE_TYPED_TEST_SUITE_P(RaceRecords, RecordContractTest, RaceRecords);

} // namespace bramble::test
