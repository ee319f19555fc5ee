// Two players of the web build against the real bramble-cloud, one start of the executable per
// step, played by presses: 1002 asks its friend 1001 for a ticket, 1001 accepts the ask from its
// inbox and so sends one, and 1002 accepts the gift: one ticket more, once, kept by the cloud.
#include "platform/core/Json.hpp"

#include "e2e/BrambleRun.hpp"
#include "e2e/CloudServiceProcess.hpp"
#include "e2e/SocialPlayers.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::Value;

// One start of the web build as the page launches it for that person: the intro's play, then the
// presses, three seconds apart from the fourteenth; killed if it outlives its run.
e2e::Outcome play(const e2e::CloudServiceProcess& service, const fs::path& folder, const std::string& person,
                  const std::vector<std::string>& presses)
{
    std::vector<std::string> args = {"--headless", "--web", "nid=" + person,
                                     "accessToken=" + e2e::testSocialToken(person), "--storage", folder.string(),
                                     "--trace-events", "--log", "warning", "--tap", "480,588@6"};
    int at = 14;
    for (const std::string& press : presses) {
        args.insert(args.end(), {"--press", press + "@" + std::to_string(at)});
        at += 3;
    }
    args.insert(args.end(), {"--seconds", std::to_string(at + 3)});
    e2e::Launch launch;
    launch.env = {"BRAMBLE_SETTING_CLOUD_HOST_PROD=http://127.0.0.1:" + std::to_string(service.port()),
                  "BRAMBLE_SETTING_CLOUD_SIGNING=" + e2e::kTestCloudSigning,
                  "BRAMBLE_SETTING_SOCIAL_STANDIN_URL=http://127.0.0.1:" + std::to_string(service.port())};
    launch.killAfter = std::chrono::seconds(90);
    return e2e::run(testing_support::binDir() / "bramble", args, {}, launch);
}

void expectLanded(const e2e::Outcome& run, bool everyPress = true)
{
    EXPECT_EQ(run.exitCode, 0) << run.err;
    if (everyPress) {
        EXPECT_EQ(run.err.find("no screen shown hands out"), std::string::npos) << run.err;
    }
    EXPECT_EQ(run.err.find("ModelCloudSave"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("CmdSetInbox"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(e2e::kTestCloudSigning), std::string::npos);
    EXPECT_EQ(run.err.find(e2e::testSocialToken("1001")), std::string::npos);
    EXPECT_EQ(run.err.find(e2e::testSocialToken("1002")), std::string::npos);
}

std::int64_t ticketsOf(const e2e::CloudServiceProcess& service, const std::string& person)
{
    e2e::SocialCloudClient client(service, person);
    return client.player().get("ticketsCount").asInt();
}

std::size_t inboxSize(const e2e::CloudServiceProcess& service, const std::string& person)
{
    e2e::SocialCloudClient client(service, person);
    const Value inbox = client.inbox();
    EXPECT_TRUE(inbox.isArray()) << platform::toJson(inbox);
    return inbox.isArray() ? inbox.items().size() : 0;
}

const std::vector<std::string> kAcceptFirst = {"inbox", "inbox_row_0", "inbox_accept"};

TEST(SocialWebRun, AFriendsTicketAskedSentAndAcceptedByPressesArrivesOnce)
{
    e2e::CloudServiceProcess service;
    ASSERT_NE(service.port(), 0) << "bramble-cloud did not start";
    testing_support::TempDir dir;

    // Both players have played before: 1001 a new player's game past the tutorial, 1002 a save
    // three tickets short.
    const Value seeded = e2e::saveShortOfTickets(3);
    const std::int64_t before = seeded.get("users").items().front().get("ticketsCount").asInt();
    ASSERT_TRUE(e2e::storeTutorialDone(service, "1001"));
    {
        e2e::SocialCloudClient basile(service, "1002");
        ASSERT_TRUE(basile.push(seeded));
    }

    {
        SCOPED_TRACE("1002 asks 1001");
        expectLanded(play(service, dir.path() / "1002", "1002", {"ticket", "tickets_ask", "ask_friend_0", "ask_invite"}));
        EXPECT_EQ(inboxSize(service, "1001"), 1u);
    }
    {
        SCOPED_TRACE("1001 accepts the ask");
        expectLanded(play(service, dir.path() / "1001", "1001", kAcceptFirst));
        EXPECT_EQ(inboxSize(service, "1001"), 0u);
        EXPECT_EQ(inboxSize(service, "1002"), 1u);
    }
    {
        SCOPED_TRACE("1002 accepts the gift");
        expectLanded(play(service, dir.path() / "1002", "1002", kAcceptFirst));
        EXPECT_EQ(inboxSize(service, "1002"), 0u);
        EXPECT_EQ(ticketsOf(service, "1002"), before + 1);
    }
    {
        // The inbox is empty: the presses find no row, and the count stays.
        SCOPED_TRACE("1002 again");
        expectLanded(play(service, dir.path() / "1002", "1002", kAcceptFirst), false);
        EXPECT_EQ(ticketsOf(service, "1002"), before + 1);
    }

    // The social network saw both requests, each to the other.
    const Value requests = e2e::socialRecords(service, "requests");
    ASSERT_TRUE(requests.isArray()) << platform::toJson(requests);
    std::vector<std::string> seen;
    for (const Value& request : requests.items())
        seen.push_back(request.get("from").asString() + ">" + platform::toJson(request.get("to")) + " " +
                       request.get("action_type").asString() + " " + request.get("object_type").asString());
    EXPECT_EQ(seen, (std::vector<std::string>{R"(1002>["1001"] askfor ticket)", R"(1001>["1002"] send ticket)"}))
        << platform::toJson(requests);
    // The web posts its implicit stories at once: one per request.
    const Value stories = e2e::socialRecords(service, "stories");
    ASSERT_TRUE(stories.isArray()) << platform::toJson(stories);
    std::vector<std::string> told;
    for (const Value& story : stories.items())
        told.push_back(story.get("person").asString() + " " + story.get("action").asString());
    EXPECT_EQ(told.size(), 2u) << platform::toJson(stories);

    const e2e::Outcome stopped = service.stop();
    EXPECT_EQ(stopped.exitCode, 0) << stopped.err;
}

} // namespace
