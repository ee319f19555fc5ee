#include "utils/external/TestPayment.hpp"

#include "controllers/commands/build/datas/DataBuilderDialog.hpp"
#include "controllers/events/EventUI.hpp"
#include "managers/dialogs/Dialog.hpp"
#include "managers/dialogs/InGameDialog.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelPacks.hpp"
#include "platform/core/Value.hpp"
#include "platform/device/Device.hpp"
#include "platform/web/PageBridge.hpp"
#include "game/controllers/commands/application/ApplicationFixture.hpp"
#include "game/fw/tools/system/DeviceCases.hpp"
#include "game/managers/dialogs/ShownDialogs.hpp"
#include "support/RecordingCloudService.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using platform::Value;
using platform::web::DesktopHostPage;
using testing_support::RecordingCloudService;
using Lines = std::vector<std::string>;

const std::string kPay = "TEST_PAYMENT_BUTTON_PAY";
const std::string kCancel = "NATIVE_POPUP_BUTTON_CANCEL";

class TestPaymentTest : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        platform::device::Device::reset();
        platform::device::Device::setFacts(testing_support::deviceFacts(testing_support::DeviceCase::Linux));
        injector->mapValue<ICloudService>(cloud);
        injector->mapSingleton<ModelPacks>();
        injector->mapSingleton<ModelCloud>();
        injector->getInstance<ModelPacks>()->setPacksFB(Value::array({Value::object(
            {{"id", "web.coins"}, {"credits", 2000}, {"type", 1}, {"price", 1.99}, {"currency", "EUR"}})}));
        inGame->setEventDispatcher(bus);
        Dialog::reset();
        Dialog::setInGame(inGame);
        dialog_test::keepShownDialogs(*bus, dialogs);
        handler =
            TestPayment::handler(injector->getInstance<ModelCloud>(), injector->getInstance<ModelPacks>());
    }

    void TearDown() override
    {
        Dialog::setInGame(nullptr);
        Dialog::reset();
        platform::web::PageBridge::reset();
        platform::device::Device::reset();
        ApplicationFixture::TearDown();
    }

    // Starts the payment of that product; the page's answers land in `answers`.
    void start(const std::string& productId)
    {
        handler(productId, [this](const std::string& status) { answers.push_back(status); });
    }

    void press(const std::string& label)
    {
        ASSERT_FALSE(dialogs.empty());
        auto shown = dialogs.back();
        auto at = std::find(shown->buttons.begin(), shown->buttons.end(), label);
        ASSERT_NE(at, shown->buttons.end()) << label;
        shown->answer(std::to_string(at - shown->buttons.begin()), "");
    }

    std::shared_ptr<RecordingCloudService> cloud = std::make_shared<RecordingCloudService>();
    std::shared_ptr<InGameDialog> inGame = std::make_shared<InGameDialog>();
    std::vector<std::shared_ptr<DataBuilderDialog>> dialogs;
    DesktopHostPage::PaymentHandler handler;
    Lines answers;
};

TEST_F(TestPaymentTest, TheDialogNamesThePackAndEachChoiceAnswersThePageOnce)
{
    struct Case {
        std::string press;
        bool serviceTakesIt;
        Lines sent;
        const char* answer;
    };
    const std::vector<Case> cases = {
        {kPay, true, {"web.coins"}, "completed"},
        {kPay, false, {"web.coins"}, "failed"},
        {kCancel, true, {}, "canceled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press + (c.serviceTakesIt ? " taken" : " refused"));
        dialogs.clear();
        answers.clear();
        cloud->calls.clear();
        start("web.coins");
        ASSERT_EQ(dialogs.size(), 1u);
        // Texts by key here (no catalogue); the whole game's run reads them filled in.
        EXPECT_EQ(dialogs[0]->title, "TEST_PAYMENT_TITLE");
        EXPECT_EQ(dialogs[0]->buttons, (Lines{kCancel, kPay})) << "Cancel shown first";
        press(c.press);
        runtime.advance(1);
        Lines sent;
        for (const auto& call : cloud->calls)
            sent.push_back(call.args.empty() ? call.method : call.args[0].asString());
        EXPECT_EQ(sent, c.sent);
        if (!c.sent.empty()) {
            ASSERT_TRUE(c.serviceTakesIt ? cloud->answer("confirmTestPayment", Value::object())
                                         : cloud->fail("confirmTestPayment"));
        }
        EXPECT_EQ(answers, Lines{c.answer});
    }
}

TEST_F(TestPaymentTest, APackTheGameDoesNotOfferOrNoDialogFailsAtOnce)
{
    start("web.gems");
    EXPECT_EQ(answers, Lines{"failed"});
    EXPECT_TRUE(dialogs.empty());
    Dialog::setInGame(nullptr);
    start("web.coins");
    EXPECT_EQ(answers, (Lines{"failed", "failed"}));
    EXPECT_TRUE(cloud->calls.empty());
}

TEST_F(TestPaymentTest, OnlyTheDesktopsOwnPageGetsTheHandler)
{
    TestPayment::install(*injector);
    platform::device::Device::setWebBuild(Value::object());
    auto page = std::make_shared<DesktopHostPage>("failed");
    platform::web::PageBridge::setPage(page);
    TestPayment::install(*injector);
    ASSERT_TRUE(
        platform::web::PageBridge::addCallback("openFBPaymentCallback", [this](const std::vector<Value>& a) {
            answers.push_back(a[0]["status"].asString());
            return Value();
        }).ok());
    ASSERT_TRUE(
        page->call("openFBPayment", {"web.coins", "", Value::object({{"function", "openFBPaymentCallback"}})})
            .ok());
    runtime.step();
    ASSERT_EQ(dialogs.size(), 1u) << "the game's dialog, not the setting's answer";
    press(kCancel);
    runtime.advance(1);
    EXPECT_EQ(answers, Lines{"canceled"});
}

} // namespace
} // namespace bramble::test
