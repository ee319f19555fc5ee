/*
 * Checks which request types count as valid, and that a cloned request is independent of its
 * source except for the sender, an object both of them hold.
 */
#include "models/vos/VOInboxRequest.hpp"

#include <gtest/gtest.h>

using bramble::VOFriend;
using bramble::VOInboxRequest;

// Matching is exact: a prefix, a longer word, another letter case or one trailing space makes a
// type invalid, and so does an empty one.
TEST(VOInboxRequest, OnlyTicketAsksAndGiftsAreValid)
{
    struct Row {
        const char* type;
        bool valid;
    };
    const Row rows[] = {{"askforticket", true}, {"sendticket", true},  {"askforsponsorship", false},
                        {"askfor", false},      {"ticket", false},     {"", false},
                        {"SENDTICKET", false},  {"sendticket ", false}};
    for (const Row& row : rows) {
        VOInboxRequest request;
        request.setType(row.type);
        EXPECT_EQ(request.validType(), row.valid) << row.type;
    }
}

TEST(VOInboxRequest, ACloneCopiesEveryFieldAndSharesTheSender)
{
    auto sender = std::make_shared<VOFriend>();
    sender->setAid("A-7");
    VOInboxRequest request;
    request.setIndex(5);
    request.setType("askforticket");
    request.setFrom(sender);
    request.setAppid("183");
    request.setToFbuid("1000042");
    request.setToActionType("send");
    request.setToObjectType("ticket");

    auto copy = request.cloneInboxRequest();
    EXPECT_EQ(copy->index(), 5);
    EXPECT_EQ(copy->type(), "askforticket");
    EXPECT_EQ(copy->from(), sender) << "the sender is shared, not copied";
    EXPECT_EQ(copy->appid(), "183");
    EXPECT_EQ(copy->toFbuid(), "1000042");
    EXPECT_EQ(copy->toActionType(), "send");
    EXPECT_EQ(copy->toObjectType(), "ticket");

    // Changing the copy shows that index and type are its own, as the source still reads 5 and
    // askforticket afterwards.
    copy->setIndex(0);
    copy->setType("sendticket");
    EXPECT_EQ(request.index(), 5);
    EXPECT_EQ(request.type(), "askforticket");
}
