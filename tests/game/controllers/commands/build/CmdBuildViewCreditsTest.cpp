/*
 * Follows the credits shop from the build request to its show through a scripted cloud and store,
 * and checks the order of the steps, the packs offered and the state of touch. On a phone the
 * cloud authenticates, pending purchases are tried, prices are asked for and the shop opens; on
 * the web and the desktop it opens straight after the authentication. Cloud, store and event
 * listeners write to one list, so the whole path reads as a sequence of lines. Being offline ends
 * a step in a warning whose callbacks the test calls as the player's buttons would.
 */
#include "controllers/commands/build/CmdBuildViewCredits.hpp"

#include "config/ConfigApplication.hpp"
#include "config/ConfigCloud.hpp"
#include "controllers/commands/build/datas/DataBuilderCredits.hpp"
#include "controllers/commands/build/datas/DataBuilderWarning.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelInApp.hpp"
#include "models/ModelPacks.hpp"
#include "models/vos/VOProductInfo.hpp"
#include "platform/core/Value.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/NativeExtensions.hpp"

#include "game/controllers/commands/build/BuildViewFixture.hpp"
#include "game/fw/tools/system/DeviceCases.hpp"
#include "support/FakeNetworkInfo.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using platform::Value;
using testing_support::DeviceCase;
using testing_support::FakeNetworkInfo;
using Lines = std::vector<std::string>;

// The cloud's authentication as the test answers it: at once, or held until the test plays the
// player's Cancel of its prompt.
class ScriptedCloud : public ModelCloud {
public:
    // Answers within the call unless told to cancel; then it only stores the callback, which
    // leaves the build waiting with touch locked. The check on onError makes each use confirm that
    // the command passed no error handler.
    void authenticate(Callback onComplete, Callback onError, Callback onCancel) override
    {
        log->push_back("authenticate");
        EXPECT_FALSE(onError) << "the shop lets the cloud prompt";
        if (cancels)
            cancel = std::move(onCancel);
        else if (onComplete)
            onComplete();
    }
    Lines* log = nullptr;
    bool cancels = false;
    Callback cancel;
};

// A phone's store that answers the price query from a list, or is cancelled at its prompt.
class ScriptedStore : public ModelInApp {
public:
    // Logs how many ids were asked for, then answers within the call. A cancelled query sets no
    // prices and never completes, so the build can only go on through onCancel.
    void getProductsInfo(const std::vector<std::string>& productsIds, Callback onComplete, Callback,
                         Callback onCancel) override
    {
        log->push_back("prices " + std::to_string(productsIds.size()));
        if (cancels) {
            if (onCancel)
                onCancel();
            return;
        }
        // The prices go into the model before onComplete runs, so they are there when the command
        // continues from the callback.
        setProductsInfos(answer);
        if (onComplete)
            onComplete();
    }
    void verifyPendingTransactions(Callback onDone) override
    {
        log->push_back("pending");
        if (onDone)
            onDone();
    }
    Lines* log = nullptr;
    bool cancels = false;
    ProductInfos answer;
};

std::shared_ptr<VOProductInfo> price(const std::string& productId, double euros)
{
    auto info = std::make_shared<VOProductInfo>();
    info->setProductId(productId);
    info->setPriceMicros(euros * 1000000);
    info->setPriceString(std::to_string(euros).substr(0, 4) + " EUR");
    info->setCurrency("EUR");
    return info;
}

class CmdBuildViewCreditsTest : public BuildViewFixture<CmdBuildViewCredits, DataBuilderCredits> {
protected:
    CmdBuildViewCreditsTest() : BuildViewFixture(EventUI::CMD_BUILD_CREDITS, "popupCredits") {}

    void SetUp() override
    {
        BuildViewFixture::SetUp();
        // Cloud and store share the list that also receives the events, which is what makes their
        // relative order visible.
        cloud->log = &heard;
        store->log = &heard;
        // The scripted models are mapped under their base types, the ones the command asks for, so
        // it runs unchanged against them.
        state->injector->mapValue<ModelCloud>(cloud);
        state->injector->mapValue<ModelInApp>(store);
        state->injector->mapValue<ModelPacks>(packs);
        // No warning pop-up is built here. The listener notes the request and keeps its record, so
        // a test can read the texts and call the buttons' callbacks itself.
        state->bus->addEventListener(EventUI::CMD_BUILD_WARNING, [this](platform::Event& event) {
            auto& ui = static_cast<EventUI&>(event);
            heard.push_back(ui.type() + " " + ui.layer());
            warning = std::dynamic_pointer_cast<DataBuilderWarning>(ui.dataBuilder());
        });
        // Three packs of the server: one not on offer, the last listed first in the shop.
        packs->setPacks(Value(std::string(R"([
            {"id":"p1","skin_id":"pack_coins_1","product_id":"shop.coins1","soft":2000,"order":2,"active":1},
            {"id":"p2","skin_id":"pack_coins_2","product_id":"shop.coins2","soft":6000,"order":3,"active":0},
            {"id":"p3","skin_id":"pack_bills_1","product_id":"shop.bills1","hard":20,"order":1,"active":1}])")));
        // Starts each test as a desktop; the tests about the store switch to a phone themselves.
        useDevice(DeviceCase::Linux);
    }
    void TearDown() override
    {
        // A held Cancel holds its command, which holds this cloud.
        cloud->cancel = nullptr;
        // Device, native extensions and configuration belong to the whole process, so what a test
        // changed there has to be undone before the next one starts.
        platform::device::NativeExtensions::reset();
        platform::device::Device::reset();
        SystemProperties::reset();
        ConfigCloud::reset();
        ConfigApplication::PLATFORM_WEB = false;
        BuildViewFixture::TearDown();
    }

    void useDevice(DeviceCase kind) { testing_support::useDevice(kind, network); }

    void request(const char* transition = "RightToLeft")
    {
        EventUI build(EventUI::CMD_BUILD_CREDITS, nullptr, ViewClass("ViewCredits"), nullptr, "popup", transition);
        state->bus->dispatchEvent(build);
    }

    // Lists the packs of the last record shown, in shop order. Before any show there is no record
    // and the list is empty.
    Lines shownSkins() const
    {
        Lines skins;
        if (data)
            for (const auto& pack : data->packs)
                skins.push_back(pack->skinId());
        return skins;
    }

    std::shared_ptr<ScriptedCloud> cloud = std::make_shared<ScriptedCloud>();
    std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>();
    std::shared_ptr<ModelPacks> packs = std::make_shared<ModelPacks>();
    std::shared_ptr<FakeNetworkInfo> network = std::make_shared<FakeNetworkInfo>();
    std::shared_ptr<DataBuilderWarning> warning;
};

// The web and desktop builds never ask the store: the active packs in the server's order.
TEST_F(CmdBuildViewCreditsTest, OnTheWebAndTheDesktopTheShopOpensAfterTheAuthenticationAlone)
{
    for (bool web : {false, true}) {
        SCOPED_TRACE(web ? "web" : "desktop");
        heard.clear();
        ConfigApplication::PLATFORM_WEB = web;
        request("SHOW");
        // The last word is the transition of the request, handed on to the show without change.
        EXPECT_EQ(heard, (Lines{"authenticate", "UIEvent.SHOW ViewCredits popup SHOW"}));
        // The inactive pack is left out and the others keep the server's order, so pack_coins_1
        // with order 2 stands before pack_bills_1 with order 1.
        EXPECT_EQ(shownSkins(), (Lines{"pack_coins_1", "pack_bills_1"}));
        EXPECT_FALSE(_stage->touchable());
        advance(1.1);
        EXPECT_TRUE(_stage->touchable()) << "touch is back a second after the show";
    }
    EXPECT_NE(data->packs[0], packs->packs()[0]) << "copies, not the model's own";
}

// A phone tries its pending purchases, then shows only the packs the store priced, by order.
TEST_F(CmdBuildViewCreditsTest, OnAPhoneThePendingPurchasesComeFirstThenOnlyThePricedPacksShowInOrder)
{
    useDevice(DeviceCase::Android);
    // One price matches no pack and one pack, shop.coins2, gets no price, so only two packs can be
    // shown. The answer also lists the coins first, which shows that the order comes from the
    // packs.
    store->answer = {price("shop.coins1", 1.99), price("shop.bills1", 0.99), price("unknown", 5)};
    request();
    EXPECT_EQ(heard, (Lines{"authenticate", "pending", "prices 3", "UIEvent.SHOW ViewCredits popup RightToLeft"}));
    EXPECT_EQ(shownSkins(), (Lines{"pack_bills_1", "pack_coins_1"}));
    // Index 1 is the coins pack after sorting; its text is the one the store gave.
    EXPECT_EQ(data->packs[1]->priceString(), "1.99 EUR");

    heard.clear();
    store->answer.clear();
    request();
    // The first query asked for three ids, as many as the server has packs; after an answer that
    // priced two of them, this one asks for two.
    EXPECT_EQ(heard, (Lines{"authenticate", "pending", "prices 2", "UIEvent.SHOW ViewCredits popup RightToLeft"}));
    EXPECT_TRUE(shownSkins().empty()) << "a store answer without prices opens an empty shop";
}

// Offline, the warning's Retry runs the step again and closing it gives touch back with no shop.
TEST_F(CmdBuildViewCreditsTest, TheOfflineWarningRetriesItsStepOrGivesTouchBack)
{
    useDevice(DeviceCase::Android);
    network->connected = false;
    request();
    // No "authenticate" line: the connection is checked before the cloud is asked at all.
    EXPECT_EQ(heard, Lines{"UIEvent.CMD_BUILD_WARNING popupHigh"});
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->title, "NATIVE_POPUP_TITLE_WARNING");
    EXPECT_EQ(warning->message, "NATIVE_POPUP_NEEDINTERNET_CREDITS");
    EXPECT_EQ(warning->button1, "NATIVE_POPUP_BUTTON_RETRY");
    EXPECT_EQ(warning->button2, "NATIVE_POPUP_BUTTON_CANCEL");
    // The first callback is Retry. With the network still away the same step fails in the same way
    // and asks for a second warning.
    warning->callback1();
    EXPECT_EQ(heard.size(), 2u) << "still offline: the warning again";
    // Holds on to the record while its callback runs, since the fixture's own pointer is cleared
    // first.
    auto closed = warning;
    warning.reset();
    closed->callback2();
    EXPECT_TRUE(_stage->touchable()) << "closing the warning gives touch back";
    EXPECT_EQ(heard.size(), 2u) << "and nothing else";

    // The network comes back between the authentication and the prices.
    heard.clear();
    network->connected = true;
    request();
    ASSERT_EQ(heard.back(), "UIEvent.SHOW ViewCredits popup RightToLeft");
}

// The network leaves while the cloud authenticates: Retry asks the store, not the cloud again.
TEST_F(CmdBuildViewCreditsTest, TheOfflineWarningOfThePriceStepRetriesThePriceStep)
{
    // Drops the connection just before reporting success, so the first check passes and the one
    // before the prices fails.
    struct GoOffline : ScriptedCloud {
        void authenticate(Callback onComplete, Callback, Callback) override
        {
            log->push_back("authenticate");
            net->connected = false;
            onComplete();
        }
        // A plain pointer is enough, as the fixture owns the network and keeps it until after the
        // test body.
        FakeNetworkInfo* net = nullptr;
    };
    auto goOffline = std::make_shared<GoOffline>();
    goOffline->log = &heard;
    goOffline->net = network.get();
    // Replaces the cloud mapped in SetUp, so it has to be done before the request creates the
    // command.
    state->injector->mapValue<ModelCloud>(goOffline);
    useDevice(DeviceCase::Android);
    store->answer = {price("shop.coins1", 1.99)};
    request();
    // The warning comes before "pending", so the offline check stands in front of the purchases as
    // well as the price query.
    EXPECT_EQ(heard, (Lines{"authenticate", "UIEvent.CMD_BUILD_WARNING popupHigh"}));
    network->connected = true;
    ASSERT_NE(warning, nullptr);
    warning->callback1();
    // "authenticate" appears once in the whole list: Retry resumes at the pending purchases and
    // runs on to the show.
    EXPECT_EQ(heard, (Lines{"authenticate", "UIEvent.CMD_BUILD_WARNING popupHigh", "pending", "prices 3",
                            "UIEvent.SHOW ViewCredits popup RightToLeft"}));
    EXPECT_EQ(shownSkins(), Lines{"pack_coins_1"});
}

// A Cancel at the cloud's prompt, or at the store's, gives touch back and opens no shop.
TEST_F(CmdBuildViewCreditsTest, ACancelAtTheCloudsOrTheStoresPromptGivesTouchBack)
{
    useDevice(DeviceCase::Android);
    cloud->cancels = true;
    request();
    // While the prompt is open the stage stays locked; only the stored callback, called below,
    // frees it.
    EXPECT_FALSE(_stage->touchable());
    ASSERT_TRUE(cloud->cancel);
    cloud->cancel();
    EXPECT_TRUE(_stage->touchable());
    EXPECT_EQ(heard, Lines{"authenticate"});

    heard.clear();
    cloud->cancels = false;
    store->cancels = true;
    request();
    // The store cancels within the call, so the request has already ended when it returns: no show
    // was sent and touch is back without any frame passing.
    EXPECT_EQ(heard, (Lines{"authenticate", "pending", "prices 3"}));
    EXPECT_TRUE(_stage->touchable());
}

} // namespace
} // namespace bramble::test
