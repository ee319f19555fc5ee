/*
 * Checks the application object that tells its listeners about activation, deactivation and
 * invocation. Listeners write to a journal, which shows both which events arrived and in what
 * order. Events are delivered during the call, so the journal can be read straight afterwards.
 */
#include "platform/device/NativeApplication.hpp"

#include "platform/device/InvokeEvent.hpp"

#include <gtest/gtest.h>

namespace {

using platform::Value;
using platform::device::InvokeEvent;
using platform::device::NativeApplication;

TEST(NativeApplicationTest, NotificationsReachTheirListeners)
{
    NativeApplication application;
    std::vector<std::string> journal;
    application.addEventListener(NativeApplication::ACTIVATE,
                                 [&](platform::Event& e) { journal.push_back(e.type()); });
    application.addEventListener(NativeApplication::DEACTIVATE,
                                 [&](platform::Event& e) { journal.push_back(e.type()); });
    application.addEventListener(NativeApplication::INVOKE, [&](platform::Event& e) {
        // The listener receives the base event type, so the cast proves that the real class, with
        // its arguments, was sent.
        auto* invoke = dynamic_cast<InvokeEvent*>(&e);
        ASSERT_NE(invoke, nullptr);
        journal.push_back("invoke " + invoke->arguments().toText());
    });
    application.invoke(Value::array({"--web", 3}));
    application.deactivate();
    application.activate();
    // A value that is not a list is replaced by an empty one. Its text is empty, so the journal
    // entry ends right after the space.
    application.invoke("not a list");
    EXPECT_EQ(journal, (std::vector<std::string>{"invoke --web,3", "deactivate", "activate", "invoke "}));
}

TEST(NativeApplicationTest, InvokeEventCloneKeepsClassAndArguments)
{
    InvokeEvent event(Value::array({"a"}));
    // A clone made as a plain Event would lose the arguments, and this cast would give null.
    auto copy = std::dynamic_pointer_cast<InvokeEvent>(event.clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->type(), "invoke");
    EXPECT_EQ(copy->arguments(), Value::array({"a"}));
}

TEST(NativeApplicationTest, IdleModeIsKept)
{
    NativeApplication application;
    EXPECT_EQ(application.systemIdleMode(), NativeApplication::IdleMode::Normal);
    EXPECT_TRUE(application.setSystemIdleMode(NativeApplication::IdleMode::KeepAwake));
    EXPECT_EQ(application.systemIdleMode(), NativeApplication::IdleMode::KeepAwake);
}

} // namespace
