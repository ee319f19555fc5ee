/*
 * Checks that a list becomes skill effects one for one, null elements included, and that
 * vectorToArray turns them back into an equal list. Values that are no list give no effects.
 */
#include "utils/convert/arrayToVectorVOSkillEffect.hpp"

#include "utils/convert/vectorToArray.hpp"

#include <gtest/gtest.h>

using bramble::arrayToVectorVOSkillEffect;
using platform::Value;

TEST(ArrayToVectorVOSkillEffectTest, OneEffectPerElementInOrder)
{
    const Value list = Value::array({Value::object({{"type", "attack"}, {"percentage", ".05"}}),
                                     Value::object({{"type", "defense"}}), Value(nullptr)});
    auto effects = arrayToVectorVOSkillEffect(list);
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_EQ(effects[0].type(), "attack");
    // The percentage arrives as the text ".05" and is held as a number.
    EXPECT_EQ(effects[0].percentage(), 0.05);
    EXPECT_EQ(effects[1].type(), "defense");
    EXPECT_EQ(effects[1].percentage(), 0);
    EXPECT_EQ(effects[2].type(), "");

    // Uses a numeric percentage because the way back writes numbers; a text such as ".05" would
    // not compare equal.
    const Value plain = Value::array({Value::object({{"type", "speed"}, {"percentage", 0.1}})});
    EXPECT_EQ(bramble::vectorToArray(arrayToVectorVOSkillEffect(plain)), plain);
}

TEST(ArrayToVectorVOSkillEffectTest, NoListGivesNoEffects)
{
    for (const Value& v : {Value(nullptr), Value::undefined(), Value("[]"), Value::object()})
        EXPECT_TRUE(arrayToVectorVOSkillEffect(v).empty());
}
