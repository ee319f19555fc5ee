/*
 * Checks that list elements become 32-bit integers one by one, and that null or an empty list
 * gives none.
 */
#include "utils/convert/arrayToVectorInt.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using bramble::arrayToVectorInt;
using platform::Value;

TEST(ArrayToVectorIntTest, EachElementAsTheRuntimeInteger)
{
    // Fractions drop toward zero, and 4294967297, which is 2^32 + 1, wraps to 1.
    EXPECT_EQ(arrayToVectorInt(Value::array({1, 2.9, -2.9, "12", "0x10", "abc", true, 4294967297.0})),
              (std::vector<std::int32_t>{1, 2, -2, 12, 16, 0, 1, 1}));
    EXPECT_TRUE(arrayToVectorInt(Value(nullptr)).empty());
    EXPECT_TRUE(arrayToVectorInt(Value::array()).empty());
}
