#include "platform/web/DesktopHostPage.hpp"

#include "platform/core/Logger.hpp"
#include "platform/device/Device.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/web/PageBridge.hpp"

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
        {"invite",
         {"111,222", "Title", "Message", "ticket", "https://game.example/", descriptor("inviteCallback"),
          "418", "askfor"},
         "inviteCallback"},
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
    const Value& sent = answers["inviteCallback"][0][0];
    EXPECT_FALSE(sent["request"].asString().empty());
    ASSERT_EQ(sent["to"].size(), 2u);
    EXPECT_EQ(sent["to"].items()[0].asString(), "111");
    EXPECT_EQ(sent["to"].items()[1].asString(), "222");

    // One line per call, naming the function only: no product, friend or text of the player.
    std::vector<std::string> calls;
    for (const std::string& line : logged) {
        for (const char* secret : {"pack_notes_1", "1000042", "111", "Title", "Message"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        if (line.find("desktop web page: ") == 0 && line.find(' ', 18) == std::string::npos)
            calls.push_back(line.substr(18));
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"openFBPayment", "showOfferWall", "invite"}));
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
    offer("inviteCallback");
    DesktopHostPage page("completed");
    EXPECT_FALSE(page.call("share", {descriptor("openFBPaymentCallback")}).ok());
    EXPECT_FALSE(page.call("openFBPayment", {}).ok());
    EXPECT_FALSE(page.call("openFBPayment", {"pack", "", "openFBPaymentCallback"}).ok());
    EXPECT_FALSE(page.call("openFBPayment", {"pack", "", Value::object({{"id", "7"}})}).ok());
    EXPECT_FALSE(page.call("openFBPayment", {"pack", "", Value::object({{"function", 5}})}).ok());
    // The recipients are not a text: the invitation names none.
    ASSERT_TRUE(page.call("invite", {Value(), "", "", "", "", descriptor("inviteCallback"), "", ""}).ok());
    runtime.advance(2 * DesktopHostPage::ANSWER_SECONDS);
    EXPECT_TRUE(answers["openFBPaymentCallback"].empty());
    ASSERT_EQ(answers["inviteCallback"].size(), 1u);
    EXPECT_EQ(answers["inviteCallback"][0][0]["to"].size(), 0u);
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
