/*
 * Runs the start-up step that sets up push notifications and checks the local notifications it
 * plans, the handling of the push token and the hand-over to the cloud check. A phone is simulated
 * by moving the fixture's clock to a fixed launch moment, installing a recording push context and
 * creating a player with a chosen registration time. The planned moments are local dates and
 * hours, so the time zone is pinned for the whole life of the fixture. Expected calls are then
 * compared with the recorded ones, in order.
 */
#include "controllers/commands/startUp/CmdInitParse.hpp"

#include "consts/NotificationList.hpp"
#include "game/controllers/commands/startUp/StartUpFixture.hpp"
#include "game/tracking/RecordingPushContext.hpp"
#include "models/ModelUser.hpp"
#include "tracking/InsightEvents.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

namespace bramble::test {
namespace {

using platform::Value;

// Central European time without summer time, so the dates do not depend on the machine.
class FixedTimeZone {
public:
    explicit FixedTimeZone(const char* tz)
    {
        // The value is copied into a string because the pointer from getenv may no longer be valid
        // once setenv changes the variable.
        if (const char* saved = std::getenv("TZ"))
            _saved = saved;
        setenv("TZ", tz, 1);
        // Makes the C library read TZ again, so that local time conversions use the new zone.
        tzset();
    }
    ~FixedTimeZone()
    {
        // An empty optional means that TZ was not set at all, so it is removed again and not left
        // as an empty text.
        if (_saved)
            setenv("TZ", _saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _saved;
};

class CmdInitParseTest : public StartUpFixture {
protected:
    // 31 January 2027, 20:00 local time (19:00 UTC).
    static constexpr std::int64_t kLaunch = 1'801'422'000;

    void SetUp() override
    {
        StartUpFixture::SetUp();
        injector->mapSingleton<ModelUser>();
        ProcessTime::start("CMD_INIT_PARSE");
    }
    void TearDown() override
    {
        PushPhone::undo();
        StartUpFixture::TearDown();
    }

    // A phone at the launch time, with the player record made in this launch.
    std::shared_ptr<RecordingPushContext> phone(std::int64_t registered = kLaunch)
    {
        // Moves the clock from the fixture's kNow to kLaunch before the player is created, so the
        // record is made at launch time.
        clock.advance(static_cast<double>(kLaunch - kNow));
        auto push = PushPhone().install();
        injector->getInstance<ModelUser>()->create();
        // Overrides the registration moment, which the notification dates are counted from. The
        // default equals the launch; an earlier value imitates a returning player.
        injector->getInstance<ModelUser>()->user()->setTsRegister(static_cast<double>(registered));
        return push;
    }

    // In POSIX notation "CET-1" is one hour ahead of UTC, and no summer time follows it. As a
    // member it is in force before SetUp and is restored only after TearDown.
    FixedTimeZone _tz{"CET-1"};
};

TEST_F(CmdInitParseTest, OnTheDesktopPushIsOffAndTheStepHandsOnAtOnce)
{
    ConfigPushNotification::SUPPORTED = true; // whatever it was, the step settles it
    run<CmdInitParse>(EventStartUp::CMD_INIT_PARSE);
    EXPECT_FALSE(ConfigPushNotification::SUPPORTED);
    EXPECT_EQ(heard, std::vector<std::string>{EventStartUp::CMD_VERIFY_CLOUD});
    expectMarks("CMD_INIT_PARSE", "CMD_VERIFY_CLOUD");
    send(EventStartUp::CMD_INIT_PARSE);
    EXPECT_EQ(count(EventStartUp::CMD_VERIFY_CLOUD), 1u);
}

TEST_F(CmdInitParseTest, PlansTheWelcomeBackDaysFromTheLaunchDateWithMonthRollOver)
{
    // Registration and launch are the same moment here, 31 January 20:00, so every date lies in
    // the future and crosses into February.
    auto push = phone();
    run<CmdInitParse>(EventStartUp::CMD_INIT_PARSE);

    EXPECT_TRUE(ConfigPushNotification::SUPPORTED);
    EXPECT_EQ(count(EventStartUp::CMD_VERIFY_CLOUD), 1u);
    struct Due {
        int id;
        std::int64_t moment; // UTC seconds of the local date and hour
        const char* text;
        const char* utm;
    };
    // The dates are 1, 2, 4 and 5 calendar days after registration, at 19:00 or 13:00 local time.
    // The first is 1'801'504'800 - 1'801'422'000 = 82'800 seconds after launch, which is 23 hours
    // and not a full day.
    const std::vector<Due> due = {
        {110001, 1'801'504'800, "NOTIF_WP_1", NotificationList::UTM_NOTIF_WP_1}, // 1 February 19:00
        {110002, 1'801'569'600, "NOTIF_WP_2", NotificationList::UTM_NOTIF_WP_2}, // 2 February 13:00
        {110003, 1'801'764'000, "NOTIF_WP_3", NotificationList::UTM_NOTIF_WP_3}, // 4 February 19:00
        {110004, 1'801'828'800, "NOTIF_WP_4", NotificationList::UTM_NOTIF_WP_4}, // 5 February 13:00
    };
    std::vector<std::string> expectedNames;
    std::vector<std::vector<Value>> expectedArguments;
    for (const Due& d : due) {
        // An id is cancelled right before it is scheduled, so planning again on a later launch
        // cannot leave the same notification waiting twice.
        expectedNames.insert(expectedNames.end(), {"cancelLocalNotification", "sendLocalNotification"});
        expectedArguments.push_back({d.id});
        // No catalogue installed: texts and the title read as their keys.
        expectedArguments.push_back(
            {d.text, static_cast<std::int32_t>(d.moment), "GAME_TITLE", d.utm, 0, d.id});
    }
    // The fifth id follows the same pattern, but sets a badge in place of sending a text.
    expectedNames.insert(expectedNames.end(), {"cancelLocalNotification", "setBadgeNb"});
    expectedArguments.push_back({110005});
    expectedArguments.push_back({1, 259200, 0, 110005});

    std::vector<std::string> names;
    std::vector<std::vector<Value>> arguments;
    // registerPush is left out of the ordered comparison and counted on its own below, so its
    // place among the other calls is free.
    for (const auto& call : push->calls) {
        if (call.name == "registerPush")
            continue;
        names.push_back(call.name);
        arguments.push_back(call.arguments);
    }
    EXPECT_EQ(names, expectedNames);
    EXPECT_EQ(arguments, expectedArguments);
    EXPECT_EQ(push->named("registerPush").size(), 1u);
    EXPECT_TRUE(push->named("initialize").empty()) << "the push service is initialised on Android only";
}

TEST_F(CmdInitParseTest, MomentsAlreadyPastAreCancelledOnly)
{
    // Registered three days before this launch (a record that was not made now).
    auto push = phone(kLaunch - 3 * 86400);
    run<CmdInitParse>(EventStartUp::CMD_INIT_PARSE);
    std::vector<Value> scheduled;
    for (const auto& call : push->named("sendLocalNotification"))
        scheduled.push_back(call.arguments.back());
    // Registration falls on 28 January, so the first two moments, 29 January 19:00 and 30 January
    // 13:00, are over at launch. The other two, 1 February 19:00 and 2 February 13:00, are still
    // ahead. All five ids are cancelled regardless, which clears anything planned by an earlier
    // launch.
    EXPECT_EQ(scheduled, (std::vector<Value>{110003, 110004}));
    EXPECT_EQ(push->named("cancelLocalNotification").size(), 5u);
}

TEST_F(CmdInitParseTest, TheFirstNonEmptyTokenIsTrackedOnce)
{
    auto push = phone();
    run<CmdInitParse>(EventStartUp::CMD_INIT_PARSE);
    push->status("TOKEN_SUCCESS", "t0ken");
    // A second token must be ignored: the list below still holds one event, with the first token.
    push->status("TOKEN_SUCCESS", "again");
    ASSERT_EQ(tracker->ids(), std::vector<int>{InsightEvents::ENABLE_NOTIFICATIONS});
    EXPECT_EQ(tracker->events[0].payload["token"].toText(), "t0ken");
    EXPECT_EQ(logger->count("w:"), 0u) << ::testing::PrintToString(logger->lines);
    for (const auto& line : logger->lines)
        EXPECT_EQ(line.find("t0ken"), std::string::npos) << "the token was logged";
}

TEST_F(CmdInitParseTest, LocalMomentRollsOverTheYear)
{
    // 31 December 2026, 23:30 local: one day later at 19:00 is 1 January 2027, 18:00 UTC.
    EXPECT_EQ(CmdInitParse::localMoment(1'798'756'200, 1, 19), 1'798'826'400);
}

} // namespace
} // namespace bramble::test
