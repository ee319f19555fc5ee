/*
 * Checks that a skill effect reads its percentage from text, ".05" becoming 0.05, and writes it
 * back as a number.
 */
#include "models/vos/VOSkillEffect.hpp"

#include <gtest/gtest.h>

using bramble::VOSkillEffect;
using platform::Value;

TEST(VOSkillEffectTest, PlainFormAndFillUseTypeAndPercentage)
{
    VOSkillEffect effect;
    effect.setObject(Value::object({{"type", "speed"}, {"percentage", ".05"}}));
    EXPECT_EQ(effect.type(), "speed");
    EXPECT_EQ(effect.percentage(), 0.05);
    EXPECT_EQ(effect.getObject(), Value::object({{"type", "speed"}, {"percentage", 0.05}}));
}
