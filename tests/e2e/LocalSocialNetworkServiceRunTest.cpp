// The phone's local social network and the --web page's invitation against the real bramble-cloud:
// a test person chosen and logged in, its graph reads and requests, and the page sending as the
// launch's player.

#include "e2e/CloudServiceProcess.hpp"

#include "platform/core/Json.hpp"
#include "platform/device/Device.hpp"
#include "platform/net/UrlLoader.hpp"
#include "platform/social/LocalSocialNetwork.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/web/DesktopHostPage.hpp"
#include "platform/web/PageBridge.hpp"
#include "support/LoopbackServer.hpp"
#include "support/ManualRuntime.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using e2e::CloudServiceProcess;
using platform::Value;
using platform::social::LocalSocialNetwork;
using platform::social::SocialNetworkExtension;
using platform::social::SocialStandInClient;

// Runs the social network client against a service process of its own. Answers come back through
// callbacks while the test drives the runtime by hand, so each step sends a request and then
// drives until the callback has filled a local variable.
class LocalSocialNetworkServiceRun : public testing_support::ManualRuntime {
protected:
    // The web build, the page callbacks and the settings override are static state that outlives a
    // test; left set, they would reach the next test run in the same process.
    void TearDown() override
    {
        platform::net::UrlLoader::reset();
        platform::web::PageBridge::reset();
        platform::device::Device::reset();
        platform::storage::Settings::clearTestOverrides();
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(service.port()); }

    // Turns a callback answer into a return value by driving the runtime until it arrives. If none
    // comes, the expectation fails without ending the test and the caller gets a default Value.
    Value graph(LocalSocialNetwork& network, const std::string& path)
    {
        std::optional<Value> got;
        network.requestWithGraphPath(path, Value(), "GET", [&](const Value& answer) { got = answer; });
        EXPECT_TRUE(testing_support::driveUntil(runtime, [&] { return got.has_value(); }));
        return got.value_or(Value());
    }
    // The recipients go in one comma-separated string. A refusal is returned like any other
    // answer, so the caller has to tell the two apart.
    Value requests(LocalSocialNetwork& network, const std::string& to)
    {
        std::optional<Value> got;
        network.dialog("apprequests",
                       Value::object({{"to", to}, {"message", "A ticket"}, {"action_type", "send"},
                                      {"object_type", "ticket"}, {"frictionless", "1"}}),
                       [&](const Value& answer) { got = answer; });
        EXPECT_TRUE(testing_support::driveUntil(runtime, [&] { return got.has_value(); }));
        return got.value_or(Value());
    }

    // Built anew with the fixture for each test and destroyed only after TearDown.
    CloudServiceProcess service;
};

TEST_F(LocalSocialNetworkServiceRun, APersonChosenAmongTheServicePeopleReadsAndRequestsAsThemselves)
{
    // Checked first, since address() puts the port into every URL used below.
    ASSERT_GT(service.port(), 0);
    LocalSocialNetwork network(address());
    std::vector<std::string> offered;
    // Set before the session is opened, because the login asks it who logs in. Its answer makes
    // 1002 the person behind every later call.
    network.setPersonChooser([&](const std::vector<LocalSocialNetwork::Person>& people,
                                 const LocalSocialNetwork::ChooserAnswer& answer) {
        for (const auto& person : people)
            offered.push_back(person.id);
        answer(std::string("1002"));
    });
    std::optional<SocialNetworkExtension::Outcome> outcome;
    network.openSessionWithReadPermissions(
        {"public_profile", "user_friends"}, [&](const SocialNetworkExtension::Outcome& got) { outcome = got; },
        true);
    // Fatal on failure, as the next line dereferences the outcome.
    ASSERT_TRUE(testing_support::driveUntil(runtime, [&] { return outcome.has_value(); }));
    ASSERT_TRUE(outcome->success) << outcome->error.value_or("");
    EXPECT_EQ(offered, (std::vector<std::string>{"1001", "1002", "1003", "1004"}));
    EXPECT_EQ(network.accessToken().size(), 64u);
    EXPECT_GT(network.expirationTimestamp(), 0);

    EXPECT_EQ(graph(network, "me").get("id").asString(), "1002");
    std::vector<std::string> friends;
    const Value listed = graph(network, "me/friends");
    for (const Value& item : listed.get("data").items())
        friends.push_back(item.get("id").asString());
    SCOPED_TRACE(platform::toJson(listed));
    // The four people offered less 1002, compared in order as well as content.
    EXPECT_EQ(friends, (std::vector<std::string>{"1001", "1003", "1004"}));

    std::optional<SocialNetworkExtension::Outcome> publish;
    network.reauthorizeSessionWithPublishPermissions(
        {"publish_actions"}, [&](const SocialNetworkExtension::Outcome& got) { publish = got; });
    ASSERT_TRUE(testing_support::driveUntil(runtime, [&] { return publish.has_value(); }));
    EXPECT_TRUE(publish->success) << publish->error.value_or("");

    const Value sent = requests(network, "1001,1003");
    EXPECT_FALSE(sent.get("request").asString().empty());
    // The string "1001,1003" comes back as an array of two ids.
    EXPECT_EQ(sent.get("to"), Value::array({"1001", "1003"}));
    EXPECT_TRUE(SocialStandInClient::errorMessage(requests(network, "1002"))) << "oneself is no friend";

    network.closeSessionAndClearTokenInformation();
    EXPECT_FALSE(network.isSessionOpen());
    // A closed session still answers, with an error; graph() would otherwise wait in vain.
    EXPECT_TRUE(SocialStandInClient::errorMessage(graph(network, "me")));
}

TEST_F(LocalSocialNetworkServiceRun, TheWebPageInvitesAsTheLaunchPlayer)
{
    ASSERT_GT(service.port(), 0);
    // The page is given no service address when built, so the setting supplies it.
    platform::storage::Settings::overrideForTest(SocialStandInClient::URL_SETTING, address());
    platform::device::Device::setWebBuild(Value::object());
    std::vector<Value> answers;
    // Registered once for all three cases. A call without arguments is stored as undefined, so
    // answers[0] exists whenever the callback has run.
    ASSERT_TRUE(platform::web::PageBridge::addCallback("inviteCallback", [&](const std::vector<Value>& arguments) {
                    answers.push_back(arguments.empty() ? Value::undefined() : arguments[0]);
                    return Value();
                }).ok());
    // The function name has to match the callback registered above.
    const Value descriptor = Value::object({{"id", "page-7"}, {"function", "inviteCallback"}});
    // Each refused case differs from the first in one value: 9999 is not among the service's
    // people, and the last token is not a valid one.
    for (const auto& [token, to, sent] : std::vector<std::tuple<std::string, std::string, bool>>{
             {e2e::testSocialToken("1001"), "1002", true},
             {e2e::testSocialToken("1001"), "9999", false},
             {"not-a-token", "1002", false},
         }) {
        SCOPED_TRACE(to + (sent ? " sent" : " refused"));
        // With the previous answer still there, the wait below would end at once and check the
        // wrong case.
        answers.clear();
        // Set before the page is built; the player stays 1001 and only the token varies.
        platform::device::Device::setWebBuild(Value::object({{"nid", "1001"}, {"accessToken", token}}));
        platform::web::DesktopHostPage page("completed");
        // The call itself succeeds in the refused cases too; the refusal arrives later, through
        // the callback.
        ASSERT_TRUE(page.call("invite", {to, "Tickets", "A ticket for you", "ticket", "https://game.example/",
                                         descriptor, "418305927716342", "send"})
                        .ok());
        ASSERT_TRUE(testing_support::driveUntil(runtime, [&] { return !answers.empty(); }));
        if (sent) {
            EXPECT_FALSE(answers[0].get("request").asString().empty());
            EXPECT_EQ(answers[0].get("to"), Value::array({"1002"}));
        } else {
            // A refused invitation reaches the page as null, with no error object.
            EXPECT_TRUE(answers[0].isNull());
        }
    }
}

} // namespace
