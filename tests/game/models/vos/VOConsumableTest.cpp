/*
 * Fills a consumable from a plain object and checks that a numeric id comes back as text, 12 as
 * "12".
 */
#include "models/vos/VOConsumable.hpp"

#include <gtest/gtest.h>

using bramble::VOConsumable;
using platform::Value;

TEST(VOConsumableTest, PlainFormAndFillUseIdAndType)
{
    VOConsumable c;
    c.setObject(Value::object({{"id", 12}, {"type", "boost"}}));
    EXPECT_EQ(c.getObject(), Value::object({{"id", "12"}, {"type", "boost"}}));
}
