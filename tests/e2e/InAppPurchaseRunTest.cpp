// A phone's purchases of currency packs against the real bramble-cloud: the store model, the
// cloud gateway on the game's client and the save, with the scripted store and the phone's
// native dialogs. Each run of the game is a fresh set of models over one database file.

#include "e2e/CloudServiceProcess.hpp"

#include "config/ConfigApplication.hpp"
#include "config/ConfigCloud.hpp"
#include "controllers/commands/application/CmdSave.hpp"
#include "controllers/events/EventApplication.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/net/services/AMFCloudService.hpp"
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "managers/dialogs/Dialog.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelCloudSave.hpp"
#include "models/ModelDownload.hpp"
#include "models/ModelFTU.hpp"
#include "models/ModelInApp.hpp"
#include "models/ModelMarketing.hpp"
#include "models/ModelPacks.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelTransactions.hpp"
#include "models/ModelUser.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Logger.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/device/NetworkInfoExtension.hpp"
#include "platform/mvc/CommandMap.hpp"
#include "platform/mvc/Injector.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Settings.hpp"

#include "game/fw/tools/system/DeviceCases.hpp"
#include "game/managers/dialogs/FakeNativeDialog.hpp"
#include "support/FakeNetworkInfo.hpp"
#include "support/LoopbackServer.hpp"
#include "support/models/PhoneStoreModels.hpp"
#include "support/ManualRuntime.hpp"
#include "support/ScriptedStore.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using namespace bramble;
using bramble::test::ScriptedStore;
using e2e::CloudServiceProcess;
using platform::Value;

const std::string kBills = "com.quorvel.bramblesprint.pack_bills_1"; // 20 hard currency

// A start of the game's models on the phone, its client on the service's port.
struct PhoneRun {
    PhoneRun(int port, const std::string& deviceId)
    {
        platform::storage::Settings::overrideForTest("cloud.host.prod", "http://127.0.0.1:" + std::to_string(port));
        ConfigCloud::reset();
        client = std::make_shared<AMFCloudService>(AMFCloudService::Options{e2e::kTestCloudSigning, 3});
        models = std::make_unique<testing_support::PhoneStoreModels>(client, deviceId);
    }

    std::shared_ptr<AMFCloudService> client;
    std::unique_ptr<testing_support::PhoneStoreModels> models;
};

class InAppPurchaseRunTest : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        _oldStorage = platform::storage::Folders::storageDir();
        platform::storage::Folders::setStorageDir(_storageDir.path());
        platform::storage::Settings::overrideForTest(SQLStorage::KEY_SETTING, "k3yTextForTests!");
        platform::storage::Settings::overrideForTest("cloud.gateway.sharedPath", "/shared/amf/amf/appid/");
        ConfigApplication::reset();
        ConfigApplication::ENVIRONMENT = "prod";
        Consts::BASE_URL.clear();
        platform::device::Device::setFacts(testing_support::deviceFacts(testing_support::DeviceCase::Android));
        SystemProperties::reset();
        testing_support::FakeNetworkInfo::install();
        store = ScriptedStore::install();
        dialogs = dialog_test::FakeNativeDialog::install();
        ASSERT_FALSE(platform::storage::Settings::getString("inapp.testStoreKey").empty())
            << "the scripted store signs with the shipped setting";
    }
    void TearDown() override
    {
        game.reset();
        dialog_test::FakeNativeDialog::uninstall();
        platform::device::NativeExtensions::reset();
        platform::device::Device::reset();
        SystemProperties::reset();
        ConfigApplication::reset();
        ConfigCloud::reset();
        platform::storage::Settings::clearTestOverrides();
        platform::storage::Folders::setStorageDir(_oldStorage);
        Log::reset();
    }

    std::unique_ptr<CloudServiceProcess> startService()
    {
        auto service = std::make_unique<CloudServiceProcess>(
            std::vector<std::string>{"--data", (_serviceData.path() / "data").string()});
        EXPECT_GT(service->port(), 0);
        return service;
    }

    // A start of the game: its models, a signed-in session and a started store.
    void start(int port)
    {
        game.reset();
        store->setListener(nullptr);
        game = std::make_unique<PhoneRun>(port, "e2e-phone-1");
        bool authenticated = false;
        game->models->cloud->authenticate([&] { authenticated = true; }, [&] { authenticated = true; });
        ASSERT_TRUE(pump([&] { return authenticated; }));
        ASSERT_FALSE(game->models->cloud->isSessionExpired()) << "no session with the service at " << ConfigCloud::URL();
        bool started = false;
        game->models->inApp->init([&] { started = true; });
        store->started();
        ASSERT_TRUE(started);
    }

    bool pump(const std::function<bool()>& done)
    {
        return testing_support::driveUntil(runtime, [&] {
            if (game && game->client)
                game->client->waitForActivity(5);
            return done();
        });
    }

    int hard() { return game->models->users->user()->hardMoney(); }
    std::size_t pendingRows()
    {
        auto rows = game->models->storage->request("SELECT id FROM transactions");
        return rows ? rows->size() : 0;
    }

    // A purchase up to the end of its receipt check; `answer` plays the store's answer.
    std::optional<bool> purchase(const std::function<void()>& answer = {})
    {
        std::optional<bool> ended;
        auto pack = game->models->injector->getInstance<ModelPacks>()->getPackByProductId(kBills, true);
        EXPECT_NE(pack, nullptr) << "the service's configuration sells the pack";
        if (!pack)
            return std::nullopt;
        game->models->inApp->makePurchase(pack, [&](bool verified) { ended = verified; }, nullptr, [&] { ended = false; });
        if (answer)
            answer();
        else
            store->purchased(kBills);
        const std::size_t consumptions = store->consumptions.size();
        pump([&] { return ended.has_value() || store->consumptions.size() > consumptions; });
        if (store->consumptions.size() > consumptions && !ended)
            store->consumed();
        return ended;
    }

    // A purchase whose check never got an answer: the service stops under it.
    void leavePending(std::unique_ptr<CloudServiceProcess>& service)
    {
        EXPECT_EQ(purchase([&] {
                      service->stop();
                      store->purchased(kBills);
                  }),
                  std::optional<bool>(false));
        EXPECT_TRUE(store->consumptions.empty());
        ASSERT_EQ(pendingRows(), 1u);
    }

    // The pending check of a start, with the store consuming what it is asked to.
    void checkPending()
    {
        bool done = false;
        game->models->inApp->verifyPendingTransactions([&] { done = true; });
        ASSERT_TRUE(pump([&] { return done || !store->consumptions.empty(); }));
        ASSERT_EQ(store->consumptions.size(), 1u);
        store->consumed();
        EXPECT_TRUE(done);
    }

    // A new start holds that hard currency and its pending check finds nothing to consume.
    void expectNothingPendingAtTheNextStart(CloudServiceProcess& service, int expectedHard)
    {
        const std::size_t consumptions = store->consumptions.size();
        start(service.port());
        EXPECT_EQ(hard(), expectedHard);
        bool done = false;
        game->models->inApp->verifyPendingTransactions([&] { done = true; });
        EXPECT_TRUE(done);
        EXPECT_EQ(store->consumptions.size(), consumptions);
    }

    testing_support::TempDir _storageDir;
    testing_support::TempDir _serviceData;
    std::filesystem::path _oldStorage;
    std::shared_ptr<ScriptedStore> store;
    std::shared_ptr<dialog_test::FakeNativeDialog> dialogs;
    std::unique_ptr<PhoneRun> game;
};

TEST_F(InAppPurchaseRunTest, AVerifiedPurchaseIsCreditedOnceAndConsumed)
{
    auto service = startService();
    start(service->port());
    const int before = hard();
    EXPECT_EQ(purchase(), std::optional<bool>(true));
    EXPECT_EQ(hard(), before + 20);
    EXPECT_EQ(store->consumptions.size(), 1u);
    EXPECT_EQ(pendingRows(), 0u);

    // The next start reads the credit back and has nothing pending.
    expectNothingPendingAtTheNextStart(*service, before + 20);
}

// The service goes away while the purchase waits for its check: the purchase is kept, neither
// consumed nor credited, and the next start with the service back credits it once.
TEST_F(InAppPurchaseRunTest, ACheckWithoutAnAnswerIsKeptAndCreditedOnceAtTheNextStart)
{
    auto service = startService();
    start(service->port());
    const int before = hard();
    leavePending(service);
    EXPECT_EQ(hard(), before);

    service = startService();
    start(service->port());
    EXPECT_EQ(hard(), before);
    checkPending();
    EXPECT_EQ(hard(), before + 20);
    EXPECT_EQ(pendingRows(), 0u);

    // Once: another start finds nothing left.
    expectNothingPendingAtTheNextStart(*service, before + 20);
}

// The service took the receipt but its answer never reached the store model (here the test's
// own call on the game's session takes it first): the check at the next start hears "already
// used by this account" and credits the purchase once, instead of consuming it for nothing.
TEST_F(InAppPurchaseRunTest, AReceiptTakenWhoseAnswerWasLostIsCreditedOnceAtTheNextStart)
{
    auto service = startService();
    start(service->port());
    const int before = hard();
    leavePending(service);

    service = startService();
    start(service->port());
    auto pending = game->models->injector->getInstance<ModelTransactions>()->getClonedTransaction();
    ASSERT_EQ(pending.size(), 1u);
    std::optional<bool> taken;
    game->client->verifyInapp(
        "Android", pending.front()->receipt(), pending.front()->signature(),
        [&](const Value&) { taken = true; }, [&](const Value&) { taken = false; });
    ASSERT_TRUE(pump([&] { return taken.has_value(); }));
    ASSERT_EQ(taken, std::optional<bool>(true));

    checkPending();
    EXPECT_EQ(hard(), before + 20);
    EXPECT_EQ(pendingRows(), 0u);
}

// A receipt the service refuses, and one it took before, are consumed without credit.
TEST_F(InAppPurchaseRunTest, ARefusedReceiptIsConsumedAndCreditsNothing)
{
    auto service = startService();
    start(service->port());
    const int before = hard();
    Value altered = ScriptedStore::purchaseRecord("GPA.9999-1", kBills, "token-altered", 1'700'000'000'000);
    altered.set("signature", std::string(64, '0'));
    EXPECT_EQ(purchase([&] { store->notify(ScriptedStore::Notice::PurchaseSucceeded, platform::toJson(altered)); }),
              std::optional<bool>(false));
    EXPECT_EQ(store->consumptions.size(), 1u);
    EXPECT_EQ(hard(), before);
    EXPECT_EQ(pendingRows(), 0u);
}

TEST_F(InAppPurchaseRunTest, AReplayedReceiptIsRefused)
{
    auto service = startService();
    start(service->port());
    const int before = hard();
    std::string first;
    EXPECT_EQ(purchase([&] { first = store->purchased(kBills); }), std::optional<bool>(true));
    // The same receipt again, under another order id so the table takes it.
    Value replay = platform::parseJson(first).value();
    replay.set("transactionId", "GPA.replay");
    replay.set("purchaseToken", "token-replay");
    EXPECT_EQ(purchase([&] { store->notify(ScriptedStore::Notice::PurchaseSucceeded, platform::toJson(replay)); }),
              std::optional<bool>(false));
    EXPECT_EQ(hard(), before + 20);
    EXPECT_EQ(pendingRows(), 0u);
}

} // namespace
