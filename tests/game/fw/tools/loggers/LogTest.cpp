/*
 * Checks how Log passes its calls to the registered sinks. RecordingSink writes what it receives
 * as one text line into a journal owned by the fixture, so comparing the journal shows content,
 * order and repetition together. Log keeps its sinks in static state, which the fixture resets on
 * both sides of a test.
 */
#include "fw/tools/loggers/Log.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records every call as "name:level:data:caller class:options" in a shared journal.
class RecordingSink : public bramble::ILogger {
public:
    // The journal is kept by reference and must outlive the sink. Several sinks can share one,
    // which is how the order between them becomes visible.
    RecordingSink(std::string name, std::vector<std::string>& journal)
        : _name(std::move(name)), _journal(journal)
    {
    }
    void d(const platform::Value& data, const bramble::ObjectRef& c, const platform::Value& o) override
    {
        note("d", data, c, o);
    }
    void i(const platform::Value& data, const bramble::ObjectRef& c, const platform::Value& o) override
    {
        note("i", data, c, o);
    }
    void e(const platform::Value& data, const bramble::ObjectRef& c, const platform::Value& o) override
    {
        note("e", data, c, o);
    }
    void w(const platform::Value& data, const bramble::ObjectRef& c, const platform::Value& o) override
    {
        note("w", data, c, o);
    }
    void clear() override { _journal.push_back(_name + ":clear"); }

    // Optional hook that lets a test act in the middle of a Log call. It runs after the entry is
    // written, and clear() does not trigger it.
    std::function<void()> onCall;

private:
    void note(const char* level, const platform::Value& data, const bramble::ObjectRef& caller,
              const platform::Value& options)
    {
        // For example, sink "s" receiving "x" at level i with no caller and no options writes
        // s:i:x:null:null.
        _journal.push_back(_name + ":" + level + ":" + data.toText() + ":" + caller.qualifiedClassName() +
                           ":" + options.toText());
        if (onCall)
            onCall();
    }

    std::string _name;
    std::vector<std::string>& _journal;
};

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { bramble::Log::reset(); }
    // This drops the sinks while the journal they refer to still exists, as members are destroyed
    // only after TearDown.
    void TearDown() override { bramble::Log::reset(); }
    std::vector<std::string> journal;
};

} // namespace

using bramble::Log;

TEST_F(LogTest, WithoutSinksCallsDoNothing)
{
    Log::e(platform::Value::object({{"a", 1}}), this);
    Log::d("text");
    Log::clear();
    EXPECT_TRUE(journal.empty());
}

TEST_F(LogTest, EverySinkHearsEveryLevelInRegistrationOrder)
{
    Log::addLogger(std::make_shared<RecordingSink>("first", journal));
    Log::addLogger(std::make_shared<RecordingSink>("second", journal));
    // TEST_F makes a class named after the fixture and the test, and that is the caller name
    // expected here. Renaming the test changes the expected lines too.
    Log::d("debug", this, 3);
    Log::i("info");
    Log::w(12);
    Log::e("error", this);
    Log::clear();
    const std::vector<std::string> expected = {
        "first:d:debug:LogTest_EverySinkHearsEveryLevelInRegistrationOrder_Test:3",
        "second:d:debug:LogTest_EverySinkHearsEveryLevelInRegistrationOrder_Test:3",
        "first:i:info:null:null",
        "second:i:info:null:null",
        "first:w:12:null:null",
        "second:w:12:null:null",
        "first:e:error:LogTest_EverySinkHearsEveryLevelInRegistrationOrder_Test:null",
        "second:e:error:LogTest_EverySinkHearsEveryLevelInRegistrationOrder_Test:null",
        "first:clear",
        "second:clear",
    };
    EXPECT_EQ(journal, expected);
}

TEST_F(LogTest, SinkAddedTwiceHearsTwice)
{
    auto sink = std::make_shared<RecordingSink>("s", journal);
    Log::addLogger(sink);
    // Registration does not filter duplicates, so one call leaves two equal entries.
    Log::addLogger(sink);
    Log::i("x");
    EXPECT_EQ(journal, (std::vector<std::string>{"s:i:x:null:null", "s:i:x:null:null"}));
}

TEST_F(LogTest, SinkAddedDuringACallHearsFromTheNextCallOn)
{
    auto first = std::make_shared<RecordingSink>("first", journal);
    bool added = false;
    // This adds a sink while Log is still delivering a call. The new sink must miss "one" and hear
    // "two", after the first sink.
    first->onCall = [this, &added] {
        if (!added)
            Log::addLogger(std::make_shared<RecordingSink>("late", journal));
        // The flag stops the second call from registering another late sink. It is captured by
        // reference, so its value lasts between calls.
        added = true;
    };
    Log::addLogger(first);
    Log::w("one");
    Log::w("two");
    EXPECT_EQ(journal, (std::vector<std::string>{"first:w:one:null:null", "first:w:two:null:null",
                                                 "late:w:two:null:null"}));
}
