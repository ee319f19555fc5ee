/*
 * Checks that a list becomes friends one for one, and that a value which is no list gives none.
 */
#include "utils/convert/arrayToVectorVOFriend.hpp"

#include <gtest/gtest.h>

using bramble::VOFriend;
using platform::Value;

TEST(arrayToVectorVOFriendTest, ListsOfPlainFormsBecomeFriendsOfTheSameLength)
{
    const auto friends = bramble::arrayToVectorVOFriend(Value::array(
        {Value::object({{"fbuid", "1"}, {"fName", "Ana"}}), nullptr, Value::object({{"aid", "A-2"}})}));
    ASSERT_EQ(friends.size(), 3u);
    EXPECT_EQ(friends[0]->fName(), "Ana");
    // A null element yields a friend with default fields instead of being skipped, so positions
    // still match the source.
    EXPECT_EQ(friends[1]->getObject(), VOFriend().getObject());
    EXPECT_EQ(friends[2]->aid(), "A-2");
    EXPECT_TRUE(bramble::arrayToVectorVOFriend(Value()).empty());
    EXPECT_TRUE(bramble::arrayToVectorVOFriend(Value("x")).empty());
}
