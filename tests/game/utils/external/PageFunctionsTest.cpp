/*
 * Checks the calls PageFunctions makes to functions of the hosting web page and the answers that
 * come back through PageBridge. A call offers a named callback, hands the page a descriptor naming
 * it, and is answered when that callback is called; the first answer also withdraws the offer.
 * Most tests install a recording page and play the answer by hand, while the last one lets
 * DesktopHostPage answer on the manual clock. The bridge, device, constants and log are static
 * state, so the fixture resets them around each test.
 */
#include "utils/external/PageFunctions.hpp"

#include "consts/ExternalList.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VOFacebookInvite.hpp"
#include "platform/device/Device.hpp"
#include "platform/net/UrlLoader.hpp"
#include "platform/social/SocialStandInClient.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/web/DesktopHostPage.hpp"
#include "platform/web/PageBridge.hpp"

#include "game/utils/WarningLog.hpp"
#include "support/FakeSocialService.hpp"
#include "support/ManualRuntime.hpp"
#include "support/RecordingHostPage.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bramble {
namespace {

using platform::Value;
using platform::web::PageBridge;
using testing_support::RecordingHostPage;

// All the texts differ, so two arguments swapped on their way to the page show up in a comparison.
VOFacebookInvite askForTicket()
{
    return VOFacebookInvite("Ask", "A ticket, please", "111,222", nullptr, std::nullopt, "askfor", "418305",
                            "ticket");
}

// Sets up a web build with a known page id and base address, and collects warnings. Tests install
// their own page, since SetUp leaves none.
class PageFunctionsTest : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        PageBridge::reset();
        platform::device::Device::reset();
        platform::device::Device::setWebBuild(Value::object());
        Consts::reset();
        // Calls read the id and the base address when they are made: the id goes into each
        // descriptor, the address into the fifth argument of an invitation.
        Consts::ID = "page-7";
        Consts::BASE_URL = "https://game.example/";
        Log::reset();
        warnings = utils_test::WarningLog::listen();
    }
    void TearDown() override
    {
        Log::reset();
        Consts::reset();
        PageBridge::reset();
        platform::device::Device::reset();
        // Drops the social network address that the desktop page test overrides, so it can't reach
        // later tests.
        platform::storage::Settings::clearTestOverrides();
    }

    // Tests compare the exact number of lines, so a warning added to or removed from a tested path
    // changes their outcome.
    std::shared_ptr<utils_test::WarningLog> warnings;
};

// A call of one page function and the callback the page answers.
struct Call {
    std::string function;
    std::string callback;
    // Index of the descriptor among the arguments, which differs by function: 2 for the payment, 0
    // for the offer wall, 5 for the invitation.
    std::size_t descriptorPlace;
    // Makes the call; the counter counts the game's answers.
    std::function<bool(int& answered)> make;
    // The complete argument list in the page's order, descriptor included.
    std::vector<Value> expected;
};

// One row per page function. The completion callbacks have different signatures, with a flag or
// without, so each row wraps its own in a lambda that only counts.
std::vector<Call> calls()
{
    auto withCallback = [](const std::string& callback) {
        return Value::object({{"id", "page-7"}, {"function", callback}});
    };
    return {
        {ExternalList::OPEN_FB_PAYMENT,
         ExternalList::OPEN_FB_PAYMENT_CALLBACK,
         2,
         [](int& answered) {
             // The caller names just the pack, yet the page gets three arguments, with an empty
             // text in second place.
             return PageFunctions::openFBPayment("pack_notes_1", [&](bool) { ++answered; });
         },
         {"pack_notes_1", "", withCallback(ExternalList::OPEN_FB_PAYMENT_CALLBACK)}},
        {ExternalList::SHOW_OFFER_WALL,
         ExternalList::SHOW_OFFER_WALL_CALLBACK,
         0,
         [](int& answered) { return PageFunctions::showOfferWall("1000042", true, [&] { ++answered; }); },
         {withCallback(ExternalList::SHOW_OFFER_WALL_CALLBACK), "1000042", true}},
        {ExternalList::INVITE,
         ExternalList::INVITE_CALLBACK,
         5,
         [](int& answered) { return PageFunctions::invite(askForTicket(), [&](bool) { ++answered; }); },
         {"111,222", "Ask", "A ticket, please", "ticket", "https://game.example/",
          withCallback(ExternalList::INVITE_CALLBACK), "418305", "askfor"}},
    };
}

TEST_F(PageFunctionsTest, EachCallHandsThePageItsArgumentsInOrderAndIsAnsweredOnce)
{
    for (const Call& call : calls()) {
        SCOPED_TRACE(call.function);
        // The page is told the callback's name so that it can note, at the moment of the call,
        // whether that callback was already offered.
        auto page = RecordingHostPage::install(call.callback);
        int answered = 0;
        ASSERT_TRUE(call.make(answered));
        ASSERT_EQ(page->calls.size(), 1u);
        EXPECT_EQ(page->calls[0].name, call.function);
        EXPECT_EQ(page->calls[0].arguments, call.expected);
        const Value& descriptor = page->calls[0].arguments.at(call.descriptorPlace);
        // Checks the descriptor field by field, which fixes their order too: "id" first, then
        // "function".
        ASSERT_EQ(descriptor.fields().size(), 2u);
        EXPECT_EQ(descriptor.fields()[0].first, "id");
        EXPECT_EQ(descriptor.fields()[1].first, "function");

        // Offered before the call, taken back at the page's first answer.
        EXPECT_EQ(page->offeredAtCall, std::vector<bool>{true});
        // The recording page never answers by itself, so the count stays at 0 until the callback
        // is called by hand below.
        EXPECT_EQ(answered, 0);
        EXPECT_TRUE(PageBridge::call(call.callback, {Value::object({{"status", "completed"}})}).ok());
        EXPECT_EQ(answered, 1);
        EXPECT_FALSE(PageBridge::hasCallback(call.callback));
        // The first answer used up the offer, so a second one finds no callback and can't reach
        // the game again.
        EXPECT_FALSE(PageBridge::call(call.callback, {Value::object({{"status", "completed"}})}).ok());
        EXPECT_EQ(answered, 1);
    }
}

TEST_F(PageFunctionsTest, NothingIsCalledWithoutAPageThatHasTheFunction)
{
    // Not the web build: no offer, no call, even with a page installed.
    platform::device::Device::reset();
    auto page = RecordingHostPage::install();
    for (const Call& call : calls()) {
        int answered = 0;
        EXPECT_FALSE(call.make(answered)) << call.function;
        EXPECT_FALSE(PageBridge::hasCallback(call.callback));
    }
    EXPECT_TRUE(page->calls.empty());
    EXPECT_FALSE(PageFunctions::isAvailable());

    // The web build, but the page refuses: the offer is taken back and the game hears why.
    platform::device::Device::setWebBuild(Value::object());
    EXPECT_TRUE(PageFunctions::isAvailable());
    // No page at all is the first of three refusals; a page without the function and one that
    // throws follow.
    PageBridge::setPage(nullptr);
    int answered = 0;
    EXPECT_FALSE(calls()[0].make(answered));
    page = RecordingHostPage::install();
    page->missing.insert(ExternalList::SHOW_OFFER_WALL);
    page->throwing.insert(ExternalList::INVITE);
    for (const Call& call : calls()) {
        // This page would accept the payment, which had its refusal above, so only the other two
        // are tried.
        if (call.function == ExternalList::OPEN_FB_PAYMENT)
            continue;
        EXPECT_FALSE(call.make(answered)) << call.function;
        EXPECT_FALSE(PageBridge::hasCallback(call.callback)) << call.function;
    }
    EXPECT_EQ(answered, 0);
    // One warning for each refusal in the web build. The calls made outside it fail silently.
    EXPECT_EQ(warnings->lines.size(), 3u);
}

// A page result and the flag the game should hear for it.
struct AnswerRow {
    const char* what;
    // The arguments of the callback: {} is an answer without any, while {Value()} passes one that
    // is empty.
    std::vector<Value> answer;
    bool heard;
};

// Makes one call per row and answers it with the row's result through the offered callback.
void expectAnswers(const std::vector<AnswerRow>& rows, const std::string& callback,
                   const std::function<bool(std::function<void(bool)>)>& call)
{
    // Each row makes a new call, because the answer to the previous row used up its callback.
    for (const AnswerRow& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<bool> heard;
        ASSERT_TRUE(call([&](bool flag) { heard.push_back(flag); }));
        EXPECT_TRUE(PageBridge::call(callback, row.answer).ok());
        // Comparing the whole list checks the flag and also that it was heard exactly once.
        EXPECT_EQ(heard, std::vector<bool>{row.heard});
    }
}

TEST_F(PageFunctionsTest, OnlyAnExactlyCompletedStatusIsAPayment)
{
    RecordingHostPage::install();
    expectAnswers(
        {
            {"completed", {Value::object({{"status", "completed"}, {"order", 12}})}, true},
            {"cancelled", {Value::object({{"status", "cancelled"}})}, false},
            {"other case", {Value::object({{"status", "Completed"}})}, false},
            {"padded", {Value::object({{"status", "completed "}})}, false},
            {"a flag", {Value::object({{"status", true}})}, false},
            {"a list", {Value::object({{"status", Value::array({"completed"})}})}, false},
            {"no status", {Value::object()}, false},
            {"a bare text", {"completed"}, false},
            {"none", {Value()}, false},
            {"no argument", {}, false},
        },
        ExternalList::OPEN_FB_PAYMENT_CALLBACK, [](std::function<void(bool)> heard) {
            return PageFunctions::openFBPayment("pack", std::move(heard));
        });
    // A result without a status text is odd and said; a refused payment is not.
    EXPECT_EQ(warnings->lines.size(), 6u);
}

TEST_F(PageFunctionsTest, AnInvitationIsSentForAnyResultButNone)
{
    RecordingHostPage::install();
    expectAnswers(
        {
            {"a request", {Value::object({{"request", "1"}, {"to", Value::array({"111"})}})}, true},
            {"an empty record", {Value::object()}, true},
            {"none", {Value()}, false},
            {"undefined", {Value::undefined()}, false},
            {"no argument", {}, false},
        },
        ExternalList::INVITE_CALLBACK, [](std::function<void(bool)> heard) {
            return PageFunctions::invite(askForTicket(), std::move(heard));
        });

    // Unset fields of the record go to the page as none, in their places.
    auto page = RecordingHostPage::install();
    // The empty braces make an empty std::function, so the later answer must not try to call it.
    ASSERT_TRUE(PageFunctions::invite(VOFacebookInvite(std::nullopt, "Join me", ""), {}));
    ASSERT_EQ(page->calls.size(), 1u);
    const auto& arguments = page->calls[0].arguments;
    ASSERT_EQ(arguments.size(), 8u);
    // The record's third value comes first on the page's side. It was given as an empty text and
    // stays one, whereas the unset first value arrives as null in second place.
    EXPECT_EQ(arguments[0], Value(""));
    EXPECT_TRUE(arguments[1].isNull());
    EXPECT_EQ(arguments[2], Value("Join me"));
    for (std::size_t place : {3u, 6u, 7u})
        EXPECT_TRUE(arguments[place].isNull()) << place;
    // Answered without a completion callback: nothing to call, nothing breaks.
    EXPECT_TRUE(PageBridge::call(ExternalList::INVITE_CALLBACK, {Value::object()}).ok());
}

TEST_F(PageFunctionsTest, ANewerCallTakesTheAnswerOver)
{
    RecordingHostPage::install();
    int first = 0;
    int second = 0;
    ASSERT_TRUE(PageFunctions::showOfferWall("1000042", true, [&] { ++first; }));
    // Both calls use the same callback name, so this offer replaces the first one and the first
    // handler is never run.
    ASSERT_TRUE(PageFunctions::showOfferWall("1000042", false, [&] { ++second; }));
    EXPECT_TRUE(PageBridge::call(ExternalList::SHOW_OFFER_WALL_CALLBACK, {Value()}).ok());
    EXPECT_FALSE(PageBridge::call(ExternalList::SHOW_OFFER_WALL_CALLBACK, {Value()}).ok());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // An answer may open the next offer wall at once.
    int chained = 0;
    // The handler captures itself by reference so that it can pass itself on, and therefore has to
    // outlive both answers.
    std::function<void()> again = [&] {
        if (++chained < 2)
            PageFunctions::showOfferWall("1000042", true, again);
    };
    ASSERT_TRUE(PageFunctions::showOfferWall("1000042", true, again));
    // The first answer raises the count to 1 and opens the wall again from inside the handler. The
    // old offer must be gone before the handler runs, or withdrawing it afterwards would remove
    // the new one. The second answer raises the count to 2 and opens nothing.
    EXPECT_TRUE(PageBridge::call(ExternalList::SHOW_OFFER_WALL_CALLBACK, {Value()}).ok());
    EXPECT_TRUE(PageBridge::call(ExternalList::SHOW_OFFER_WALL_CALLBACK, {Value()}).ok());
    EXPECT_EQ(chained, 2);
    EXPECT_FALSE(PageBridge::hasCallback(ExternalList::SHOW_OFFER_WALL_CALLBACK));
}

TEST_F(PageFunctionsTest, TheDesktopPageAnswersEachFunctionLaterAndOnce)
{
    // The page's invitations go to the local social network as the launch's player.
    testing_support::FakeSocialService social;
    // Has to be set before the invitation goes out, so that the request reaches the local service.
    platform::storage::Settings::overrideForTest(platform::social::SocialStandInClient::URL_SETTING, social.url());
    platform::device::Device::setWebBuild(Value::object({{"nid", "1001"}, {"accessToken", "test-token-1001"}}));
    PageBridge::setPage(std::make_shared<platform::web::DesktopHostPage>("completed"));
    std::vector<bool> paid;
    int offers = 0;
    std::vector<bool> invited;
    ASSERT_TRUE(PageFunctions::openFBPayment("pack", [&](bool completed) { paid.push_back(completed); }));
    ASSERT_TRUE(PageFunctions::showOfferWall("1000042", false, [&] { ++offers; }));
    ASSERT_TRUE(PageFunctions::invite(askForTicket(), [&](bool sent) { invited.push_back(sent); }));
    // The three functions have returned but nothing has been answered: this page replies only once
    // time moves on.
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(offers, 0);
    EXPECT_TRUE(invited.empty());

    runtime.advance(3 * platform::web::DesktopHostPage::ANSWER_SECONDS);
    // Moving the clock is enough for the payment and the offer wall, but the invitation also waits
    // for a reply from the social service, so the runtime is driven until that arrives.
    ASSERT_TRUE(testing_support::driveUntil(runtime, [&] { return !invited.empty(); }));
    EXPECT_EQ(paid, std::vector<bool>{true});
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(invited, std::vector<bool>{true});
    EXPECT_EQ(social.lastBody().get("parameters").get("to").asString(), "111,222");

    // A request the social network refuses is no invitation.
    social.answer("/social/dialog", 400,
                  R"({"error": {"message": "Not a friend.", "type": "OAuthException", "code": 100}})");
    ASSERT_TRUE(PageFunctions::invite(askForTicket(), [&](bool sent) { invited.push_back(sent); }));
    // The list still holds the first invitation's answer, so the wait is for a second entry.
    ASSERT_TRUE(testing_support::driveUntil(runtime, [&] { return invited.size() == 2; }));
    EXPECT_EQ(invited, (std::vector<bool>{true, false}));
    platform::net::UrlLoader::reset();

    PageBridge::setPage(std::make_shared<platform::web::DesktopHostPage>("failed"));
    ASSERT_TRUE(PageFunctions::openFBPayment("pack", [&](bool completed) { paid.push_back(completed); }));
    runtime.advance(3 * platform::web::DesktopHostPage::ANSWER_SECONDS);
    // The page did answer, but its status was "failed", so the game hears false after the earlier
    // true.
    EXPECT_EQ(paid, (std::vector<bool>{true, false}));
    // Neither the refused invitation nor the failed payment is worth a warning; both are ordinary
    // answers.
    EXPECT_TRUE(warnings->lines.empty());
}

} // namespace
} // namespace bramble
