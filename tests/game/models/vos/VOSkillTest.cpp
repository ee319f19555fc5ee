/*
 * Checks that a skill writes its type and bounds, and that a partial fill changes just what it can
 * read as a number.
 */
#include "models/vos/VOSkill.hpp"

#include <gtest/gtest.h>

using bramble::VOSkill;
using platform::Value;

TEST(VOSkillTest, PlainFormAndFillUseTypeMinAndMax)
{
    VOSkill skill("attack", 62, 300);
    EXPECT_EQ(skill.getObject(), Value::object({{"type", "attack"}, {"min", 62}, {"max", 300}}));
    skill.setObject(Value::object({{"min", "70"}, {"max", "abc"}}));
    EXPECT_EQ(skill.min(), 70);
    EXPECT_EQ(skill.max(), 300) << "a text that is no number leaves the bound";
}
