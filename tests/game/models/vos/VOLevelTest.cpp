/*
 * Checks how a level turns an experience total into a progress fraction, and that a level ignores
 * plain objects but can be cloned.
 */
#include "models/vos/VOLevel.hpp"

#include <gtest/gtest.h>

using bramble::VOLevel;

namespace {

VOLevel level(int minXP, int maxXP)
{
    VOLevel l;
    l.setMinXP(minXP);
    l.setMaxXP(maxXP);
    return l;
}

} // namespace

TEST(VOLevelTest, ProgressIsTheFractionThroughTheRangeWithinZeroAndOne)
{
    struct Row {
        int minXP, maxXP, xp;
        double expected;
    };
    // Progress is (xp - minXP) / (maxXP - minXP), held within 0 and 1: 162 in 75..250 gives 87 /
    // 175, while 10 there gives 0 and 900 in 0..75 gives 1.
    const Row rows[] = {
        {0, 75, 30, 0.4},
        {0, 75, 0, 0},
        {0, 75, 74, 74.0 / 75},
        {0, 75, 75, 1},
        {0, 75, 900, 1},
        {75, 250, 10, 0},
        {75, 250, 75, 0},
        {75, 250, 162, (162.0 - 75) / 175},
        // The file's level 0 has no width: below it nothing, at its end everything.
        {0, 0, 0, 1},
        {0, 0, 5, 1},
        {0, 0, -1, 0},
        {878520, 894178, 2'000'000'000, 1},
    };
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(level(r.minXP, r.maxXP).getPercentXp(r.xp), r.expected)
            << r.minXP << ".." << r.maxXP << " at " << r.xp;
}

TEST(VOLevelTest, HasNoPlainFormAndIgnoresFilling)
{
    VOLevel l = level(75, 250);
    l.setId(2);
    // Both keys name fields a level has, yet id must stay 2 and minXP must stay 75.
    l.setObject(platform::Value::object({{"id", 5}, {"minXP", 1}}));
    EXPECT_EQ(l.id(), 2);
    EXPECT_EQ(l.minXP(), 75);
    EXPECT_EQ(l.getObject(), platform::Value::object());
}

TEST(VOLevelTest, CloneCopiesTheFiveFields)
{
    VOLevel l = level(75, 250);
    l.setId(2);
    l.setRewardSoft(10);
    l.setRewardHard(200);
    auto copy = l.cloneLevel();
    // The 200 read from the source below shows that this change stays in the copy.
    copy->setRewardHard(1);
    EXPECT_EQ(copy->id(), 2);
    EXPECT_EQ(copy->minXP(), 75);
    EXPECT_EQ(copy->maxXP(), 250);
    EXPECT_EQ(copy->rewardSoft(), 10);
    EXPECT_EQ(l.rewardHard(), 200);
}
