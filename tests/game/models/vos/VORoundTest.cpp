/*
 * Checks the scoring of one round between two players from a table of worked cases. With a target
 * of 0 the sides are measured against each other, and the results follow the scores after combo
 * points. With a target each side is measured against that number alone, and the results follow
 * the raw values, so both sides can lose.
 */
#include "models/vos/VORound.hpp"

#include <gtest/gtest.h>

#include <cstdint>

using bramble::VORound;

namespace {

struct RoundCase {
    const char* what;
    std::int32_t value1;
    std::int32_t value2;
    bool combo1;
    bool combo2;
    // 0 means no target, which makes the round head to head.
    std::int32_t target;
    // Share of the target, or of the better value, that still scores 0; the rest is stretched over
    // 0 to 100.
    double limit;
    int score1;
    int score2;
    int result1;
    int result2;
};

} // namespace

TEST(VORoundTest, ScoresAndResults)
{
    // Head to head, 33 against 156 gives 21.15, cut to 21. With the limit, 78 of 105 is 0.743, and
    // (0.743 - 0.6) / 0.4 gives 35; a combo adds 20 and makes it 55, yet the result stays -1.
    // Cutting also exposes binary rounding: 0.29 * 100 lands just under 29 and scores 28.
    const RoundCase cases[] = {
        {"equal values", 120, 120, false, false, 0, 0, 100, 100, 0, 0},
        {"equal values, side 1 combo", 120, 120, true, false, 0, 0, 120, 100, 1, -1},
        {"equal values, side 2 combo", 120, 120, false, true, 0, 0, 100, 120, -1, 1},
        {"speed 156 against 33", 156, 33, false, false, 0, 0, 100, 21, 1, -1},
        {"attack 150 against defense 219", 150, 219, false, false, 0, 0, 68, 100, -1, 1},
        {"defense 105 against attack 255", 105, 255, false, false, 0, 0, 41, 100, -1, 1},
        {"a combo that makes up the gap ties", 80, 100, true, false, 0, 0, 100, 100, 0, 0},
        {"a combo that overtakes wins", 90, 100, true, false, 0, 0, 110, 100, 1, -1},
        {"29 of 100 truncates to 28", 29, 100, false, false, 0, 0, 28, 100, -1, 1},
        {"nothing against nothing", 0, 0, false, false, 0, 0, 100, 100, 0, 0},
        {"nothing against something", 0, 50, false, false, 0, 0, 0, 100, -1, 1},
        // The target round: each side against the target, results by the raw values.
        {"above, on and below a target of 105", 150, 105, false, false, 105, 0.6, 100, 100, 1, 0},
        {"78 against 105 above 60 %", 78, 150, false, false, 105, 0.6, 35, 100, -1, 1},
        {"12 of 20 is on the floor", 12, 24, false, false, 20, 0.6, 0, 100, -1, 1},
        {"13 of 20 gives 12.5, cut", 13, 19, false, false, 20, 0.6, 12, 87, -1, -1},
        {"70 of 100 above 60 % gives 24, not 25", 70, 100, false, false, 100, 0.6, 24, 100, -1, 0},
        {"below the floor scores 0, not less", 10, 59, false, false, 100, 0.6, 0, 0, -1, -1},
        {"a combo on a target adds points, not a result", 78, 105, true, false, 105, 0.6, 55, 100, -1, 0},
        // No target: head to head, still with the limit.
        {"difficulty 0 scores agility head to head", 80, 100, false, false, 0, 0.6, 50, 100, -1, 1},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.what);
        const VORound round("agility", c.value1, c.value2, c.combo1, c.combo2, c.target, c.limit);
        EXPECT_EQ(round.scorePlayer1, c.score1);
        EXPECT_EQ(round.scorePlayer2, c.score2);
        EXPECT_EQ(round.resultPlayer1, c.result1);
        EXPECT_EQ(round.resultPlayer2, c.result2);
        EXPECT_EQ(round.comboPlayer1, c.combo1);
        EXPECT_EQ(round.comboPlayer2, c.combo2);
        EXPECT_FALSE(round.superComboPlayer1);
        EXPECT_FALSE(round.superComboPlayer2);
        EXPECT_EQ(round.limit(), c.limit);
    }
}

TEST(VORoundTest, DefaultsAreHeadToHeadWithoutCombos)
{
    const VORound round("speed", 50, 100);
    EXPECT_EQ(round.skill, "speed");
    // Without a limit the score is the plain share: 50 of 100 gives 50.
    EXPECT_EQ(round.scorePlayer1, 50);
    EXPECT_EQ(round.scorePlayer2, 100);
    EXPECT_FALSE(round.comboPlayer1);
    EXPECT_FALSE(round.comboPlayer2);
    EXPECT_EQ(round.limit(), 0);
    EXPECT_EQ(VORound::comboPoints(), 20);
}
