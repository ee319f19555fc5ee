/*
 * Checks that filling a slot changes its groups but not its id: "sOther" is ignored and "sSnout"
 * stays. A group missing from the input keeps its value, here the empty text.
 */
#include "models/vos/VOSlot.hpp"

#include <gtest/gtest.h>

using bramble::VOSlot;
using platform::Value;

TEST(VOSlotTest, FillReadsTheGroupsButNotTheId)
{
    VOSlot slot;
    slot.setId("sSnout");
    EXPECT_EQ(slot.getObject(),
              Value::object(
                  {{"id", "sSnout"}, {"groupItem", ""}, {"groupColorization", ""}, {"groupResizing", ""}}));
    slot.setObject(
        Value::object({{"id", "sOther"}, {"groupColorization", "skin"}, {"groupResizing", "snout"}}));
    EXPECT_EQ(slot.getObject(), Value::object({{"id", "sSnout"},
                                               {"groupItem", ""},
                                               {"groupColorization", "skin"},
                                               {"groupResizing", "snout"}}));
}
