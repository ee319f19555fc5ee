/*
 * Checks that list elements become doubles one by one, with NaN holding the place of those that
 * are no number.
 */
#include "utils/convert/arrayToVectorNumber.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using bramble::arrayToVectorNumber;
using platform::Value;

TEST(ArrayToVectorNumberTest, EachElementAsTheRuntimeNumber)
{
    const std::vector<double> out = arrayToVectorNumber(Value::array(
        {1, 2.5, -0.25, "12.5", " 7 ", "0x10", "1e3", "", nullptr, true, "abc", Value::undefined()}));
    ASSERT_EQ(out.size(), 12u);
    // Covers the first ten of the twelve results. The last two are NaN, which equals nothing, not
    // even itself, and so needs isnan.
    const std::vector<double> expected = {1, 2.5, -0.25, 12.5, 7, 16, 1000, 0, 0, 1};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_DOUBLE_EQ(out[i], expected[i]) << "element " << i;
    EXPECT_TRUE(std::isnan(out[10])) << "a text that is no number";
    EXPECT_TRUE(std::isnan(out[11])) << "a missing value";

    EXPECT_TRUE(arrayToVectorNumber(Value(nullptr)).empty());
    EXPECT_TRUE(arrayToVectorNumber(Value::undefined()).empty());
    EXPECT_TRUE(arrayToVectorNumber(Value::array()).empty());
}
