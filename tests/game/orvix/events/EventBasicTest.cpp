/*
 * Builds events on the stack and checks what a clone keeps, what the setters change and what the
 * text form shows. The sender is compared by address and the payload by shared pointer, so neither
 * struct needs meaningful content.
 */
#include "orvix/events/EventBasic.hpp"

#include "fw/tools/log/Stringifier.hpp"

#include <gtest/gtest.h>

using bramble::EventBasic;

namespace {
struct Payload {
    int value = 0;
};
struct Sender {
    int unused = 0;
};
} // namespace

TEST(EventBasic, CloneKeepsClassFlagsSenderAndSharesThePayload)
{
    Sender sender;
    auto payload = std::make_shared<Payload>();
    EventBasic event("EventTest.CMD_GO", &sender, payload, true, true);
    auto copy = event.clone();
    auto* basic = dynamic_cast<EventBasic*>(copy.get());
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(basic->type(), "EventTest.CMD_GO");
    EXPECT_EQ(basic->target().address(), &sender);
    EXPECT_TRUE(basic->bubbles());
    EXPECT_TRUE(basic->cancelable());
    EXPECT_EQ(basic->dataAs<Payload>(), payload);
    // The write goes through the clone and is read back through the source event, so a clone that
    // copied the payload would leave 0 there.
    basic->dataAs<Payload>()->value = 7;
    EXPECT_EQ(event.dataAs<Payload>()->value, 7);
    // Asking for a type other than the stored one gives null.
    EXPECT_EQ(basic->dataAs<Sender>(), nullptr);
}

TEST(EventBasic, TypeAndSenderAreSettable)
{
    Sender a, b;
    EventBasic event("one", &a);
    event.setType("two");
    event.setTarget(&b);
    EXPECT_EQ(event.type(), "two");
    EXPECT_EQ(event.target().address(), &b);
    EXPECT_FALSE(event.data().has_value());
}

TEST(EventBasic, TextFormIsTheQualifiedClassNameNotTheType)
{
    EventBasic event("EventTest.CMD_GO", nullptr);
    EXPECT_EQ(event.toString(), "orvix.events::EventBasic");
}
