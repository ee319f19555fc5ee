// The web build's header looks at the inbox against a gateway whose inbox answers are of no use:
// each is told in the log or passed over, the inbox shows empty, and the game plays on.
#include "platform/core/Value.hpp"

#include "e2e/BrambleRun.hpp"
#include "support/FakeGateway.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace {

using platform::Value;
using testing_support::FakeGateway;

const std::string kSigning(256, 's');

TEST(InboxRunTest, UselessInboxAnswersLeaveTheInboxEmptyAndTheGameGoingOn)
{
    struct Row {
        const char* name;
        FakeGateway::Answer answer;
        const char* warned; // in the log, or nothing
    };
    const Row rows[] = {
        {"no list", {FakeGateway::Answer::Kind::Result, Value("three messages")}, "inbox answer is no list"},
        {"entries of nothing",
         {FakeGateway::Answer::Kind::Result,
          Value::array({Value(7), Value::object({{"from", nullptr}, {"type", "sendticket"}}),
                        Value::object({{"from", ""}, {"type", "sendticket"}}),
                        Value::object({{"from", "9999"}, {"type", Value::array()}})})},
         nullptr},
        {"garbage", {FakeGateway::Answer::Kind::Garbage, nullptr}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FakeGateway gateway(kSigning);
        const auto expire = static_cast<double>(std::time(nullptr) + 3600);
        gateway.answer("CloudService.authenticate", {FakeGateway::Answer::Kind::Result,
                                                     Value::object({{"auid", "77"}, {"expire", expire}})});
        gateway.answer("CloudService.setLocale", {FakeGateway::Answer::Kind::Result, true});
        // The web start logs in through the cloud: configuration, cloud friends, the save's status.
        gateway.answer("CloudService.getConfig", {FakeGateway::Answer::Kind::Result, Value::object()});
        gateway.answer("CloudService.getFriends", {FakeGateway::Answer::Kind::Result, Value::array()});
        gateway.answer("CloudService.checkSaveStatus", {FakeGateway::Answer::Kind::Result, Value("SYNC")});
        gateway.answer("CloudService.getInbox", row.answer);

        testing_support::TempDir storage;
        e2e::Launch launch;
        launch.env = {"BRAMBLE_SETTING_CLOUD_HOST_PROD=" + gateway.url(""),
                      "BRAMBLE_SETTING_CLOUD_SIGNING=" + kSigning};
        launch.killAfter = std::chrono::seconds(90);
        // The intro's play, then the home screen's header checks the inbox.
        const e2e::Outcome run =
            e2e::run(testing_support::binDir() / "bramble",
                     {"--headless", "--web", "nid=1001", "--storage", storage.path().string(),
                      "--trace-events", "--log", "warning", "--tap", "480,588@6", "--seconds", "14"},
                     {}, launch);

        EXPECT_EQ(run.exitCode, 0) << run.err;
        const auto trace = e2e::lines(run.out);
        EXPECT_NE(std::find(trace.begin(), trace.end(), "EventInbox.CMD_CHECK_INBOX"), trace.end())
            << run.out;
        EXPECT_NE(std::find(trace.begin(), trace.end(), "EventInbox.UPDATED"), trace.end()) << run.out;
        std::vector<std::string> reads;
        for (const auto& seen : gateway.seen())
            if (seen.method == "CloudService.getInbox")
                reads.push_back(seen.args.empty() ? "" : Value(seen.args[0]).toText());
        // The header's build and the home screen's show each check; their reads may interleave.
        ASSERT_GE(reads.size(), 3u);
        EXPECT_EQ(reads.size() % 3, 0u);
        for (const char* appid : {"184", "180", "179"})
            EXPECT_EQ(std::count(reads.begin(), reads.end(), appid) * 3, static_cast<long>(reads.size()))
                << "the inboxes of the web, iOS and Android builds, " << appid;
        if (row.warned) {
            EXPECT_NE(run.err.find(row.warned), std::string::npos) << run.err;
        }
        // A read that fails has its caller's answer: no Retry dialog comes up.
        EXPECT_EQ(run.err.find("NATIVE_POPUP_INBOX"), std::string::npos) << run.err;
        for (const std::string& line : e2e::lines(e2e::errorsBesideTheCloud(run.err)))
            EXPECT_EQ(line.find("nbox"), std::string::npos) << line;
    }
}

} // namespace
