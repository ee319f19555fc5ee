/*
 * Sends buy and euro-price requests over the fixture's bus and checks what the two commands do to
 * the store, the host page, the cloud service and the tracker. Those partners are recorders, so a
 * purchase or a rate request stays open until the test answers it by hand. A phone purchase ends
 * through a callback kept by the recording store, while a web payment ends when the test calls the
 * page's callback and then advances the clock to the delayed cloud pull. Device facts, the web
 * flag and the page bridge are static state, so a test sets them before it dispatches.
 */
#include "controllers/commands/pack/CmdBuyPack.hpp"
#include "controllers/commands/pack/CmdGetEuroPrice.hpp"

#include "consts/ExternalList.hpp"
#include "controllers/events/EventPack.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/storage/sql/SQLStorageFake.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelCloudSave.hpp"
#include "models/ModelDownload.hpp"
#include "models/ModelInApp.hpp"
#include "models/ModelMarketing.hpp"
#include "models/ModelPacks.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelUser.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/device/NetworkInfoExtension.hpp"
#include "platform/web/PageBridge.hpp"

#include "game/controllers/commands/application/ApplicationFixture.hpp"
#include "game/fw/tools/system/DeviceCases.hpp"
#include "support/RecordingCloudService.hpp"
#include "support/FakeNetworkInfo.hpp"
#include "support/GameState.hpp"
#include "support/models/CloudGateway.hpp"
#include "support/RecordingHostPage.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using platform::Value;
using testing_support::DeviceCase;
using testing_support::RecordingCloudService;
using testing_support::RecordingHostPage;

// The store model's side of a purchase, answered by the test.
class RecordingInApp : public ModelInApp {
public:
    // Completes nothing itself: it keeps the callbacks so that the test can look at the state
    // while the purchase is open and then choose how it ends. A second purchase replaces the
    // callbacks of the first, but its product id is added to the list.
    void makePurchase(const std::shared_ptr<VOPack>& pack, PurchaseCallback onComplete, Callback onError,
                      Callback onCancel) override
    {
        bought.push_back(pack->productId());
        // Only the presence of the error callback is kept, since the test expects the command to
        // pass none.
        hadErrorCallback = static_cast<bool>(onError);
        purchased = std::move(onComplete);
        cancelled = std::move(onCancel);
    }
    std::vector<std::string> bought;
    bool hadErrorCallback = false;
    PurchaseCallback purchased;
    Callback cancelled;
};

// Wires the real commands and the real cloud save to recorded partners. The models are shared with
// the injector, so a test reads from its own members what the commands changed.
class PackCommandsTest : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        platform::web::PageBridge::reset();
        // The cloud save's collaborators, over a database that keeps nothing.
        injector->mapValue<ISQLStorage>(std::make_shared<SQLStorageFake>());
        // The models are mapped first, then the ones this fixture holds itself, so that commands
        // are given the instances the tests look at.
        testing_support::GameState::mapModels(*injector);
        users->create();
        injector->mapValue<ModelUser>(users);
        injector->mapValue<ModelInApp>(inApp);
        testing_support::mapCloudGateway(*injector, cloud);
        injector->mapSingleton<ModelCloudSave>();
        commands->mapEvent<CmdBuyPack, EventPack>(EventPack::CMD_BUY);
        commands->mapEvent<CmdGetEuroPrice, EventPack>(EventPack::CMD_GET_EURO_PRICE);
        // The price request is both mapped to its command and heard, so a test can see that it was
        // sent as well as what it led to.
        hear({EventPack::CMD_GET_EURO_PRICE, EventApplication::CMD_SAVE});
    }
    void TearDown() override
    {
        // The purchase's callbacks hold its command, which holds this store.
        inApp->purchased = nullptr;
        // Both callbacks have to be cleared, because either one alone would keep the command, and
        // through it this store, alive in a cycle of shared pointers.
        inApp->cancelled = nullptr;
        cloud->dropOpenCalls();
        platform::web::PageBridge::reset();
        platform::device::NativeExtensions::reset();
        ApplicationFixture::TearDown();
    }

    // May be called several times in one test to change from one kind of phone to another. The
    // system properties are reset after the new facts are set, so nothing derived from the
    // previous device carries over.
    void usePhone(DeviceCase kind)
    {
        platform::device::Device::setFacts(testing_support::deviceFacts(kind));
        SystemProperties::reset();
        testing_support::FakeNetworkInfo::install();
    }

    // The default analytics id, 60001, is the event id the revenue test expects at the tracker;
    // passing 0 gives a pack that must not be reported.
    static std::shared_ptr<VOPack> pack(double price, const std::string& currency, double insightId = 60001,
                                        const std::string& adjust = "")
    {
        auto pack = std::make_shared<VOPack>();
        pack->setProductId("notes.small");
        pack->setHard(50);
        pack->setPrice(price);
        pack->setCurrency(currency);
        pack->setInsightId(insightId);
        pack->setAdjustIOToken(adjust);
        return pack;
    }

    // The command runs inside the dispatch, so a test can check its effects on the very next line.
    void buy(const std::shared_ptr<VOPack>& bought)
    {
        EventPack request(EventPack::CMD_BUY, nullptr, bought);
        bus->dispatchEvent(request);
    }
    // Asks for the revenue report alone, without a purchase before it.
    void report(const std::shared_ptr<VOPack>& bought)
    {
        EventPack request(EventPack::CMD_GET_EURO_PRICE, nullptr, bought);
        bus->dispatchEvent(request);
    }

    std::shared_ptr<ModelUser> users = std::make_shared<ModelUser>();
    std::shared_ptr<RecordingCloudService> cloud = std::make_shared<RecordingCloudService>();
    std::shared_ptr<RecordingInApp> inApp = std::make_shared<RecordingInApp>();
};

TEST_F(PackCommandsTest, APhonePurchaseGoesThroughTheStoreWithTouchLockedUntilItEnds)
{
    usePhone(DeviceCase::Android);
    for (const char* end : {"verified", "refused", "cancelled"}) {
        SCOPED_TRACE(end);
        heard.clear();
        // Read anew in each pass, so that a credit made by one ending cannot hide behind another.
        const int hardBefore = users->user()->hardMoney();
        buy(pack(1.99, "EUR"));
        // The store has not answered yet, so touch must still be locked here; each of the three
        // endings has to release it.
        EXPECT_FALSE(touchable());
        ASSERT_EQ(inApp->bought.back(), "notes.small");
        EXPECT_FALSE(inApp->hadErrorCallback) << "failures show the store's dialogs";
        // A cancel has its own callback without an argument, while the other two endings share one
        // that takes true for verified and false for refused. The text is wrapped in a string
        // because comparing two char pointers would compare addresses.
        if (std::string(end) == "cancelled")
            inApp->cancelled();
        else
            inApp->purchased(std::string(end) == "verified");
        EXPECT_TRUE(touchable());
        // The store model credits a verified pack itself, before its consumption.
        EXPECT_EQ(users->user()->hardMoney(), hardBefore);
        // On a phone none of the endings makes the command ask for the euro price or for a save.
        EXPECT_TRUE(heard.empty());
    }
}

TEST_F(PackCommandsTest, AWebPaymentReportsThenPullsAfterTwoSecondsAndGivesTouchBackAfterTwoAndAHalf)
{
    platform::device::Device::setWebBuild(Value::object());
    ConfigApplication::PLATFORM_WEB = true;
    Consts::ID = "page-7";
    auto page = RecordingHostPage::install(ExternalList::OPEN_FB_PAYMENT_CALLBACK);
    // This reply is set before the purchase, so the status check is answered without the test and
    // the sync can go on to its pull within one advance.
    cloud->replies["checkSaveStatus"] = "SYNC";
    buy(pack(2, "USD"));
    ASSERT_EQ(page->calls.size(), 1u);
    EXPECT_EQ(page->calls[0].name, ExternalList::OPEN_FB_PAYMENT);
    // The page receives the product id and an object naming the page id and the function to call
    // back, which is the same name the test calls below.
    EXPECT_EQ(page->calls[0].arguments,
              (std::vector<Value>{"notes.small", "",
                                  Value::object({{"id", "page-7"}, {"function", "openFBPaymentCallback"}})}));
    EXPECT_FALSE(touchable());

    auto answered = platform::web::PageBridge::call(ExternalList::OPEN_FB_PAYMENT_CALLBACK,
                                                    {Value::object({{"status", "completed"}})});
    ASSERT_TRUE(answered.ok()) << answered.error();
    // The revenue report is asked for as soon as the page answers, before any time has passed; the
    // pull is what waits.
    EXPECT_EQ(heard, (std::vector<std::string>{EventPack::CMD_GET_EURO_PRICE}));
    // A pack in dollars can make the report ask the same service for an exchange rate. Those calls
    // are taken out of a copy of the list, leaving just the save traffic to compare.
    auto saveCalls = [this] {
        std::vector<std::string> names = cloud->methods();
        std::erase(names, "getExchangeRate");
        return names;
    };
    // The steps bracket both delays: 1.9 s is before the pull at 2 s, 2.1 s is after it with touch
    // still locked, and 2.6 s is past the release at 2.5 s.
    runtime.advance(1.9);
    EXPECT_TRUE(saveCalls().empty());
    runtime.advance(0.2);
    // No login chain has synced in this run, and the service may hold no save to pull yet: the
    // sync comes first, then the pull.
    EXPECT_EQ(saveCalls(), (std::vector<std::string>{"checkSaveStatus", "pullData"}));
    EXPECT_TRUE(injector->getInstance<ModelCloudSave>()->initialized());
    EXPECT_FALSE(touchable());
    runtime.advance(0.5);
    EXPECT_TRUE(touchable());
    EXPECT_EQ(users->user()->paiements(), 0) << "the server credits a web payment";
}

TEST_F(PackCommandsTest, AWebPaymentNotCompletedOrWithoutAPageGivesTouchBackAtOnce)
{
    platform::device::Device::setWebBuild(Value::object());
    ConfigApplication::PLATFORM_WEB = true;
    // No value, an object without a status and a status other than completed must all count as not
    // paid.
    for (const Value& result : {Value(), Value::object(), Value::object({{"status", "canceled"}})}) {
        RecordingHostPage::install(ExternalList::OPEN_FB_PAYMENT_CALLBACK);
        buy(pack(2, "USD"));
        EXPECT_FALSE(touchable());
        ASSERT_TRUE(platform::web::PageBridge::call(ExternalList::OPEN_FB_PAYMENT_CALLBACK, {result}).ok());
        EXPECT_TRUE(touchable());
    }
    // Three seconds is beyond both delays of a completed payment, so a pull that had been
    // scheduled by mistake would show up here.
    runtime.advance(3);
    EXPECT_EQ(cloud->count("pullData"), 0u);
    EXPECT_TRUE(heard.empty());

    // The desktop without the page: nothing to call.
    platform::device::Device::reset();
    ConfigApplication::PLATFORM_WEB = false;
    buy(pack(2, "USD"));
    EXPECT_TRUE(touchable());
}

// The worked figures: euros on Android need no rate; another currency is divided by its rate;
// on iOS the price is first multiplied by the store's rate.
TEST_F(PackCommandsTest, TheRevenueIsReportedInEurosWithTheRatesItNeeds)
{
    // The answers are listed in the order the command asks for them, the exchange rate before the
    // store's rate.
    struct Case {
        const char* name;
        DeviceCase device;
        const char* currency;
        std::vector<std::pair<const char*, Value>> answers;
        double amount;
        double amountEuro;
    };
    // For dollars on iOS, 2.5 times the store rate 0.8 gives an amount of 2.0, and dividing that
    // by the exchange rate 1.25 gives 1.6 euros. Euros on iOS need the store rate only, so both
    // amounts are 1.99 times 0.9.
    const std::vector<Case> cases = {
        {"euros on Android", DeviceCase::Android, "EUR", {}, 1.99, 1.99},
        {"dollars on Android", DeviceCase::Android, "USD", {{"getExchangeRate", 1.25}}, 2.5, 2.0},
        {"euros on iOS", DeviceCase::IPhone, "EUR", {{"getAppleRates", Value::object({{"apple_rate", 0.9}})}},
         1.99 * 0.9, 1.99 * 0.9},
        {"dollars on iOS", DeviceCase::IPhone, "USD",
         {{"getExchangeRate", 1.25}, {"getAppleRates", Value::object({{"apple_rate", 0.8}})}}, 2.0, 1.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        usePhone(c.device);
        tracker->events.clear();
        cloud->calls.clear();
        report(pack(std::string(c.currency) == "EUR" ? 1.99 : 2.5, c.currency));
        for (const auto& [method, answer] : c.answers)
            ASSERT_TRUE(cloud->answer(method, answer)) << method;
        // An equal count shows that no needless rate was requested; for euros on Android it must
        // be zero.
        EXPECT_EQ(cloud->calls.size(), c.answers.size());
        ASSERT_EQ(tracker->events.size(), 1u);
        EXPECT_EQ(tracker->events[0].eid, 60001);
        const Value& payload = tracker->events[0].payload;
        // Compared with a tolerance because products such as 1.99 times 0.9 have no exact binary
        // form.
        EXPECT_NEAR(payload["amount"].toNumber(), c.amount, 1e-9);
        EXPECT_NEAR(payload["amount_euro"].toNumber(), c.amountEuro, 1e-9);
        EXPECT_EQ(payload["currency"].toText(), c.currency);
    }

    // No analytics id, no event.
    usePhone(DeviceCase::Android);
    tracker->events.clear();
    report(pack(1.99, "EUR", 0));
    EXPECT_TRUE(tracker->events.empty());
}

TEST_F(PackCommandsTest, ARateIsAskedThreeTimesThenNothingIsReported)
{
    usePhone(DeviceCase::IPhone);
    report(pack(2.5, "USD"));
    // Each failure needs an open request to fail, so the next try must already have been sent when
    // the previous one fails. The count of 3 afterwards shows that there is no fourth.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(cloud->fail("getExchangeRate"));
    EXPECT_EQ(cloud->count("getExchangeRate"), 3u);
    EXPECT_TRUE(tracker->events.empty());

    // The store rate has its own three tries once the exchange rate came; an answer without
    // the rate, or a rate of nothing, reports nothing.
    cloud->calls.clear();
    report(pack(2.5, "USD"));
    ASSERT_TRUE(cloud->answer("getExchangeRate", 1.25));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(cloud->fail("getAppleRates"));
    EXPECT_EQ(cloud->count("getAppleRates"), 3u);
    // A pack in euros skips the exchange rate on iOS, so the store's rate is the first thing
    // asked.
    report(pack(2.5, "EUR"));
    ASSERT_TRUE(cloud->answer("getAppleRates", Value::object({{"other", 1}})));
    // Back on Android the exchange rate is the only one needed, and an answer of 0 would otherwise
    // become a divisor.
    usePhone(DeviceCase::Android);
    report(pack(2.5, "USD"));
    ASSERT_TRUE(cloud->answer("getExchangeRate", 0));
    // The tracker was not cleared in between, so this covers every report made in the test.
    EXPECT_TRUE(tracker->events.empty());
}

} // namespace
} // namespace bramble::test
