/*
 * Runs the Facebook manager against a scripted social network that queues session, graph and
 * dialog requests until a test answers them. Callbacks write their names, and answers as JSON,
 * into one list, so the tests can check which caller was told what and in which order. Logins are
 * covered from an already open session through retries, cancels and overlapping requests. A
 * recording logger shows when an outcome had no callback to go to, and the last test removes the
 * network to check that callers still get an answer.
 */
#include "managers/social/FacebookManager.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VOFacebookInvite.hpp"
#include "models/vos/VOFacebookRequest.hpp"
#include "utils/getTimeStamp.hpp"
#include "platform/core/Json.hpp"
#include "platform/device/NativeExtensions.hpp"

#include "support/RecordingLogger.hpp"
#include "support/ScriptedSocialNetwork.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using platform::Value;
using Kind = ScriptedSocialNetwork::Kind;
using Lines = std::vector<std::string>;

class FacebookManagerTest : public ::testing::Test {
protected:
    // The manager is reset before the network is installed, so no instance from an earlier test
    // carries its state into this one.
    void SetUp() override
    {
        FacebookManager::resetForTest();
        Log::addLogger(logger);
        network = ScriptedSocialNetwork::install();
    }
    void TearDown() override
    {
        FacebookManager::resetForTest();
        platform::device::NativeExtensions::reset();
        Log::reset();
    }

    static FacebookManager& manager() { return FacebookManager::getInstance(); }

    FacebookManager::Callback note(const std::string& what)
    {
        // The name is captured by value because the callback may run long after this call, when
        // the network is answered.
        return [this, what] { heard.push_back(what); };
    }
    FacebookManager::AnswerCallback noteAnswer(const std::string& what)
    {
        return [this, what](const Value& answer) { heard.push_back(what + " " + platform::toJson(answer)); };
    }
    // A flag set to false passes a null callback, to see where that outcome goes when the caller
    // left it out.
    void login(bool withCancel = true, bool withError = true)
    {
        manager().login({"public_profile", "user_friends"}, note("complete"),
                        withCancel ? note("cancel") : nullptr, withError ? note("error") : nullptr);
    }

    std::shared_ptr<testing_support::RecordingLogger> logger = std::make_shared<testing_support::RecordingLogger>();
    std::shared_ptr<ScriptedSocialNetwork> network;
    Lines heard;
};

TEST_F(FacebookManagerTest, InitialisesTheSdkOnceInItsOrderAndOnlyWhereSupported)
{
    manager().initialize("4455", true);
    manager().initialize("other", false);
    EXPECT_TRUE(manager().isInitialized());
    // The list is in call order, and nothing in it comes from the second initialize with "other".
    EXPECT_EQ(network->calls, (Lines{"init 4455", "logging off", "activate 4455", "gpu on"}));

    // An initialized manager ignores another initialize, so it needs a reset before the
    // unsupported case can be tried.
    FacebookManager::resetForTest();
    network->supported = false;
    network->calls.clear();
    manager().initialize("4455", true);
    EXPECT_FALSE(manager().isInitialized());
    EXPECT_TRUE(network->calls.empty());
    EXPECT_FALSE(FacebookManager::isSupported());
}

TEST_F(FacebookManagerTest, AnOpenLoginCompletesAtOnceAndAnExpiredOneIsReauthorised)
{
    network->sessionOpen = true;
    // A session counts as usable only while its expiration lies ahead of the present time stamp.
    network->expiration = getTimeStamp() + 3600;
    login();
    EXPECT_EQ(heard, Lines{"complete"});
    EXPECT_TRUE(network->sessions.empty()) << "the permissions are not asked again";

    heard.clear();
    network->expiration = getTimeStamp() - 1;
    login();
    ASSERT_EQ(network->sessions.size(), 1u);
    // The session is still open but its time has passed, so the manager asks for reauthorization
    // instead of opening a new login.
    EXPECT_EQ(network->sessions[0].kind, Kind::ReauthorizeRead);
    EXPECT_EQ(network->sessions[0].permissions, (Lines{"public_profile", "user_friends"}));
    network->answerSession(true);
    EXPECT_EQ(heard, Lines{"complete"});
}

TEST_F(FacebookManagerTest, LoginOutcomesRepeatFailuresTwiceAndNeverACancel)
{
    struct Outcome {
        bool success;
        bool cancelled;
    };
    constexpr Outcome kOk{true, false}, kFail{false, false}, kCancel{false, true};
    struct Case {
        const char* name;
        std::vector<Outcome> outcomes;
        bool withCancel;
        bool withError;
        Lines heard;
    };
    // A failure is repeated up to twice, so three requests in all, and only the last outcome is
    // told. A cancel ends the login at once; without a cancel callback it goes to the error
    // callback, and with neither it is told to nobody.
    const std::vector<Case> cases = {
        {"two failures then a success", {kFail, kFail, kOk}, true, true, {"complete"}},
        {"three failures", {kFail, kFail, kFail}, true, true, {"error"}},
        {"three failures, no error callback", {kFail, kFail, kFail}, true, false, {}},
        {"a cancel", {kCancel}, true, true, {"cancel"}},
        {"a cancel without onCancel", {kCancel}, false, true, {"error"}},
        {"a cancel with neither", {kCancel}, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        network->sessions.clear();
        // An open session would complete the login at once and make no request, so each case
        // starts from a closed one.
        network->sessionOpen = false;
        heard.clear();
        logger->lines.clear();
        login(c.withCancel, c.withError);
        for (const Outcome& outcome : c.outcomes) {
            // Each answer needs a request to go to; a retry is a new request made when the
            // previous answer fails.
            ASSERT_FALSE(network->sessions.empty());
            network->answerSession(outcome.success, outcome.cancelled, outcome.success ? std::nullopt
                                                                                       : std::optional<std::string>("no"));
        }
        EXPECT_EQ(heard, c.heard);
        // This must hold before the loop below, and it shows that a third failure starts no fourth
        // request.
        ASSERT_EQ(network->sessions.size(), c.outcomes.size()) << "one request per outcome, no more";
        for (std::size_t i = 0; i < network->sessions.size(); ++i) {
            EXPECT_EQ(network->sessions[i].kind, Kind::OpenRead);
            EXPECT_EQ(network->sessions[i].allowLoginUI, i == 0) << "the login interface on the first try only";
        }
        // In the two cases where no callback is heard, exactly one warning is logged; in the
        // others there is none.
        EXPECT_EQ(logger->count("w:"), c.heard.empty() ? 1u : 0u) << "an end with no callback is a warning";
    }
}

TEST_F(FacebookManagerTest, PublishPermissionsRepeatWithTheSamePermissions)
{
    manager().askPublishPermissions({"publish_actions"}, note("complete"), note("cancel"), note("error"));
    for (int i = 0; i < 3; ++i)
        network->answerSession(false, false, "refused by the server");
    // Three refusals give one error: the first two only start the next attempt.
    EXPECT_EQ(heard, Lines{"error"});
    ASSERT_EQ(network->sessions.size(), 3u);
    // The repeats keep kind and permissions, so a retry cannot turn into a request for something
    // else.
    for (const auto& request : network->sessions) {
        EXPECT_EQ(request.kind, Kind::ReauthorizePublish);
        EXPECT_EQ(request.permissions, Lines{"publish_actions"});
    }
}

TEST_F(FacebookManagerTest, GraphRequestsAndTheDialogHandEveryAnswerToTheirOwnCaller)
{
    manager().getUser(noteAnswer("me"));
    manager().getFriends(noteAnswer("friends"));
    manager().like("race", noteAnswer("like"));
    // All three are left unanswered here, so they are pending together when the answers start.
    ASSERT_EQ(network->graphs.size(), 3u);
    EXPECT_EQ(network->graphs[0].path, "me");
    EXPECT_EQ(network->graphs[0].method, "GET");
    EXPECT_TRUE(network->graphs[0].parameters.isNullish());
    EXPECT_EQ(network->graphs[1].path, "me/friends");
    EXPECT_EQ(network->graphs[2].path, "me/og.likes");
    EXPECT_EQ(network->graphs[2].method, "POST");
    EXPECT_EQ(network->graphs[2].parameters, Value::object({{"object", "race"}}));
    ASSERT_TRUE(manager().facebookRequest());
    // Only the latest request is kept here, although the earlier two are still waiting for their
    // answers.
    EXPECT_EQ(manager().facebookRequest()->graphPath(), "me/og.likes");

    // Overlapping requests: each answer reaches the callback of its own request, an error too.
    network->answerGraph(Value::object({{"id", "1001"}}));
    network->answerGraph(Value::object({{"error", Value::object({{"code", 190}})}}));
    // Answers are given in the order of the requests. An error object is passed on as an ordinary
    // answer, so the caller has to look inside it.
    EXPECT_EQ(heard, (Lines{"me {\"id\":\"1001\"}", "friends {\"error\":{\"code\":190}}"}));

    heard.clear();
    auto invite = std::make_shared<VOFacebookInvite>("Help", "A ticket please", "1002,1003");
    manager().invite(invite, noteAnswer("invite"));
    ASSERT_EQ(network->dialogs.size(), 1u);
    EXPECT_EQ(network->dialogs[0].method, "apprequests");
    EXPECT_EQ(network->dialogs[0].parameters, invite->getParameters());
    network->answerDialog(Value::object()); // closed without sending
    // The dialog's empty object reaches the caller as it is, which is how a closed dialog can be
    // told apart.
    EXPECT_EQ(heard, Lines{"invite {}"});
}

TEST_F(FacebookManagerTest, OverlappingLoginsEachHearTheirOwnOutcome)
{
    manager().login({"public_profile"}, note("first"), nullptr, note("first error"));
    manager().askPublishPermissions({"publish_actions"}, note("second"), nullptr, note("second error"));
    // The outcome is sent straight to the first request, while the second is still waiting. It is
    // a cancel without a cancel callback, so it is heard as the first caller's error and must not
    // touch the second.
    network->sessions[0].onOutcome({false, true, std::nullopt}); // the first was cancelled
    network->answerSession(true);
    EXPECT_EQ(heard, (Lines{"first error", "second"}));
}

TEST_F(FacebookManagerTest, LogoutClosesTheLoginAndForgetsItsToken)
{
    network->sessionOpen = true;
    manager().logout();
    EXPECT_EQ(network->closes, 1);
    EXPECT_FALSE(manager().isSessionOpen());
    EXPECT_EQ(manager().accessToken(), "");
}

TEST_F(FacebookManagerTest, WithoutTheSdkEveryOperationStillEnds)
{
    // Takes away the network that SetUp installed, as on a device without the SDK.
    platform::device::NativeExtensions::reset();
    login();
    manager().getUser(noteAnswer("me"));
    // The login ends in its error callback, and the graph request gets an answer made by the
    // manager, with the same outer "error" key as the network's error above, so callers can handle
    // both alike.
    EXPECT_EQ(heard, (Lines{"error", "me {\"error\":{\"message\":\"no social network on this device\","
                                     "\"type\":\"Unsupported\"}}"}));
}

} // namespace
} // namespace bramble::test
