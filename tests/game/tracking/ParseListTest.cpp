/*
 * Checks that the parse setters hand a name and value to the native push side, and that their
 * guards stop a write before it gets there. The fixture installs a recorded phone for every test,
 * and the tests compare the calls its context kept. The last test takes the phone away again to
 * show that the flag alone does not open the path on a desktop.
 */
#include "tracking/ParseList.hpp"

#include "config/ConfigPushNotification.hpp"
#include "support/models/RecordFixture.hpp"
#include "game/tracking/RecordingPushContext.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace bramble::test {
namespace {

class ParseListTest : public RecordFixture {
protected:
    // The base set-up runs first and the phone goes on top of it; TearDown takes them down in the
    // reverse order.
    void SetUp() override
    {
        RecordFixture::SetUp();
        _push = PushPhone().install();
    }
    void TearDown() override
    {
        PushPhone::undo();
        RecordFixture::TearDown();
    }

    // Shared by all rows of a table test, so its calls must be cleared between rows.
    std::shared_ptr<RecordingPushContext> _push;
};

TEST_F(ParseListTest, PassesEachPropertyOnWithItsNameAndValue)
{
    parseSetInteger(ParseList::LEVEL, 0);
    parseSetDate(ParseList::CREATE_AT, 1'700'000'000);
    parseSetString(ParseList::LANG, "fr");

    ASSERT_EQ(_push->calls.size(), 3u);
    EXPECT_EQ(_push->calls[0].name, "setInteger");
    // A value of 0 is written like any other number and is not taken for a missing one.
    EXPECT_EQ(_push->calls[0].arguments, (std::vector<platform::Value>{"level", 0}));
    EXPECT_EQ(_push->calls[1].name, "setDate");
    EXPECT_EQ(_push->calls[1].arguments, (std::vector<platform::Value>{"createdAt", 1'700'000'000}));
    EXPECT_EQ(_push->calls[2].name, "setString");
    EXPECT_EQ(_push->calls[2].arguments, (std::vector<platform::Value>{"lang", "fr"}));
}

TEST_F(ParseListTest, DropsWritesItsGuardsRefuse)
{
    // One row: prepare closes a guard, or does nothing when the argument itself is the reason, and
    // written is the number of native calls expected afterwards.
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> write;
        std::size_t written;
    };
    const Case cases[] = {
        {"not supported yet", [] { ConfigPushNotification::SUPPORTED = false; },
         [] { parseSetInteger("level", 3); }, 0},
        {"properties switched off", [] { ConfigPushNotification::DISABLED_PARSE = true; },
         [] { parseSetDate("createdAt", 5); }, 0},
        {"empty integer name", [] {}, [] { parseSetInteger("", 3); }, 0},
        {"empty date name", [] {}, [] { parseSetDate("", 3); }, 0},
        {"empty text name", [] {}, [] { parseSetString("", "x"); }, 0},
        // A text property is never cleared.
        {"empty text", [] {}, [] { parseSetString("lang", ""); }, 0},
        // The notifications switch leaves the properties alone.
        {"notifications off", [] { ConfigPushNotification::DISABLED_NOTIF = true; },
         [] { parseSetInteger("level", 1); }, 1},
    };
    for (const auto& c : cases) {
        // Each row starts with both switches at their defaults and support on. Support must be set
        // before prepare runs, or the "not supported yet" row would have its setting overwritten.
        ConfigPushNotification::reset();
        ConfigPushNotification::SUPPORTED = true;
        _push->calls.clear();
        c.prepare();
        c.write();
        EXPECT_EQ(_push->calls.size(), c.written) << c.what;
    }
}

TEST_F(ParseListTest, WritesNothingOnTheDesktopEvenWhenSwitchedOn)
{
    // Removes the phone that SetUp installed, then installs a context by hand without setting a
    // phone's version text. The context could record calls, so an empty list means that the write
    // was refused and not that nobody was listening.
    PushPhone::undo();
    RecordFixture::resetWorld();
    auto context = std::make_shared<RecordingPushContext>();
    platform::device::NativeExtensions::install(PushNotificationContext::NAME, context);
    ConfigPushNotification::SUPPORTED = true;

    parseSetInteger(ParseList::LEVEL, 2);

    EXPECT_FALSE(PushNotification::getInstance().isPushNotificationSupported());
    EXPECT_TRUE(context->calls.empty());
}

} // namespace
} // namespace bramble::test
