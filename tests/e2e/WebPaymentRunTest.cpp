// The executable's --web run against the real bramble-cloud, played by presses: a pack bought in
// the credits shop and paid in the desktop page's test-payment dialog is credited once, by the
// pull after it; a cancelled payment changes nothing, and a restart brings no second credit.
#include "fw/tools/net/services/AMFCloudService.hpp"
#include "models/ModelCloud.hpp"
#include "utils/cloud/decodeCloudData.hpp"
#include "platform/core/Json.hpp"
#include "platform/core/Runtime.hpp"

#include "e2e/BrambleRun.hpp"
#include "e2e/CloudServiceProcess.hpp"
#include "e2e/LoopSave.hpp"
#include "e2e/SocialPlayers.hpp"
#include "support/LoopbackServer.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::Value;

// The configuration's first web pack, the shop's first tile: soft currency.
constexpr int kFirstPackCoins = 2000;

struct Wallet {
    std::int64_t soft = 0;
    std::int64_t hard = 0;
    std::int64_t paiements = 0;
    bool operator==(const Wallet&) const = default;
};

Wallet walletOf(const Value& player)
{
    return {player.get("softMoney").asInt(), player.get("hardMoney").asInt(), player.get("paiements").asInt()};
}

// What a pull of player 1001's cloud save answers, and the pending credits it handed over; none
// when the service holds no save.
struct Pulled {
    std::optional<Wallet> wallet;
    Value credits;
};

std::size_t callsOf(const e2e::CloudServiceProcess& service, const std::string& method)
{
    const auto lines = service.lines();
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(" CloudService." + method + " ") != std::string::npos;
    }));
}

// One start of the web build as the page launches it for player 1001: the intro's play, the
// header's credits, the tile, then the dialog's button; killed if it outlives its run.
e2e::Outcome buy(const e2e::CloudServiceProcess& service, const fs::path& folder, const std::string& tile,
                 const std::string& dialogButton)
{
    e2e::Launch launch;
    launch.env = {"BRAMBLE_SETTING_CLOUD_HOST_PROD=http://127.0.0.1:" + std::to_string(service.port()),
                  "BRAMBLE_SETTING_CLOUD_SIGNING=" + e2e::kTestCloudSigning};
    launch.killAfter = std::chrono::seconds(120);
    return e2e::run(testing_support::binDir() / "bramble",
                    {"--headless", "--web", "nid=1001", "accessToken=" + e2e::testSocialToken("1001"), "--storage", folder.string(), "--trace-events", "--log",
                     "warning", "--tap", "480,588@6", "--press", "credits@14", "--press", tile + "@17", "--press",
                     dialogButton + "@20", "--seconds", "28"},
                    {}, launch);
}

void expectPressesLanded(const e2e::Outcome& run)
{
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("no screen shown hands out"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("ModelCloudSave"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(e2e::kTestCloudSigning), std::string::npos);
}

// Through a client of its own, on a runtime of its own.
Pulled pull(const e2e::CloudServiceProcess& service)
{
    platform::Runtime runtime;
    bramble::AMFCloudService client(bramble::AMFCloudService::Options{e2e::kTestCloudSigning, 10});
    client.connect(service.gateway());
    std::optional<Value> answer;
    bool ended = false;
    auto failed = [&](const Value&) { ended = true; };
    client.authenticate(
        bramble::ModelCloud::DEVICE_FACEBOOK, "1001",
        [&](const Value&) { client.pullData([&](const Value& got) { answer = got, ended = true; }, failed); },
        failed, e2e::testSocialToken("1001"));
    EXPECT_TRUE(testing_support::driveUntil(runtime, [&] {
        client.waitForActivity(5);
        return ended;
    }));
    Pulled pulled;
    if (!answer)
        return pulled;
    const Value envelope = answer->get("data");
    pulled.credits = envelope.get("tmp_credits");
    const auto save = bramble::decodeCloudData(envelope);
    EXPECT_TRUE(save) << platform::toJson(*answer);
    const Value users = save ? save.value().get("users") : Value();
    EXPECT_TRUE(users.isArray() && !users.items().empty()) << (save ? platform::toJson(save.value()) : "");
    if (users.isArray() && !users.items().empty())
        pulled.wallet = walletOf(users.items().front());
    return pulled;
}

TEST(WebPaymentRun, APackBoughtByPressesIsCreditedOnceAndACancelledOneChangesNothing)
{
    e2e::CloudServiceProcess service;
    ASSERT_NE(service.port(), 0) << "bramble-cloud did not start";
    testing_support::TempDir dir;
    const fs::path folder = dir.path() / "storage";
    // A new player past the tutorial, whose game the account holds (the web build keeps none):
    // the first start's login pulls it.
    ASSERT_TRUE(e2e::storeTutorialDone(service, "1001"));
    const Wallet before = walletOf(e2e::readSave(e2e::tutorialDoneSave()).get("users").items().front());

    {
        SCOPED_TRACE("cancelled");
        expectPressesLanded(buy(service, folder, "credit_pack_0", "dialog_button_1"));
        EXPECT_EQ(callsOf(service, "confirmTestPayment"), 0u);
        const Pulled pulled = pull(service);
        EXPECT_EQ(pulled.wallet, std::optional<Wallet>(before)) << "a cancelled payment changed the pushed game";
        EXPECT_TRUE(pulled.credits.isNullish()) << platform::toJson(pulled.credits);
    }
    // Each run, and another pull after it, find the pack credited once and nothing left pending;
    // each later start's login pulls the game the last one left.
    const Wallet paid{before.soft + kFirstPackCoins, before.hard, before.paiements + 1};
    struct Case {
        const char* name;
        const char* button;
    };
    for (const Case& run : {Case{"paid", "dialog_button_2"}, Case{"restarted, cancelled", "dialog_button_1"}}) {
        SCOPED_TRACE(run.name);
        const std::size_t pulls = callsOf(service, "pullData");
        expectPressesLanded(buy(service, folder, "credit_pack_0", run.button));
        EXPECT_GT(callsOf(service, "pullData"), pulls) << "the run never pulled the stored game";
        EXPECT_EQ(callsOf(service, "confirmTestPayment"), 1u);
        const Pulled pulled = pull(service);
        EXPECT_EQ(pulled.wallet, std::optional<Wallet>(paid));
        EXPECT_TRUE(pulled.credits.isNullish()) << platform::toJson(pulled.credits);
    }
    const e2e::Outcome stopped = service.stop();
    EXPECT_EQ(stopped.exitCode, 0) << stopped.err;
}

} // namespace
