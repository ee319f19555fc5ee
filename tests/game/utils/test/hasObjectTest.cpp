/*
 * Checks that hasObject is false for null and undefined, while falsy values such as 0, false and
 * empty texts or containers count as something.
 */
#include "utils/test/hasObject.hpp"

#include <gtest/gtest.h>

using platform::Value;

TEST(HasObjectTest, OnlyNullAndMissingAreNothing)
{
    EXPECT_FALSE(bramble::hasObject(Value(nullptr)));
    EXPECT_FALSE(bramble::hasObject(Value::undefined()));
    EXPECT_FALSE(bramble::hasObject(Value::object().get("missing")));
    for (const Value& v : {Value(0), Value(false), Value(""), Value(0.0), Value::array(), Value::object()})
        EXPECT_TRUE(bramble::hasObject(v));
}
