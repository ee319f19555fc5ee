#include "platform/web/DesktopHostPage.hpp"

#include "platform/core/Logger.hpp"
#include "platform/device/Device.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/net/UrlLoader.hpp"
#include "platform/social/SocialStandInClient.hpp"
#include "platform/web/PageBridge.hpp"

#include "support/FakeSocialService.hpp"
#include "support/ManualRuntime.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::web {
namespace {

Value descriptor(const std::string& function)
{
    return Value::object({{"id", "page-7"}, {"function", function}});
}

class DesktopHostPageTest : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        PageBridge::reset();
        device::Device::reset();
        device::Device::setWebBuild(Value::object());
        setLogSink([this](LogLevel, std::string_view text) { logged.emplace_back(text); });
    }
    void TearDown() override
    {
        setLogSink(nullptr);
        storage::Settings::clearTestOverrides();
        PageBridge::reset();
        device::Device::reset();
    }

    // Offers a game callback that keeps what the page answers.
    void offer(const std::string& name)
    {
        ASSERT_TRUE(PageBridge::addCallback(name, [this, name](const std::vector<Value>& arguments) {
                        answers[name].push_back(arguments);
                        return Value();
                    }).ok());
    }

    // One line per call, naming the function only: no product, friend, token or text of the player.
    void expectCallsLogged(const std::vector<std::string>& expected)
    {
        std::vector<std::string> calls;
        for (const std::string& line : logged) {
            for (const char* secret : {"pack_notes_1", "1000042", "111", "Title", "Message", "test-token"})
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
            if (line.find("desktop web page: ") == 0 && line.find(' ', 18) == std::string::npos)
                calls.push_back(line.substr(18));
        }
        EXPECT_EQ(calls, expected);
    }

    std::map<std::string, std::vector<std::vector<Value>>> answers;
    std::vector<std::string> logged;
};

TEST_F(DesktopHostPageTest, EachFunctionIsAnsweredLaterAndOnce)
{
    struct Case {
        std::string function;
        std::vector<Value> arguments;
        std::string callback;
    };
    const std::vector<Case> cases = {
        {"openFBPayment", {"pack_notes_1", "", descriptor("openFBPaymentCallback")}, "openFBPaymentCallback"},
        {"showOfferWall", {descriptor("offerCallback"), "1000042", true}, "offerCallback"},
    };
    DesktopHostPage page("completed");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        offer(c.callback);
        ASSERT_TRUE(page.call(c.function, c.arguments).ok());
        EXPECT_TRUE(answers[c.callback].empty()) << "answered inside the call";
        runtime.advance(DesktopHostPage::ANSWER_SECONDS / 2);
        EXPECT_TRUE(answers[c.callback].empty()) << "answered before the page's delay";
        runtime.advance(DesktopHostPage::ANSWER_SECONDS);
        ASSERT_EQ(answers[c.callback].size(), 1u);
        EXPECT_EQ(answers[c.callback][0].size(), 1u);
        runtime.advance(5 * DesktopHostPage::ANSWER_SECONDS);
        EXPECT_EQ(answers[c.callback].size(), 1u) << "answered twice";
    }

    EXPECT_EQ(answers["openFBPaymentCallback"][0][0]["status"].asString(), "completed");
    expectCallsLogged({"openFBPayment", "showOfferWall"});
}

TEST_F(DesktopHostPageTest, InviteSendsTheRequestDialogAsTheLaunchPlayerAndHandsOnItsAnswer)
{
    testing_support::FakeSocialService service;
    service.answer("/social/dialog", 200, R"({"request": "41", "to": ["111", "222"]})");
    storage::Settings::overrideForTest(social::SocialStandInClient::URL_SETTING, service.url());
    device::Device::setWebBuild(Value::object({{"nid", "1001"}, {"accessToken", "test-token-1001"}}));
    DesktopHostPage page("completed");
    offer("inviteCallback");

    ASSERT_TRUE(page.call("invite", {"111,222", "Title", "Message", "ticket", "https://game.example/",
                                     descriptor("inviteCallback"), "418", "askfor"})
                    .ok());
    EXPECT_TRUE(answers["inviteCallback"].empty()) << "answered inside the call";
    ASSERT_TRUE(testing_support::driveUntil(runtime, [&] { return !answers["inviteCallback"].empty(); }));
    runtime.advance(2 * DesktopHostPage::ANSWER_SECONDS);
    ASSERT_EQ(answers["inviteCallback"].size(), 1u);
    EXPECT_EQ(answers["inviteCallback"][0],
              std::vector<Value>{Value::object({{"request", "41"}, {"to", Value::array({"111", "222"})}})});
    EXPECT_EQ(service.paths(), std::vector<std::string>{"/social/dialog"});
    EXPECT_EQ(service.lastBody(), Value::object({{"accessToken", "test-token-1001"},
                                                 {"method", "apprequests"},
                                                 {"parameters", Value::object({{"to", "111,222"},
                                                                               {"title", "Title"},
                                                                               {"message", "Message"},
                                                                               {"action_type", "askfor"},
                                                                               {"object_id", "418"},
                                                                               {"object_type", "ticket"},
                                                                               {"frictionless", "1"}})}}));
    expectCallsLogged({"invite"});
    net::UrlLoader::reset();
}

TEST_F(DesktopHostPageTest, AnInvitationThatFailsAnswersNull)
{
    struct Case {
        const char* name;
        std::string token;
        int status;
        std::string body;
        bool asked;
    };
    for (const Case& c : std::vector<Case>{
             {"a recipient who is no friend", "test-token-1001", 400,
              R"({"error": {"message": "Not a friend.", "type": "OAuthException", "code": 100}})", true},
             {"a refused token", "stale", 401,
              R"({"error": {"message": "Invalid OAuth access token.", "type": "OAuthException", "code": 190}})",
              true},
             {"an answer without a request", "test-token-1001", 200, R"({"to": []})", true},
             {"a launch without a token", "", 200, "", false},
         }) {
        SCOPED_TRACE(c.name);
        answers.clear();
        testing_support::FakeSocialService service;
        service.answer("/social/dialog", c.status, c.body);
        storage::Settings::overrideForTest(social::SocialStandInClient::URL_SETTING, service.url());
        device::Device::setWebBuild(Value::object({{"accessToken", c.token}}));
        DesktopHostPage page("completed");
        offer("inviteCallback");
        // The recipients are not a text: the invitation names none.
        ASSERT_TRUE(page.call("invite", {Value(), "", "", "", "", descriptor("inviteCallback"), "", ""}).ok());
        EXPECT_TRUE(answers["inviteCallback"].empty()) << "answered inside the call";
        ASSERT_TRUE(testing_support::driveUntil(runtime, [&] { return !answers["inviteCallback"].empty(); }));
        EXPECT_EQ(answers["inviteCallback"][0], std::vector<Value>{Value()});
        EXPECT_EQ(service.paths().size(), c.asked ? 1u : 0u);
        net::UrlLoader::reset();
    }

    // Nothing listens at the address.
    std::string gone;
    {
        testing_support::FakeSocialService service;
        gone = service.url();
    }
    answers.clear();
    storage::Settings::overrideForTest(social::SocialStandInClient::URL_SETTING, gone);
    device::Device::setWebBuild(Value::object({{"accessToken", "test-token-1001"}}));
    DesktopHostPage page("completed");
    offer("inviteCallback");
    ASSERT_TRUE(page.call("invite", {"1002", "", "", "", "", descriptor("inviteCallback"), "", ""}).ok());
    ASSERT_TRUE(testing_support::driveUntil(runtime, [&] { return !answers["inviteCallback"].empty(); }));
    EXPECT_EQ(answers["inviteCallback"][0], std::vector<Value>{Value()});
}

TEST_F(DesktopHostPageTest, ThePaymentAnswersTheStatusOfTheSettings)
{
    EXPECT_EQ(DesktopHostPage().paymentStatus(), "completed");
    storage::Settings::overrideForTest(DesktopHostPage::PAYMENT_STATUS_SETTING, "failed");
    DesktopHostPage page;
    EXPECT_EQ(page.paymentStatus(), "failed");

    offer("openFBPaymentCallback");
    ASSERT_TRUE(page.call("openFBPayment", {"pack", "", descriptor("openFBPaymentCallback")}).ok());
    runtime.advance(2 * DesktopHostPage::ANSWER_SECONDS);
    ASSERT_EQ(answers["openFBPaymentCallback"].size(), 1u);
    EXPECT_EQ(answers["openFBPaymentCallback"][0][0]["status"].asString(), "failed");
}

TEST_F(DesktopHostPageTest, BadCallsAreRefusedAndNothingAnswersLater)
{
    offer("openFBPaymentCallback");
    DesktopHostPage page("completed");
    EXPECT_FALSE(page.call("share", {descriptor("openFBPaymentCallback")}).ok());
    EXPECT_FALSE(page.call("openFBPayment", {}).ok());
    EXPECT_FALSE(page.call("openFBPayment", {"pack", "", "openFBPaymentCallback"}).ok());
    EXPECT_FALSE(page.call("openFBPayment", {"pack", "", Value::object({{"id", "7"}})}).ok());
    EXPECT_FALSE(page.call("openFBPayment", {"pack", "", Value::object({{"function", 5}})}).ok());
    EXPECT_FALSE(page.call("invite", {"1002", "", "", "", "", "inviteCallback", "", ""}).ok());
    runtime.advance(2 * DesktopHostPage::ANSWER_SECONDS);
    EXPECT_TRUE(answers["openFBPaymentCallback"].empty());
}

TEST_F(DesktopHostPageTest, AnAnswerWithNobodyToHearItGoesNowhere)
{
    offer("offerCallback");
    {
        DesktopHostPage gone("completed");
        ASSERT_TRUE(gone.call("showOfferWall", {descriptor("offerCallback"), "", false}).ok());
    }
    DesktopHostPage page("completed");
    ASSERT_TRUE(page.call("showOfferWall", {descriptor("takenBack"), "", false}).ok());
    runtime.advance(2 * DesktopHostPage::ANSWER_SECONDS);
    // The page that went took its answer with it; the game never offered "takenBack".
    EXPECT_TRUE(answers["offerCallback"].empty());
    EXPECT_TRUE(answers["takenBack"].empty());
}

TEST_F(DesktopHostPageTest, AHandlerTakesThePaymentAfterTheCallAndItsFirstAnswerIsTheOne)
{
    DesktopHostPage page("failed");
    std::vector<std::string> asked;
    DesktopHostPage::PaymentAnswer held;
    page.setPaymentHandler([&](const std::string& productId, DesktopHostPage::PaymentAnswer answer) {
        asked.push_back(productId);
        held = std::move(answer);
    });
    offer("openFBPaymentCallback");
    ASSERT_TRUE(page.call("openFBPayment", {"web.coins", "", descriptor("openFBPaymentCallback")}).ok());
    EXPECT_TRUE(asked.empty()) << "never inside the game's call";
    runtime.step();
    ASSERT_EQ(asked, std::vector<std::string>{"web.coins"});
    runtime.advance(5 * DesktopHostPage::ANSWER_SECONDS);
    EXPECT_TRUE(answers["openFBPaymentCallback"].empty()) << "the setting's answer is not given";

    held("canceled");
    held("completed");
    ASSERT_EQ(answers["openFBPaymentCallback"].size(), 1u) << "once";
    EXPECT_EQ(answers["openFBPaymentCallback"][0][0], Value::object({{"status", "canceled"}}));

    // A payment that names no product never reaches the handler.
    EXPECT_FALSE(page.call("openFBPayment", {5, "", descriptor("openFBPaymentCallback")}).ok());
    EXPECT_FALSE(page.call("openFBPayment", {"web.coins", "", "openFBPaymentCallback"}).ok());
    runtime.advance(1);
    EXPECT_EQ(asked.size(), 1u);

    // A page gone before its handler answers hands nothing on.
    auto gone = std::make_unique<DesktopHostPage>("completed");
    gone->setPaymentHandler(
        [&](const std::string&, DesktopHostPage::PaymentAnswer answer) { held = answer; });
    ASSERT_TRUE(gone->call("openFBPayment", {"web.bills", "", descriptor("openFBPaymentCallback")}).ok());
    runtime.step();
    gone.reset();
    held("completed");
    EXPECT_EQ(answers["openFBPaymentCallback"].size(), 1u);

    // Without the handler again, the setting answers.
    page.setPaymentHandler(nullptr);
    ASSERT_TRUE(page.call("openFBPayment", {"web.coins", "", descriptor("openFBPaymentCallback")}).ok());
    runtime.advance(2 * DesktopHostPage::ANSWER_SECONDS);
    ASSERT_EQ(answers["openFBPaymentCallback"].size(), 2u);
    EXPECT_EQ(answers["openFBPaymentCallback"][1][0]["status"].asString(), "failed");
}

TEST_F(DesktopHostPageTest, TheGameReachesItThroughTheBridge)
{
    auto page = std::make_shared<DesktopHostPage>("completed");
    PageBridge::setPage(page);
    offer("offerCallback");
    ASSERT_TRUE(PageBridge::callPage("showOfferWall", {descriptor("offerCallback"), "", true}).ok());
    runtime.advance(2 * DesktopHostPage::ANSWER_SECONDS);
    EXPECT_EQ(answers["offerCallback"].size(), 1u);
}

} // namespace
} // namespace platform::web
