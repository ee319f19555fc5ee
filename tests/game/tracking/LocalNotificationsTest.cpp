/*
 * Runs the local notification functions against a recorded phone and reads back the native calls
 * they make. Each test installs a PushPhone, calls the functions, then compares the names and
 * argument lists kept by the returned context. The supported and switched-off flags are static
 * state shared by all tests, which is why the fixture undoes the phone after each one.
 */
#include "tracking/LocalNotifications.hpp"

#include "config/ConfigPushNotification.hpp"
#include "consts/NotificationList.hpp"
#include "support/models/RecordFixture.hpp"
#include "game/tracking/RecordingPushContext.hpp"

#include <gtest/gtest.h>

namespace bramble::test {
namespace {

using platform::Value;

class LocalNotificationsTest : public RecordFixture {
protected:
    void TearDown() override
    {
        PushPhone::undo();
        RecordFixture::TearDown();
    }
};

TEST_F(LocalNotificationsTest, SchedulesWithTheTitleAfterTheMessageAndTheFireTimeInWholeSeconds)
{
    auto push = PushPhone().install();
    _clock.advanceMs(750); // a fraction of a second past kNow

    addLocalNotification(NotificationList::CODE_NOTIF_TICKETS, NotificationList::UTM_NOTIF_TICKET, "Full!",
                         3600, PushNotification::RECURRENCE_DAY);

    ASSERT_EQ(push->calls.size(), 1u);
    EXPECT_EQ(push->calls[0].name, "sendLocalNotification");
    // No catalogue is installed, so the title reads as its key.
    EXPECT_EQ(push->calls[0].arguments, (std::vector<Value>{"Full!", static_cast<std::int32_t>(kNow + 3600),
                                                            "GAME_TITLE", NotificationList::UTM_NOTIF_TICKET,
                                                            1, NotificationList::CODE_NOTIF_TICKETS}));
}

TEST_F(LocalNotificationsTest, CancelsByIdAndSetsTheBadgeOnIOSOnly)
{
    auto ios = PushPhone().install("IOS 1,1,0,0");
    removeLocalNotification(110007);
    setBadgeNb(3, 10);
    ASSERT_EQ(ios->calls.size(), 2u);
    EXPECT_EQ(ios->calls[0].name, "cancelLocalNotification");
    EXPECT_EQ(ios->calls[0].arguments, (std::vector<Value>{110007}));
    EXPECT_EQ(ios->calls[1].name, "setBadgeNb");
    // The test passes only 3 and 10; the trailing 0 and -1 are filled in on the way.
    EXPECT_EQ(ios->calls[1].arguments, (std::vector<Value>{3, 10, 0, -1}));

    auto android = PushPhone().install("AND 1,1,0,0");
    setBadgeNb(3);
    removeLocalNotification(110007);
    // Each install makes a new context, so this count starts from zero. The badge call came first
    // and left nothing, hence the cancel sits at index 0.
    ASSERT_EQ(android->calls.size(), 1u);
    EXPECT_EQ(android->calls[0].name, "cancelLocalNotification");
}

TEST_F(LocalNotificationsTest, DoNothingWhileUnsupportedOrSwitchedOff)
{
    auto push = PushPhone().install();
    // The first pass has support off and the switch open; the second has support on and the switch
    // closed.
    for (bool supported : {false, true}) {
        ConfigPushNotification::SUPPORTED = supported;
        ConfigPushNotification::DISABLED_NOTIF = supported; // only one of the two guards holds back
        addLocalNotification(110001, "utm", "text", 60);
        removeLocalNotification(110001);
        setBadgeNb(1);
    }
    EXPECT_TRUE(push->calls.empty());

    // The properties switch does not touch the notifications.
    ConfigPushNotification::DISABLED_NOTIF = false;
    // The loop left SUPPORTED at true, so with the notifications switch cleared this flag is the
    // only one that could still block the call.
    ConfigPushNotification::DISABLED_PARSE = true;
    removeLocalNotification(110001);
    EXPECT_EQ(push->calls.size(), 1u);
}

} // namespace
} // namespace bramble::test
