/*
 * Checks a table of named callbacks, each stored with an optional argument. add() stores or
 * replaces a pair, setArgs() swaps the argument of an existing one, and call() hands the callback
 * a pointer to it, or a null pointer when the argument is null or undefined. Both setArgs() and
 * call() throw std::out_of_range for a name that was not added.
 */
#include "fw/tools/utils/Delegate.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using bramble::Delegate;
using platform::Value;

namespace {

// Records what each call received: the argument's text, or "(none)".
struct Calls {
    // The returned function keeps a pointer to this object, so a Calls must stay in place and
    // outlive the calls made through the delegate.
    Delegate::Function recorder()
    {
        return [this](const Value* argument) { seen.push_back(argument ? argument->toText() : "(none)"); };
    }
    std::vector<std::string> seen;
};

} // namespace

TEST(DelegateTest, CallPassesTheStoredArgumentUnlessItIsNull)
{
    struct Row {
        Value argument;
        const char* seen;
    };
    // False, 0 and the empty string must still arrive as arguments: the test is for null or
    // undefined, not for a value that converts to false.
    for (const Row& r : {Row{false, "false"}, Row{0, "0"}, Row{"", ""}, Row{Value(), "(none)"},
                         Row{Value::undefined(), "(none)"}, Row{Value::array({1, 2}), "1,2"}}) {
        Calls calls;
        Delegate delegate;
        delegate.add("E", calls.recorder(), r.argument);
        delegate.call("E");
        EXPECT_EQ(calls.seen, std::vector<std::string>{r.seen}) << r.seen;
    }
}

TEST(DelegateTest, LoaderFlowAddSetArgsCall)
{
    Calls calls;
    Delegate delegate;
    delegate.add("PngLoader.LOADED", calls.recorder());
    delegate.call("PngLoader.LOADED");
    ASSERT_TRUE(delegate.eventExist("PngLoader.LOADED"));
    // The name has to be present already; the stored function stays and the next call sees the
    // bytes, whose text is "png".
    delegate.setArgs("PngLoader.LOADED", Value(platform::Bytes{'p', 'n', 'g'}));
    delegate.call("PngLoader.LOADED");
    EXPECT_EQ(calls.seen, (std::vector<std::string>{"(none)", "png"}));

    // add() replaces the pair of that name, argument included.
    delegate.add("PngLoader.LOADED", calls.recorder());
    delegate.call("PngLoader.LOADED");
    EXPECT_EQ(calls.seen.back(), "(none)");
    EXPECT_TRUE(delegate.getFunction("PngLoader.LOADED"));
    delegate.remove("PngLoader.LOADED");
    EXPECT_FALSE(delegate.eventExist("PngLoader.LOADED"));
    EXPECT_FALSE(delegate.getFunction("PngLoader.LOADED"));
}

TEST(DelegateTest, UnknownNamesRaiseTheirMessages)
{
    Delegate delegate;
    try {
        delegate.setArgs("Atf", 1);
        // Reached just when nothing was thrown; it marks the failure and lets the second half run.
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Delegate.addArgs: eventName Atf does not exist.");
    }
    try {
        delegate.call("Atf");
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Delegate.call: eventName Atf does not exist.");
    }
}

TEST(DelegateTest, CallbackMayRemoveItsOwnEntry)
{
    Delegate delegate;
    std::string seen;
    delegate.add(
        "E",
        [&](const Value* argument) {
            // This destroys the entry while its function is running, so call() has to keep both
            // the function and the argument alive until the callback returns.
            delegate.remove("E");
            seen = argument->toText(); // still readable after the entry is gone
        },
        "payload");
    delegate.call("E");
    EXPECT_EQ(seen, "payload");
    EXPECT_FALSE(delegate.eventExist("E"));

    // A pair stored without a function does nothing when called.
    delegate.add("empty", nullptr, 1);
    EXPECT_NO_THROW(delegate.call("empty"));
}
