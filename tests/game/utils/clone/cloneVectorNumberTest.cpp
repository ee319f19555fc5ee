/*
 * Checks that cloning an optional list of doubles gives separate storage, and that a missing list
 * stays missing while an empty one stays empty.
 */
#include "utils/clone/cloneVectorNumber.hpp"

#include <gtest/gtest.h>

TEST(CloneVectorNumberTest, ANewListOrNone)
{
    EXPECT_EQ(bramble::cloneVectorNumber(std::nullopt), std::nullopt);

    std::optional<std::vector<double>> list = std::vector<double>{0.5, -2.25};
    auto copy = bramble::cloneVectorNumber(list);
    ASSERT_TRUE(copy);
    EXPECT_EQ(*copy, *list);
    (*list)[0] = 9;
    // 0.5 has an exact binary form, so plain equality is enough.
    EXPECT_EQ((*copy)[0], 0.5) << "the copy is its own list";

    EXPECT_EQ(bramble::cloneVectorNumber(std::vector<double>{}), std::vector<double>{})
        << "an empty list stays a list";
}
