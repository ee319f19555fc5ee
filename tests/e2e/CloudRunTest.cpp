// The real game's start against a cloud gateway: the local cloud service, one that answers as the
// test says, and none at all.
#include "platform/core/Value.hpp"

#include "e2e/BrambleRun.hpp"
#include "e2e/CloudServiceProcess.hpp"
#include "support/FakeGateway.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace {

using e2e::lines;
using e2e::Outcome;
using platform::Value;
using testing_support::FakeGateway;

// The fake gateway is built with this string and the game gets the same one through its
// environment, so a difference between the two would show up in the gateway's count of bad
// signatures.
const std::string kSigning(256, 's');

// Runs the game without a window on the given storage folder and hands back its exit code, stdout
// and stderr. The caller owns the folder, so it decides whether a start finds earlier data.
Outcome startToIntro(const testing_support::TempDir& storage, std::vector<std::string> env)
{
    // The whole line has to match and has to come from stdout, so a log message on stderr that
    // quotes the event name does not pass for the intro.
    auto atIntro = [](const std::string& line, bool stdErr, auto) {
        return !stdErr && line == "UIEvent.CMD_BUILD_INTRO";
    };
    e2e::Launch launch;
    launch.env = std::move(env);
    // The event trace on stdout is what the tests count, and the log at warning level on stderr is
    // what they search. Without the warnings, a check that a name is absent would prove nothing.
    return e2e::run(testing_support::binDir() / "bramble",
                    {"--headless", "--seconds", "10", "--trace-events", "--log", "warning", "--storage",
                     storage.path().string()},
                    atIntro, launch);
}

// The gateway opens an hour's session for account 77 and takes the locale.
void opensSessions(FakeGateway& gateway)
{
    // An absolute time in seconds, taken when the gateway is set up, so the session is still open
    // throughout a ten-second run.
    const auto expire = static_cast<double>(std::time(nullptr) + 3600);
    gateway.answer("CloudService.authenticate",
                   {FakeGateway::Answer::Kind::Result, Value::object({{"auid", "77"}, {"expire", expire}})});
    gateway.answer("CloudService.setLocale", {FakeGateway::Answer::Kind::Result, true});
}

// The game's cloud host and signing for a run against the test's gateway.
std::vector<std::string> againstGateway(const FakeGateway& gateway)
{
    // The host goes in without a path. The game adds the path itself, as the first test sees in
    // the request it receives.
    return {"BRAMBLE_SETTING_CLOUD_HOST_PROD=" + gateway.url(""),
            "BRAMBLE_SETTING_CLOUD_SIGNING=" + kSigning};
}

// Counts whole items equal to the text, not items that contain it, and gives 0 when there is none.
std::size_t countOf(const std::vector<std::string>& list, const std::string& item)
{
    return static_cast<std::size_t>(std::count(list.begin(), list.end(), item));
}

// The good case: three calls in a fixed order, one pass through the start's events, and a log
// without a word from the cloud models.
TEST(CloudRunTest, TheDesktopSignsInReadsTheConfigurationAndGoesOn)
{
    FakeGateway gateway(kSigning);
    opensSessions(gateway);
    // The marketing list travels as JSON text inside a string, while the credit packs are a real
    // array of objects.
    gateway.answer(
        "CloudService.getConfig",
        {FakeGateway::Answer::Kind::Result,
         Value::object({{"FBCredits",
                         Value::array({Value::object({{"id", "credits_1"}, {"credits", 50}, {"type", 2}})})},
                        {"marketing", R"([{"key": "pub_races", "value": 3}])"},
                        {"minVersion", "1.0.0"},
                        {"version", "1"}})});
    testing_support::TempDir storage;
    const Outcome run = startToIntro(storage, againstGateway(gateway));

    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto trace = lines(run.out);
    // Exactly one, since a start sequence that ran twice would reach the intro as well.
    EXPECT_EQ(countOf(trace, "StartUpEvent.CMD_LOAD_DATAS"), 1u) << run.out;
    EXPECT_EQ(countOf(trace, "UIEvent.CMD_BUILD_INTRO"), 1u) << run.out;
    std::vector<std::string> methods;
    for (const auto& seen : gateway.seen())
        methods.push_back(seen.method);
    // Fatal on failure, because the checks below index the first and the third request.
    ASSERT_EQ(methods, (std::vector<std::string>{"CloudService.authenticate", "CloudService.setLocale",
                                                 "CloudService.getConfig"}));
    const auto seen = gateway.seen();
    EXPECT_EQ(seen[0].path, "/shared/amf/amf/appid/184/");
    // "7" is the identity the game sends. The account number 77 is the gateway's answer to it and
    // plays no part in this request.
    EXPECT_EQ(seen[0].args, (Value::Array{"auid", "7"})) << "the shared test account";
    EXPECT_EQ(seen[2].cookie, "session=abc") << "the session follows the client";
    EXPECT_EQ(gateway.badSignatures(), 0);
    // Nothing failed and nothing was refused.
    EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
    // A warning from one of these models would carry its name, so the absence of the name means
    // the configuration was taken without complaint.
    EXPECT_EQ(run.err.find("ModelCloud"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("ModelPacks"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(kSigning), std::string::npos);
}

// A first start on the local cloud service: the shared test account signs in, the locale and the
// configuration follow, and a second start comes back to the same account.
TEST(CloudRunTest, TheDesktopSignsInOnTheLocalCloudService)
{
    // One service outlives both starts, so the second start meets the account the first one made.
    e2e::CloudServiceProcess service;
    // The port is still 0 when the service ended early or printed no address within the
    // constructor's fifteen seconds.
    ASSERT_NE(service.port(), 0) << "bramble-cloud did not start";
    const std::vector<std::string> env = {
        "BRAMBLE_SETTING_CLOUD_HOST_PROD=http://127.0.0.1:" + std::to_string(service.port()),
        "BRAMBLE_SETTING_CLOUD_SIGNING=" + e2e::kTestCloudSigning};
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        // A new folder for each start: the second one has nothing stored locally and still has to
        // come back as account 1.
        testing_support::TempDir storage;
        const Outcome run = startToIntro(storage, env);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(countOf(lines(run.out), "UIEvent.CMD_BUILD_INTRO"), 1u) << run.out;
        EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("ModelCloud"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("ModelPacks"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("ModelMarketing"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("ModelDownload"), std::string::npos) << run.err;
    }
    // Stopping joins the thread that collects the output, so the lines read below are complete.
    const Outcome stopped = service.stop();
    EXPECT_EQ(stopped.exitCode, 0) << stopped.err;
    // One line per call, each taken for account 1, and nothing refused.
    std::vector<std::string> calls;
    for (const std::string& line : service.lines()) {
        // Skips lines that record no call, such as the address the service prints when it starts
        // listening.
        if (line.find(" CloudService.") == std::string::npos)
            continue;
        calls.push_back(line);
        // The account number stands just before the result, so this checks both who called and how
        // it ended.
        EXPECT_NE(line.find(" 1 ok "), std::string::npos) << line;
    }
    // Two starts of three calls make six.
    ASSERT_EQ(calls.size(), 6u) << ::testing::PrintToString(service.lines());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const char* method = i % 3 == 0 ? " CloudService.authenticate " : i % 3 == 1 ? " CloudService.setLocale "
                                                                                   : " CloudService.getConfig ";
        EXPECT_NE(calls[i].find(method), std::string::npos) << calls[i];
        EXPECT_EQ(calls[i].find(e2e::kTestCloudSigning), std::string::npos);
    }
}

// A configuration the game cannot use is told in the log, and the start goes on.
TEST(CloudRunTest, AMalformedConfigurationIsWarnedOfAndTheStartGoesOn)
{
    FakeGateway gateway(kSigning);
    opensSessions(gateway);
    // Each field is wrong in its own way: text for a list, broken JSON, a list for text, a version
    // shaped like a path, and a data address on another host.
    gateway.answer("CloudService.getConfig", {FakeGateway::Answer::Kind::Result,
                                              Value::object({{"FBCredits", "oops"},
                                                             {"marketing", "{not json"},
                                                             {"minVersion", Value::array()},
                                                             {"version", "../../x"},
                                                             {"xml", "http://elsewhere.test/data/"}})});
    testing_support::TempDir storage;
    const Outcome run = startToIntro(storage, againstGateway(gateway));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(countOf(lines(run.out), "UIEvent.CMD_BUILD_INTRO"), 1u) << run.out;
    for (const char* warned : {"ModelPacks", "ModelMarketing", "data-file address"})
        EXPECT_NE(run.err.find(warned), std::string::npos) << warned << "\n" << run.err;
    // The warning tells that the address was refused without repeating the host it named.
    EXPECT_EQ(run.err.find("elsewhere.test"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
}

// A marketing list that names keys of the device's own store (the sound switch, the rating
// prompt's answer) is told in the log for each of them, and the start goes on.
TEST(CloudRunTest, AMarketingListNamingOtherKeysIsWarnedOfAndTheStartGoesOn)
{
    FakeGateway gateway(kSigning);
    opensSessions(gateway);
    // Two keys that a marketing list may not set, and a third that it may.
    gateway.answer("CloudService.getConfig",
                   {FakeGateway::Answer::Kind::Result,
                    Value::object({{"marketing", R"([{"key": "fx", "value": 0}, {"key": "rate_no_longer_ask", "value": 1},
                                                     {"key": "rateStartAtNRaces", "value": 3}])"}})});
    testing_support::TempDir storage;
    const Outcome run = startToIntro(storage, againstGateway(gateway));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(countOf(lines(run.out), "UIEvent.CMD_BUILD_INTRO"), 1u) << run.out;
    // The quotes are part of the search, so the short key cannot match by chance inside a longer
    // word.
    for (const char* refused : {"\"fx\"", "\"rate_no_longer_ask\""})
        EXPECT_NE(run.err.find(refused), std::string::npos) << refused << "\n" << run.err;
    // The permitted key goes unmentioned, which shows that the list is judged key by key and not
    // refused as a whole.
    EXPECT_EQ(run.err.find("rateStartAtNRaces"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
}

// No service on the machine: the connection is refused at once and the start goes on offline.
TEST(CloudRunTest, WithoutAServiceTheStartStillReachesTheIntro)
{
    testing_support::TempDir storage;
    // Nothing is overridden here, so the game runs with its own settings for the cloud.
    const Outcome run = startToIntro(storage, {});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto trace = lines(run.out);
    const auto verify = std::find(trace.begin(), trace.end(), "StartUpEvent.CMD_VERIFY_CLOUD");
    ASSERT_NE(verify, trace.end()) << run.out;
    // The search begins at the cloud check and not at the top, so it proves the order of the two
    // events as well as their presence.
    EXPECT_NE(std::find(verify, trace.end(), "StartUpEvent.CMD_LOAD_DATAS"), trace.end()) << run.out;
    EXPECT_EQ(countOf(trace, "UIEvent.CMD_BUILD_INTRO"), 1u) << run.out;
    // Errors about the unreachable cloud are expected here and filtered out; what is left has to
    // be empty.
    EXPECT_EQ(e2e::errorsBesideTheCloud(run.err), "") << run.err;
}

} // namespace
