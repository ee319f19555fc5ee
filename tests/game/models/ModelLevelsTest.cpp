/*
 * Checks how a parsed level table answers by experience, by id and by reward range, and what an
 * empty table answers in the same places.
 */
#include "models/ModelLevels.hpp"

#include "support/models/LevelsData.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <gtest/gtest.h>

namespace bramble::test {
namespace {

class ModelLevelsTest : public ::testing::Test {
protected:
    void SetUp() override { _levels.createByXML(platform::xml::XmlDocument::parse(kLevelsXml).value()); }

    ModelLevels _levels;
};

TEST_F(ModelLevelsTest, ALevelRunsFromTheEndOfTheOneBefore)
{
    ASSERT_EQ(_levels.levels().size(), 6u);
    EXPECT_EQ(_levels.levels()[0].minXP(), 0);
    EXPECT_EQ(_levels.levels()[3].minXP(), 250);
    EXPECT_EQ(_levels.levels()[3].maxXP(), 536);
    EXPECT_EQ(_levels.levels()[1].rewardHard(), 200);
}

// A level's end already belongs to the next level: the entry at index 3 runs from 250 to 536, so
// 535 still gives id 3 and 536 gives id 4.
TEST_F(ModelLevelsTest, ExperienceGivesTheFirstLevelNotYetEnded)
{
    const std::pair<int, int> cases[] = {{0, 1},
                                         {74, 1},
                                         {75, 2},
                                         {535, 3},
                                         {536, 4},
                                         {1499, 5},
                                         // Past every threshold the last level holds.
                                         {1500, 5},
                                         {9'000'000, 5}};
    for (const auto& [xp, level] : cases) {
        auto found = _levels.getLevelByXp(xp);
        // ASSERT leaves the test when no level is found, since the next line dereferences the
        // result.
        ASSERT_TRUE(found) << xp;
        EXPECT_EQ(found->id(), level) << xp;
    }
}

// The starting level is left out and the final one is counted. Going from 0 to 1 pays exactly the
// 200 of level 1, and going from 1 to 4 pays levels 2 to 4 only, so equal or reversed bounds pay
// 0.
TEST_F(ModelLevelsTest, RewardsAddUpOverTheLevelsGained)
{
    EXPECT_EQ(_levels.getLevelRewardHard(1, 4), 150);
    EXPECT_EQ(_levels.getLevelRewardSoft(1, 4), 10);
    EXPECT_EQ(_levels.getLevelRewardHard(0, 1), 200);
    EXPECT_EQ(_levels.getLevelRewardHard(4, 4), 0);
    EXPECT_EQ(_levels.getLevelRewardHard(4, 1), 0);
    // Ids without a level add nothing, however far they reach.
    EXPECT_EQ(_levels.getLevelRewardHard(4, 2'000'000'000), 50);
}

TEST(ModelLevelsEmptyTest, AFileWithoutLevelsGivesNoLevel)
{
    ModelLevels levels;
    levels.createByXML(platform::xml::XmlDocument::parse("<root><levels/></root>").value());
    EXPECT_FALSE(levels.getLevelByXp(0));
    EXPECT_FALSE(levels.getLevelById(1));
    EXPECT_EQ(levels.getLevelRewardHard(0, 5), 0);
}

} // namespace
} // namespace bramble::test
