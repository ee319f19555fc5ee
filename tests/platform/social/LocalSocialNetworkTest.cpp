#include "platform/social/LocalSocialNetwork.hpp"

#include "platform/core/Json.hpp"
#include "platform/net/UrlLoader.hpp"

#include "support/FakeSocialService.hpp"
#include "support/LoopbackServer.hpp"
#include "support/ManualRuntime.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::social {
namespace {

using Outcome = SocialNetworkExtension::Outcome;

using testing_support::FakeSocialService;

const std::string kToken = FakeSocialService::TOKEN;

class LocalSocialNetworkTest : public testing_support::ManualRuntime {
protected:
    void TearDown() override { net::UrlLoader::reset(); }

    // The chooser picks that person (none: cancels) and keeps the people it was shown.
    void choose(LocalSocialNetwork& network, std::optional<std::string> personId)
    {
        network.setPersonChooser([this, personId](const std::vector<LocalSocialNetwork::Person>& people,
                                                  const LocalSocialNetwork::ChooserAnswer& answer) {
            shown = people;
            answer(personId);
            // A second answer is ignored.
            answer(std::nullopt);
        });
    }

    std::optional<Outcome> login(LocalSocialNetwork& network, bool allowLoginUI = true)
    {
        std::optional<Outcome> got;
        int calls = 0;
        network.openSessionWithReadPermissions(
            {"public_profile", "user_friends"},
            [&](const Outcome& outcome) {
                got = outcome;
                ++calls;
            },
            allowLoginUI);
        EXPECT_FALSE(got) << "answered inside the call";
        EXPECT_TRUE(testing_support::driveUntil(runtime, [&] { return got.has_value(); }));
        runtime.step();
        EXPECT_EQ(calls, 1);
        return got;
    }

    Value graph(LocalSocialNetwork& network, const std::string& path, const Value& parameters = Value(),
                const std::string& method = "GET")
    {
        std::optional<Value> got;
        network.requestWithGraphPath(path, parameters, method, [&](const Value& answer) { got = answer; });
        EXPECT_FALSE(got) << "answered inside the call";
        EXPECT_TRUE(testing_support::driveUntil(runtime, [&] { return got.has_value(); }));
        return got.value_or(Value());
    }

    std::optional<Outcome> askPublish(LocalSocialNetwork& network)
    {
        std::optional<Outcome> got;
        network.reauthorizeSessionWithPublishPermissions({"publish_actions"},
                                                         [&](const Outcome& outcome) { got = outcome; });
        EXPECT_FALSE(got) << "answered inside the call";
        EXPECT_TRUE(testing_support::driveUntil(runtime, [&] { return got.has_value(); }));
        return got;
    }

    // A network of the service, logged in as that person; it lasts as long as the test.
    LocalSocialNetwork& loggedIn(const FakeSocialService& service, const std::string& personId)
    {
        auto& network = *_networks.emplace_back(std::make_unique<LocalSocialNetwork>(service.url()));
        choose(network, personId);
        const std::optional<Outcome> outcome = login(network);
        EXPECT_TRUE(outcome && outcome->success);
        return network;
    }

    std::vector<LocalSocialNetwork::Person> shown;

private:
    std::vector<std::unique_ptr<LocalSocialNetwork>> _networks;
};

TEST_F(LocalSocialNetworkTest, LogsInAsThePersonChosenAmongTheServicePeople)
{
    FakeSocialService service;
    LocalSocialNetwork network(service.url() + "/");
    choose(network, "1002");
    EXPECT_FALSE(network.isSessionOpen());

    std::optional<Outcome> outcome = login(network);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->success);
    EXPECT_FALSE(outcome->cancelled);
    EXPECT_FALSE(outcome->error);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].id, "1002");
    EXPECT_EQ(shown[1].firstName, "Ben");
    EXPECT_EQ(shown[1].lastName, "Reed");
    EXPECT_EQ(shown[1].picture, "/social/avatar/1002.png");

    EXPECT_TRUE(network.isSessionOpen());
    EXPECT_EQ(network.accessToken(), kToken);
    EXPECT_EQ(network.expirationTimestamp(), 1900000000);
    EXPECT_EQ(network.granted(), (std::vector<std::string>{"public_profile", "user_friends"}));
    EXPECT_EQ(service.paths(), (std::vector<std::string>{"/social/people", "/social/login"}));
    EXPECT_EQ(service.lastBody(),
              Value::object({{"person", "1002"}, {"permissions", Value::array({"public_profile", "user_friends"})}}));
}

TEST_F(LocalSocialNetworkTest, LoginsThatCannotChooseFailOrCancel)
{
    struct Case {
        const char* name;
        bool chooser;
        bool allowLoginUI;
        bool cancelled;
        std::vector<std::string> paths;
    };
    for (const Case& c : std::vector<Case>{
             {"cancel", true, true, true, {"/social/people"}},
             {"no chooser", false, true, false, {}},
             {"a repeat without the interface", true, false, false, {}},
         }) {
        SCOPED_TRACE(c.name);
        FakeSocialService service;
        LocalSocialNetwork network(service.url());
        if (c.chooser)
            choose(network, std::nullopt);
        std::optional<Outcome> outcome = login(network, c.allowLoginUI);
        ASSERT_TRUE(outcome);
        EXPECT_FALSE(outcome->success);
        EXPECT_EQ(outcome->cancelled, c.cancelled);
        EXPECT_EQ(outcome->error.has_value(), !c.cancelled);
        EXPECT_FALSE(network.isSessionOpen());
        EXPECT_EQ(network.expirationTimestamp(), 0);
        EXPECT_EQ(service.paths(), c.paths);
        net::UrlLoader::reset();
    }
}

TEST_F(LocalSocialNetworkTest, ALoginTheServiceRefusesCarriesItsMessage)
{
    FakeSocialService service;
    service.answer("/social/login", 404,
                   R"({"error": {"message": "Unknown person.", "type": "OAuthException", "code": 803}})");
    LocalSocialNetwork network(service.url());
    choose(network, "9999");
    std::optional<Outcome> outcome = login(network);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->success);
    EXPECT_FALSE(outcome->cancelled);
    EXPECT_EQ(outcome->error, "Unknown person.");
    EXPECT_FALSE(network.isSessionOpen());
}

TEST_F(LocalSocialNetworkTest, GraphAnswersReachTheCallerAsObjects)
{
    struct Case {
        const char* name;
        int status;
        std::string body;
        // The answer's error code, or none for the answer itself.
        std::optional<std::int64_t> errorCode;
        bool stillOpen;
    };
    const std::string refused = R"({"error": {"message": "Invalid OAuth access token.", "type": "OAuthException", "code": 190}})";
    for (const Case& c : std::vector<Case>{
             {"an answer", 200, R"({"id": "1002", "name": "Ben Reed"})", std::nullopt, true},
             {"a refused token", 401, refused, 190, false},
             {"a bad path", 400, R"({"error": {"message": "Unknown path.", "type": "GraphMethodException", "code": 100}})", 100, true},
             {"a status without an error object", 500, "oops", 500, true},
             {"a malformed answer", 200, "{\"id\": ", -1, true},
             {"an answer that is no object", 200, "[1, 2]", -1, true},
         }) {
        SCOPED_TRACE(c.name);
        FakeSocialService service;
        LocalSocialNetwork& network = loggedIn(service, "1002");
        ASSERT_TRUE(network.isSessionOpen());
        service.answer("/social/graph", c.status, c.body);

        const Value answer = graph(network, "me");
        if (c.errorCode) {
            ASSERT_TRUE(SocialStandInClient::errorMessage(answer)) << toJson(answer);
            EXPECT_EQ(answer.get("error").get("code").asInt(), *c.errorCode);
        } else {
            EXPECT_EQ(answer, parseJson(c.body).value());
        }
        EXPECT_EQ(network.isSessionOpen(), c.stillOpen);
        EXPECT_EQ(service.lastBody(), Value::object({{"accessToken", kToken},
                                                     {"path", "me"},
                                                     {"method", "GET"},
                                                     {"parameters", Value()}}));
        net::UrlLoader::reset();
    }
}

TEST_F(LocalSocialNetworkTest, GraphAndDialogCallsSendTheirParametersOnTheToken)
{
    FakeSocialService service;
    LocalSocialNetwork& network = loggedIn(service, "1001");
    ASSERT_TRUE(network.isSessionOpen());

    graph(network, "me/og.likes", Value::object({{"object", "race"}}), "POST");
    EXPECT_EQ(service.lastBody(), Value::object({{"accessToken", kToken},
                                                 {"path", "me/og.likes"},
                                                 {"method", "POST"},
                                                 {"parameters", Value::object({{"object", "race"}})}}));

    std::optional<Value> sent;
    const Value parameters = Value::object({{"to", "1001"}, {"message", "A ticket"}, {"frictionless", "1"}});
    network.dialog("apprequests", parameters, [&](const Value& answer) { sent = answer; });
    EXPECT_FALSE(sent);
    ASSERT_TRUE(testing_support::driveUntil(runtime, [&] { return sent.has_value(); }));
    EXPECT_EQ(*sent, Value::object({{"request", "7"}, {"to", Value::array({"1001"})}}));
    EXPECT_EQ(service.lastBody(),
              Value::object({{"accessToken", kToken}, {"method", "apprequests"}, {"parameters", parameters}}));
}

TEST_F(LocalSocialNetworkTest, WithoutALoginCallsAnswerErrorsWithoutAsking)
{
    FakeSocialService service;
    LocalSocialNetwork network(service.url());
    EXPECT_EQ(graph(network, "me").get("error").get("code").asInt(), 190);
    std::optional<Value> dialogAnswer;
    network.dialog("apprequests", Value::object(), [&](const Value& answer) { dialogAnswer = answer; });
    ASSERT_TRUE(testing_support::driveUntil(runtime, [&] { return dialogAnswer.has_value(); }));
    EXPECT_TRUE(SocialStandInClient::errorMessage(*dialogAnswer));
    std::optional<Outcome> outcome = askPublish(network);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->success);
    EXPECT_TRUE(outcome->error);
    network.closeSessionAndClearTokenInformation();
    runtime.step();
    EXPECT_TRUE(service.paths().empty());
}

TEST_F(LocalSocialNetworkTest, ANetworkFailureOrARefusedAddressIsAnErrorAnswer)
{
    // Nothing listens there any more.
    std::string gone;
    {
        FakeSocialService service;
        gone = service.url();
    }
    for (const std::string& address : {gone, std::string("http://social.example")}) {
        SCOPED_TRACE(address);
        LocalSocialNetwork network(address);
        choose(network, "1001");
        std::optional<Outcome> outcome = login(network);
        ASSERT_TRUE(outcome);
        EXPECT_FALSE(outcome->success);
        EXPECT_FALSE(outcome->cancelled);
        EXPECT_TRUE(outcome->error);
        EXPECT_TRUE(shown.empty());
    }
}

TEST_F(LocalSocialNetworkTest, PublishPermissionsAreGrantedThroughTheService)
{
    struct Case {
        const char* name;
        int status;
        std::string body;
        bool success;
        bool stillOpen;
    };
    for (const Case& c : std::vector<Case>{
             {"granted", 200, R"({"granted": ["public_profile", "user_friends", "publish_actions"]})", true, true},
             {"not granted", 200, R"({"granted": ["public_profile"]})", false, true},
             {"a refused token", 401,
              R"({"error": {"message": "Invalid OAuth access token.", "type": "OAuthException", "code": 190}})",
              false, false},
         }) {
        SCOPED_TRACE(c.name);
        FakeSocialService service;
        LocalSocialNetwork& network = loggedIn(service, "1001");
        ASSERT_TRUE(network.isSessionOpen());
        service.answer("/social/permissions", c.status, c.body);

        std::optional<Outcome> outcome = askPublish(network);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->success, c.success);
        EXPECT_FALSE(outcome->cancelled);
        EXPECT_EQ(outcome->error.has_value(), !c.success);
        EXPECT_EQ(network.isSessionOpen(), c.stillOpen);
        EXPECT_EQ(service.lastBody(),
                  Value::object({{"accessToken", kToken}, {"permissions", Value::array({"publish_actions"})}}));
        if (c.success) {
            EXPECT_EQ(network.granted().back(), "publish_actions");
        }
        net::UrlLoader::reset();
    }
}

TEST_F(LocalSocialNetworkTest, LogoutClosesAtOnceAndRevokesTheToken)
{
    FakeSocialService service;
    LocalSocialNetwork& network = loggedIn(service, "1001");
    ASSERT_TRUE(network.isSessionOpen());

    network.closeSessionAndClearTokenInformation();
    EXPECT_FALSE(network.isSessionOpen());
    EXPECT_EQ(network.accessToken(), "");
    EXPECT_EQ(network.expirationTimestamp(), 0);
    ASSERT_TRUE(testing_support::driveUntil(runtime, [&] { return service.paths().size() == 3; }));
    EXPECT_EQ(service.paths().back(), "/social/logout");
    EXPECT_EQ(service.lastBody(), Value::object({{"accessToken", kToken}}));
}

TEST_F(LocalSocialNetworkTest, AnswersPendingWhenTheNetworkGoesAreDropped)
{
    FakeSocialService service;
    bool answered = false;
    {
        LocalSocialNetwork network(service.url());
        network.setPersonChooser([&](const std::vector<LocalSocialNetwork::Person>&,
                                     const LocalSocialNetwork::ChooserAnswer&) { answered = true; });
        network.openSessionWithReadPermissions({}, [&](const Outcome&) { answered = true; }, true);
        network.requestWithGraphPath("me", Value(), "GET", [&](const Value&) { answered = true; });
    }
    for (int frame = 0; frame < 30; ++frame)
        runtime.step();
    EXPECT_FALSE(answered);
}

TEST(SocialStandInClientAddress, OnlyHttpsOrThisMachineMayCarryTokens)
{
    for (const auto& [url, allowed] : std::vector<std::pair<std::string, bool>>{
             {"http://127.0.0.1:47020", true},
             {"http://localhost:8080/", true},
             {"http://[::1]:47020", true},
             {"https://social.example", true},
             {"http://social.example", false},
             {"http://127.0.0.1.example", false},
             {"ftp://127.0.0.1", false},
             {"", false},
         }) {
        SCOPED_TRACE(url);
        EXPECT_EQ(SocialStandInClient::isAllowedAddress(url), allowed);
    }
}

} // namespace
} // namespace platform::social
