/*
 * Drives in-app purchases on a phone step by step, from the store's start to the consumed
 * purchase. The tests give the store's, the cloud's and the dialog's answers by hand, so they can
 * stop the path between two steps. A purchase goes through a stored row marked 0, the receipt
 * check verifyInapp, the credit with its save and mark 1, and the consumption, after which the row
 * is deleted. Results are read from `heard`, which mixes bus events and callbacks in the order
 * they came, from the fakes' records, and by SQL from the database. Rows left over are taken up by
 * verifyPendingTransactions() in a later run.
 */
#include "models/ModelInApp.hpp"

#include "controllers/commands/application/CmdSave.hpp"
#include "controllers/events/EventPack.hpp"
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "managers/dialogs/Dialog.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelCloudSave.hpp"
#include "models/ModelDownload.hpp"
#include "models/ModelFTU.hpp"
#include "models/ModelMarketing.hpp"
#include "models/ModelPacks.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelTransactions.hpp"
#include "models/ModelUser.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/device/NetworkInfoExtension.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Settings.hpp"

#include "game/controllers/commands/application/ApplicationFixture.hpp"
#include "game/fw/tools/system/DeviceCases.hpp"
#include "game/models/WaitingLines.hpp"
#include "game/managers/dialogs/FakeNativeDialog.hpp"
#include "support/FakeNetworkInfo.hpp"
#include "support/RecordingCloudService.hpp"
#include "support/models/PhoneStoreModels.hpp"
#include "support/ScriptedStore.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using platform::Value;
using testing_support::DeviceCase;
using testing_support::RecordingCloudService;
using Lines = std::vector<std::string>;

// These texts stand in `heard` for the two events; the tests count them to see that one credit
// sends each of them once.
const std::string kSave = "EventApplication.CMD_SAVE";
const std::string kEuro = "EventPack.CMD_GET_EURO_PRICE";

// The phone's store model over the real database, the save command, a recording cloud client,
// the scripted store and the phone's native dialogs. `openRun()` stands for one run of the game
// over the database file: a new one reads what the last one left.
class ModelInAppTest : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        _oldStorage = platform::storage::Folders::storageDir();
        // The folder has to be set before openRun() builds the models over the database. The
        // former one is kept for TearDown(), because the setting is static and outlives this
        // fixture.
        platform::storage::Folders::setStorageDir(_dir.path());
        platform::storage::Settings::overrideForTest(SQLStorage::KEY_SETTING, "k3yTextForTests!");
        // Android sends the model down the phone's path. SystemProperties::reset() follows
        // setFacts() here and wherever a test changes the platform.
        platform::device::Device::setFacts(testing_support::deviceFacts(DeviceCase::Android));
        SystemProperties::reset();
        network = testing_support::FakeNetworkInfo::install();
        store = ScriptedStore::install();
        dialogs = dialog_test::FakeNativeDialog::install();
        // Comes last, so that the models are built with the device, network, store and dialogs
        // already in place.
        openRun();
    }

    void TearDown() override
    {
        // The run ends before the dialogs, settings and folder it works with are taken away.
        closeRun();
        dialog_test::FakeNativeDialog::uninstall();
        platform::device::NativeExtensions::reset();
        platform::storage::Settings::clearTestOverrides();
        platform::storage::Folders::setStorageDir(_oldStorage);
        ApplicationFixture::TearDown();
    }

    void openRun()
    {
        // Each run gets a new recorder, so its calls count from zero. The pending test relies on
        // this when it expects no verifyInapp after a reopening, although the run before sent
        // four.
        cloud = std::make_shared<RecordingCloudService>();
        run = std::make_unique<testing_support::PhoneStoreModels>(cloud, "phone-1");
        bus = run->bus;
        injector = run->injector;
        storage = run->storage;
        users = run->users;
        transactions = run->transactions;
        // Lines of the previous run go, so that counts made after a reopening cover the new run
        // alone.
        heard.clear();
        hear({EventUI::CMD_BUILD_WAITING, EventUI::HIDE, kSave, kEuro});
        // The packs are given afresh in each run. The tests reckon with these amounts: notes.small
        // adds 50 hard currency, coins.big 5000 soft.
        packs()->setPacks(Value(R"([{"id":"1","product_id":"notes.small","hard":50,"order":1,"active":1},
                                    {"id":"2","product_id":"coins.big","soft":5000,"order":2,"active":1}])"));
        model = run->inApp;
    }

    // The game stops: nothing of this run answers any more.
    void closeRun()
    {
        // The scripted store outlives the run, so its listener is cleared: a later answer must not
        // reach the old model. `store` is the fixture's own share, which keeps this call valid
        // after ScriptedStore::uninstall() too. The other shares are dropped before `run`, since
        // each would keep its object alive past the run's end.
        model.reset();
        store->setListener(nullptr);
        storage.reset();
        users.reset();
        transactions.reset();
        run.reset();
    }

    std::shared_ptr<ModelPacks> packs() { return injector->getInstance<ModelPacks>(); }
    std::shared_ptr<VOPack> pack(const std::string& productId) { return packs()->getPackByProductId(productId, true); }
    int hard() { return users->user()->hardMoney(); }
    int soft() { return users->user()->softMoney(); }

    // The store has started.
    void started()
    {
        // init() only asks the store to start; its callback waits for store->started(). Clearing
        // `heard` afterwards lets a test compare the whole list from its own first step.
        model->init([this] { heard.push_back("started"); });
        store->started();
        heard.clear();
    }

    // The purchase of that product, up to the store's answer.
    void buy(const std::string& productId)
    {
        // The null third argument means no error callback, so failures take the dialog path. On
        // return the receipt check is still waiting for the cloud, and the test decides how it
        // ends. A failed ASSERT here leaves this helper but not the calling test.
        model->makePurchase(
            pack(productId), [this](bool verified) { heard.push_back(verified ? "verified" : "not verified"); },
            nullptr, [this] { heard.push_back("cancelled"); });
        ASSERT_FALSE(store->purchases.empty());
        EXPECT_EQ(store->purchases.back(), productId);
        store->purchased(productId);
    }

    // The rows of the table as the disk holds them: "productId verified".
    Lines rows()
    {
        // Asks the database and not ModelTransactions, so a mark that is set only in memory does
        // not show. A request without a result reads as an empty list.
        Lines found;
        auto result = storage->request("SELECT productId, verified FROM transactions ORDER BY id");
        if (result)
            for (const auto& row : *result)
                found.push_back(row["productId"].toText() + " " + row["verified"].toText());
        return found;
    }
    // The player's hard currency as the disk holds it.
    int savedHard()
    {
        auto result = storage->request("SELECT hardMoney FROM users");
        // -1 means that no player row was found, which keeps that case apart from a saved balance
        // of 0.
        return result && !result->empty() ? static_cast<int>((*result)[0]["hardMoney"].toNumber()) : -1;
    }

    // Presses the latest dialog's button of that label.
    void press(const std::string& label)
    {
        ASSERT_FALSE(dialogs->alerts.empty());
        const auto& buttons = dialogs->alerts.back().buttons;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == label) {
                // The fake takes the button's place as text: the second button answers "1". The
                // return has to follow at once, because an answer may open another dialog and
                // `buttons` refers into the list of alerts.
                dialogs->answer(std::to_string(i));
                return;
            }
        FAIL() << "no button " << label;
    }
    std::string dialogMessage() const { return dialogs->alerts.empty() ? "" : dialogs->alerts.back().message; }

    // Declared first and therefore destroyed last of these members, so the folder is still there
    // while the others are released.
    testing_support::TempDir _dir;
    std::filesystem::path _oldStorage;
    std::shared_ptr<testing_support::FakeNetworkInfo> network;
    std::unique_ptr<testing_support::PhoneStoreModels> run;
    std::shared_ptr<ScriptedStore> store;
    std::shared_ptr<dialog_test::FakeNativeDialog> dialogs;
    std::shared_ptr<RecordingCloudService> cloud;
    std::shared_ptr<SQLStorage> storage;
    std::shared_ptr<ModelUser> users;
    std::shared_ptr<ModelTransactions> transactions;
    std::shared_ptr<ModelInApp> model;
};

TEST_F(ModelInAppTest, TheWebAndDesktopBuildsCompleteAtOnceWithoutTheStore)
{
    for (bool web : {false, true}) {
        SCOPED_TRACE(web);
        platform::device::Device::setFacts(testing_support::deviceFacts(DeviceCase::Linux));
        SystemProperties::reset();
        // The facts say Linux in both rounds; this flag alone makes the second one the web build.
        ConfigApplication::PLATFORM_WEB = web;
        heard.clear();
        model->init([this] { heard.push_back("started"); });
        // All three lines are there when init() returns, without an answer from a store: the
        // waiting panel is shown and hidden again before the callback.
        EXPECT_EQ(heard, (Lines{kShow, kHide, "started"}));
        EXPECT_EQ(store->starts, 0);
        EXPECT_EQ(store->listenersSet, 0);
        EXPECT_TRUE(model->isInitialized());
    }
}

TEST_F(ModelInAppTest, APhoneStartsItsStoreEachTimeAndSubscribesOnce)
{
    model->init([this] { heard.push_back("started"); });
    // Only the showing is heard so far: the panel stays up until the store answers.
    EXPECT_EQ(heard, (Lines{kShow}));
    EXPECT_EQ(store->starts, 1);
    EXPECT_FALSE(store->startedWithDebug);
    store->started();
    EXPECT_EQ(heard, (Lines{kShow, kHide, "started"}));

    model->init([this] { heard.push_back("again"); });
    store->started();
    // The second init() starts the store again but keeps the listener of the first, so starts goes
    // to 2 while listenersSet stays 1.
    EXPECT_EQ(store->starts, 2);
    EXPECT_EQ(store->listenersSet, 1);
    EXPECT_EQ(heard.back(), "again");
    EXPECT_FALSE(model->isUnavailable());
}

// Start-up waits for onComplete alone: a store that cannot start must still answer it, and a
// purchase then fails with its dialog instead of waiting for a store that never answers.
TEST_F(ModelInAppTest, AStoreThatCannotStartStillEndsTheStartAndPurchasesFail)
{
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> answer;
    };
    // The first two cases fail inside init() and need no answer. The third fails later, through a
    // dialog, and only Cancel ends it; Retry has its own test.
    const std::vector<Case> cases = {
        {"no store on this phone", [] { ScriptedStore::uninstall(); }, [] {}},
        {"a store without support", [this] { store->supported = false; }, [] {}},
        {"Cancel after a failed start", [] {},
         [this] {
             store->startFailed();
             EXPECT_EQ(dialogMessage(), "NATIVE_POPUP_CREDITS_FAIL");
             press("NATIVE_POPUP_BUTTON_CANCEL");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // closeRun() must come before the new store is installed, since it clears the listener on
        // the store that `store` still points to.
        closeRun();
        store = ScriptedStore::install();
        openRun();
        // Runs after openRun() and before init(): the models exist already, so it is init() that
        // meets the absent or unsupported store.
        c.prepare();
        int completions = 0;
        model->init([&] { ++completions; });
        c.answer();
        // Exactly one: none would leave start-up waiting, two would continue it twice.
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(model->isUnavailable());
        EXPECT_EQ(heard.back(), kHide);

        // The dialogs are not reinstalled between cases and their alerts add up, so the new one is
        // counted from here.
        const std::size_t before = dialogs->alerts.size();
        model->makePurchase(pack("notes.small"), [this](bool) { heard.push_back("purchased"); }, nullptr,
                            [this] { heard.push_back("cancelled"); });
        ASSERT_EQ(dialogs->alerts.size(), before + 1);
        EXPECT_EQ(dialogMessage(), "NATIVE_POPUP_PAYMENTS_FAIL");
        press("NATIVE_POPUP_BUTTON_CANCEL");
        EXPECT_EQ(heard.back(), "cancelled");
        // The purchase is turned away before it reaches the store.
        EXPECT_TRUE(store->purchases.empty());
    }
}

TEST_F(ModelInAppTest, RetryAfterAFailedStartStartsTheStoreAgain)
{
    int completions = 0;
    model->init([&] { ++completions; });
    store->startFailed();
    press("NATIVE_POPUP_BUTTON_RETRY");
    EXPECT_EQ(store->starts, 2);
    // Retry starts the store anew but does not end the first init(); its callback waits for the
    // second answer.
    EXPECT_EQ(completions, 0);
    store->started();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(model->isUnavailable());
}

TEST_F(ModelInAppTest, TheProductAnswerFillsThePricesOrLeavesThemEmpty)
{
    started();
    struct Case {
        const char* name;
        std::optional<std::string> answer;
        std::vector<std::string> ids;
    };
    // The cases run in this order on one model, and each answer replaces the prices of the one
    // before: "no data" follows a case that left coins.big and must end with an empty list. An
    // entry without an amount or a currency code still counts, a null member is skipped. The
    // amount is in millionths, so 1990000 stands for 1,99.
    const std::vector<Case> cases = {
        {"an array with a null member",
         R"([{"productId":"notes.small","price_amount_micros":1990000,"price":"1,99 €","price_currency_code":"EUR"},null,
             {"productId":"coins.big","price":"4,99 €"}])",
         {"notes.small", "coins.big"}},
        {"an object of entries", R"({"a":{"productId":"coins.big"}})", {"coins.big"}},
        {"no data", std::nullopt, {}},
        {"text that is not JSON", "{not json", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        model->getProductsInfo({"notes.small", "coins.big"}, [this] { heard.push_back("prices"); });
        EXPECT_EQ(store->productQueries.back(), (std::vector<std::string>{"notes.small", "coins.big"}));
        EXPECT_TRUE(store->subscriptionQueries.back().empty());
        store->products(c.answer);
        std::vector<std::string> ids;
        for (const auto& info : model->productsInfos())
            ids.push_back(info->productId());
        EXPECT_EQ(ids, c.ids);
        // The callback comes for unreadable answers too, so the caller goes on without prices.
        EXPECT_EQ(heard, (Lines{kShow, kHide, "prices"}));
    }
    EXPECT_EQ(model->productsInfos().empty(), true);

    // A failed query offers Retry with the same ids.
    model->getProductsInfo({"notes.small"}, [this] { heard.push_back("prices"); }, nullptr,
                           [this] { heard.push_back("cancelled"); });
    store->productsFailed();
    EXPECT_EQ(dialogMessage(), "NATIVE_POPUP_CREDITS_FAIL");
    press("NATIVE_POPUP_BUTTON_RETRY");
    // Retry repeats the ids of the failed query, one here, and not the two asked for in the loop
    // above.
    EXPECT_EQ(store->productQueries.back(), (std::vector<std::string>{"notes.small"}));
    store->productsFailed();
    press("NATIVE_POPUP_BUTTON_CANCEL");
    EXPECT_EQ(heard.back(), "cancelled");
}

// The credit is saved with the row's verified mark before the store consumes the purchase: a
// stop after it finds both on the disk, a stop before it neither.
TEST_F(ModelInAppTest, AnAcceptedPurchaseIsCreditedSavedMarkedThenConsumedOnce)
{
    started();
    const int hardBefore = hard();
    buy("notes.small");
    // The row is on the disk before the cloud has answered, so a stop during the check leaves
    // something to take up again.
    EXPECT_EQ(rows(), (Lines{"notes.small 0"}));
    const auto* call = cloud->last("verifyInapp");
    ASSERT_NE(call, nullptr);
    const auto& stored = transactions->transactions();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(call->args, (Value::Array{"android", stored[0]->receipt(), stored[0]->signature()}));
    EXPECT_EQ(stored[0]->transactionId(), "GPA.0000-1");

    // This one answer sets off the credit, the save, the mark and the request to consume; the
    // checks below all look at the moment after it.
    ASSERT_TRUE(cloud->answer("verifyInapp", Value::object({{"valid", true}})));
    EXPECT_EQ(hard(), hardBefore + 50);
    EXPECT_EQ(users->user()->paiements(), 1);
    // The balance and the mark are both read from the disk while the consumption is still open.
    // The balance alone would let a later run credit again, the mark alone would lose the 50.
    EXPECT_EQ(savedHard(), hardBefore + 50);
    EXPECT_EQ(rows(), (Lines{"notes.small 1"}));
    ASSERT_EQ(store->consumptions.size(), 1u);
    EXPECT_EQ(store->consumptions[0].productId, "notes.small");
    EXPECT_EQ(store->consumptions[0].purchaseToken, "token-notes.small-1");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), kSave), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), kEuro), 1);

    // The store's confirmation deletes the row and calls back with true. It must not touch the
    // balance, which stays at the one credit of 50.
    store->consumed();
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(heard.back(), "verified");
    EXPECT_EQ(hard(), hardBefore + 50);
}

TEST_F(ModelInAppTest, ARefusedReceiptIsConsumedWithoutCredit)
{
    struct Case {
        const char* name;
        bool answered;
        Value reply;
    };
    // A refusal arrives in two ways: as a normal answer with valid false, or through the failure
    // path with the code Receipt.Refused. Both must end alike.
    const std::vector<Case> cases = {
        {"an answer that says no", true, Value::object({{"valid", false}})},
        {"a refusing status", false,
         Value::object({{"level", "error"}, {"code", "Receipt.Refused"}, {"description", "bad signature"}})},
    };
    started();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        const int hardBefore = hard();
        buy("notes.small");
        ASSERT_TRUE(c.answered ? cloud->answer("verifyInapp", c.reply) : cloud->fail("verifyInapp", c.reply));
        ASSERT_FALSE(store->consumptions.empty());
        store->consumed();
        // The purchase callback runs with false, not the cancel callback: the purchase is finished
        // and its row deleted, only without a credit.
        EXPECT_EQ(heard.back(), "not verified");
        EXPECT_EQ(std::count(heard.begin(), heard.end(), kSave), 0);
        EXPECT_EQ(hard(), hardBefore);
        EXPECT_TRUE(rows().empty());
    }
}

// No answer is no refusal: the purchase may be good, so it is neither consumed nor credited,
// and the caller's cancel gives touch back.
TEST_F(ModelInAppTest, AReceiptCheckWithoutAnAnswerLeavesThePurchasePending)
{
    // The last failure is an error object like the refusal in the test above, but with another
    // code. A session that has run out says nothing about the receipt, so it must not lead to
    // consumption.
    const std::vector<std::pair<const char*, Value>> failures = {
        {"a transport failure or time-out", Value("timeout")},
        {"no data", Value("ERROR - No data retrieved from server.")},
        {"an expired session", Value::object({{"level", "error"}, {"code", "Session.Expired"}})},
    };
    started();
    const int softBefore = soft();
    for (const auto& [name, failure] : failures) {
        SCOPED_TRACE(name);
        heard.clear();
        store->consumptions.clear();
        buy("coins.big");
        ASSERT_TRUE(cloud->fail("verifyInapp", failure));
        EXPECT_EQ(heard.back(), "cancelled");
        EXPECT_TRUE(store->consumptions.empty());
        EXPECT_EQ(soft(), softBefore);
        EXPECT_TRUE(dialogs->alerts.empty());
    }
    // Each purchase keeps a row of its own, even for the same product, so three unanswered checks
    // leave three rows to verify later.
    EXPECT_EQ(rows(), (Lines{"coins.big 0", "coins.big 0", "coins.big 0"}));
}

TEST_F(ModelInAppTest, RetryOfAFailedConsumptionConsumesTheSamePurchaseAgain)
{
    started();
    const int hardBefore = hard();
    buy("notes.small");
    // A bare true counts as acceptance, just like an object with valid true.
    cloud->answer("verifyInapp", true);
    store->consumeFailed();
    EXPECT_EQ(dialogMessage(), "NATIVE_POPUP_PAYMENTS_FAIL");
    press("NATIVE_POPUP_BUTTON_RETRY");
    ASSERT_EQ(store->consumptions.size(), 2u);
    // The same token goes to the store again and no new purchase is made. The credit was given
    // before the first attempt, so the balance rises by 50 once and not twice.
    EXPECT_EQ(store->consumptions[1].purchaseToken, store->consumptions[0].purchaseToken);
    EXPECT_EQ(store->purchases.size(), 1u);
    store->consumed();
    EXPECT_EQ(heard.back(), "verified");
    EXPECT_EQ(hard(), hardBefore + 50);
}

TEST_F(ModelInAppTest, OfflineStepsOfferTheirDialogOrEndWithTheErrorCallback)
{
    started();
    network->connected = false;
    model->makePurchase(pack("notes.small"), [this](bool) { heard.push_back("purchased"); }, nullptr,
                        [this] { heard.push_back("cancelled"); });
    EXPECT_EQ(dialogMessage(), "NATIVE_POPUP_INFO_PAYMENTS");
    network->connected = true;
    press("NATIVE_POPUP_BUTTON_RETRY");
    // Retry carries on with the same purchase once the network is back; the offline attempt had
    // not reached the store.
    ASSERT_EQ(store->purchases.size(), 1u);

    // Offline before the check: Cancel keeps the purchase pending.
    network->connected = false;
    // The store's answer arrives while the phone is offline. The row is written first and the
    // network is looked at after, which is why "notes.small 0" remains after Cancel.
    store->purchased("notes.small");
    EXPECT_EQ(dialogMessage(), "NATIVE_POPUP_INFO_PAYMENTS");
    press("NATIVE_POPUP_BUTTON_CANCEL");
    EXPECT_EQ(heard.back(), "cancelled");
    EXPECT_EQ(rows(), (Lines{"notes.small 0"}));

    // With an error callback there is no dialog.
    const std::size_t shown = dialogs->alerts.size();
    // The phone is still offline; the only difference from the first purchase is the third
    // argument, which takes the place of the dialog.
    model->makePurchase(pack("notes.small"), [this](bool) { heard.push_back("purchased"); },
                        [this] { heard.push_back("error"); });
    EXPECT_EQ(heard.back(), "error");
    EXPECT_EQ(dialogs->alerts.size(), shown);
}

// Each pending row is checked once more: an accepted one is credited through the pack of its
// product, a refused one consumed for nothing, a marked one (credited before the stop) only
// consumed, and one whose check gets no answer left for the next time.
TEST_F(ModelInAppTest, PendingPurchasesAreCreditedOnceConsumedAndDeleted)
{
    started();
    const int softBefore = soft();
    const int hardBefore = hard();
    // Three purchases whose checks got no answer, and one credited but stopped before its
    // consumption.
    for (const char* product : {"notes.small", "coins.big", "notes.small"}) {
        buy(product);
        cloud->fail("verifyInapp", Value("timeout"));
    }
    buy("coins.big");
    // No consumed() follows, so the run ends with this row marked 1 and its 5000 already saved.
    cloud->answer("verifyInapp", true);
    EXPECT_EQ(soft(), softBefore + 5000);
    closeRun();

    openRun();
    started();
    // Starting the store leaves the rows alone; they are worked off only by
    // verifyPendingTransactions().
    EXPECT_EQ(rows(), (Lines{"notes.small 0", "coins.big 0", "notes.small 0", "coins.big 1"}));
    EXPECT_EQ(soft(), softBefore + 5000);
    int done = 0;
    model->verifyPendingTransactions([&] { ++done; });
    // The rows go last read first: the marked one needs only its consumption.
    ASSERT_EQ(cloud->count("verifyInapp"), 0u);
    // From here the four rows go by from last to first: coins.big 1 is consumed without a check,
    // notes.small is credited and consumed, coins.big is refused and consumed, and the first
    // notes.small gets no answer and stays.
    store->consumed();
    ASSERT_TRUE(cloud->answer("verifyInapp", true)); // notes.small: credited
    store->consumed();
    ASSERT_TRUE(cloud->fail("verifyInapp",
                            Value::object({{"level", "error"}, {"code", "Receipt.Refused"}}))); // coins.big
    store->consumed();
    ASSERT_TRUE(cloud->fail("verifyInapp", Value("timeout"))); // notes.small: stays
    // The callback comes once, after the last row, and a check without an answer does not hold it
    // back.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(rows(), (Lines{"notes.small 0"}));
    // The soft currency keeps the 5000 of the earlier run: neither the marked coins.big nor the
    // refused one adds more. Only one of the two notes.small was accepted, hence 50 and not 100.
    EXPECT_EQ(soft(), softBefore + 5000);
    EXPECT_EQ(hard(), hardBefore + 50);
    EXPECT_EQ(savedHard(), hardBefore + 50);
    // One payment from the run before and one from this pass; the count came back from the
    // database with the player.
    EXPECT_EQ(users->user()->paiements(), 2);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), kSave), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), kEuro), 1);

    // A second pass with no answer to give changes nothing; offline nothing is asked.
    network->connected = false;
    model->verifyPendingTransactions([&] { ++done; });
    EXPECT_EQ(done, 2);
    // Still the three checks of the first pass: the row left over is not sent while offline, yet
    // the callback has come.
    EXPECT_EQ(cloud->count("verifyInapp"), 3u);
}

TEST_F(ModelInAppTest, APendingPassOffThePhoneOrWithoutAStoreEndsAtOnce)
{
    int done = 0;
    // The first call is on a phone without a store, the second off the phone. In both the callback
    // has run by the time the call returns, and the cloud is not asked.
    ScriptedStore::uninstall();
    model->verifyPendingTransactions([&] { ++done; });
    EXPECT_EQ(done, 1);
    platform::device::Device::setFacts(testing_support::deviceFacts(DeviceCase::Linux));
    SystemProperties::reset();
    model->verifyPendingTransactions([&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(cloud->calls.empty());
}

} // namespace
} // namespace bramble::test
