/*
 * Checks that cloning an optional integer list gives an independent copy, and that no list and an
 * empty list remain two different results.
 */
#include "utils/clone/cloneVectorInt.hpp"

#include <gtest/gtest.h>

TEST(CloneVectorIntTest, ANewListOrNone)
{
    EXPECT_EQ(bramble::cloneVectorInt(std::nullopt), std::nullopt);

    std::optional<std::vector<std::int32_t>> list = std::vector<std::int32_t>{3, -1, 7};
    auto copy = bramble::cloneVectorInt(list);
    // Stops here if no copy came back, because the lines below dereference it.
    ASSERT_TRUE(copy);
    EXPECT_EQ(*copy, *list);
    (*list)[0] = 99;
    EXPECT_EQ((*copy)[0], 3) << "the copy is its own list";

    EXPECT_EQ(bramble::cloneVectorInt(std::vector<std::int32_t>{}), std::vector<std::int32_t>{})
        << "an empty list stays a list";
}
