/*
 * Checks ModelCloud, which runs the game's cloud operations: signing in through authenticate,
 * setLocale and getConfig, then inbox, friends, posts, receipts and rates. The recording client
 * replies at once from `replies`, refuses, or leaves a call open for the test to answer or fail.
 * Callbacks, overlay events and prompts go into one `heard` list, so a single comparison checks
 * their order. A failure ends in the error callback if there is one; otherwise a Retry and Cancel
 * dialog travels over the bus and the test presses its buttons. Collaborators must be mapped
 * before the model is built.
 */
#include "models/ModelCloud.hpp"

#include "config/ConfigCloud.hpp"
#include "controllers/commands/build/datas/DataBuilderDialog.hpp"
#include "fw/tools/net/services/AMFCloudService.hpp"
#include "fw/tools/storage/sql/SQLStorageFake.hpp"
#include "managers/dialogs/Dialog.hpp"
#include "managers/dialogs/InGameDialog.hpp"
#include "models/ModelDownload.hpp"
#include "models/ModelMarketing.hpp"
#include "models/ModelPacks.hpp"
#include "models/ModelUser.hpp"
#include "models/WaitingOverlay.hpp"
#include "models/vos/VOFacebookShare.hpp"
#include "models/vos/VOTransaction.hpp"
#include "models/vos/VOUser.hpp"
#include "tracking/InsightEvents.hpp"
#include "utils/getTimeStamp.hpp"
#include "views/components/ViewDialog.hpp"
#include "platform/core/Json.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/mvc/Actor.hpp"
#include "platform/storage/Settings.hpp"

#include "game/controllers/commands/application/ApplicationFixture.hpp"
#include "game/fw/tools/system/DeviceCases.hpp"
#include "game/models/WaitingLines.hpp"
#include "support/FakeNetworkInfo.hpp"
#include "support/RecordingCloudService.hpp"
#include "support/SilentListener.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using platform::Value;
using testing_support::DeviceCase;
using testing_support::FakeNetworkInfo;
using testing_support::RecordingCloudService;
using Lines = std::vector<std::string>;


using testing_support::FakeNetworkInfo;

// What the configuration hands on to the data-file download, without fetching anything.
class RecordingDownload : public ModelDownload {
public:
    void setFolder(const std::string& minVersion, const std::string& version,
                   const std::string& folder) override
    {
        // The three values are joined into one line, so a test can check their order and their
        // text form in a single comparison.
        folders.push_back(minVersion + " " + version + " " + folder);
    }
    Lines folders;
};

class ModelCloudTest : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        // The gateway address is joined from the host and the shared path, so both are set before
        // anything connects. The identity is what a desktop without a social token signs in with.
        platform::storage::Settings::overrideForTest("cloud.host.prod", "https://cloud.test");
        platform::storage::Settings::overrideForTest("cloud.gateway.sharedPath", "/shared/amf/amf/appid/");
        platform::storage::Settings::overrideForTest("cloud.desktopIdentity", "7");
        useDevice(DeviceCase::Linux);

        users->setStorage(storage);
        users->create();
        user().setLocale("fr");
        user().setDid("device-1");
        // Whatever the model asks the injector for is mapped before getInstance builds it. The
        // singletons stay reachable there, which is how the configuration test reads back the
        // packs and the marketing settings.
        injector->mapValue<ModelUser>(users);
        injector->mapValue<ICloudService>(cloud);
        injector->mapSingleton<ModelPacks>();
        injector->mapSingleton<ModelMarketing>();
        injector->mapValue<ModelDownload>(download);
        injector->mapSingleton<ModelCloud>();
        model = injector->getInstance<ModelCloud>();

        // The desktop's own dialog answers the prompts, as in the running game.
        inGame->setEventDispatcher(bus);
        // The dialog state is static and shared between tests, so it is cleared before this test's
        // own dialog takes over.
        Dialog::reset();
        Dialog::setInGame(inGame);
        bus->addEventListener(EventUI::SHOW, [this](platform::Event& event) {
            auto* ui = dynamic_cast<EventUI*>(&event);
            // SHOW may also announce other views. Those give a null record here and are skipped,
            // so `prompts` holds dialog records alone.
            if (auto record =
                    ui ? std::dynamic_pointer_cast<DataBuilderDialog>(ui->dataBuilder()) : nullptr) {
                prompts.push_back(record);
                heard.push_back("dialog " + record->message);
            }
        });
        hear({EventUI::CMD_BUILD_WAITING, EventUI::HIDE});
    }

    void TearDown() override
    {
        // The static dialog lets go of the fixture's object first. The model is dropped before the
        // base class takes down what it was built on.
        Dialog::setInGame(nullptr);
        Dialog::reset();
        model.reset();
        platform::storage::Settings::clearTestOverrides();
        // The configuration and the native extensions keep process-wide state too, and resetting
        // them stops one test's host or device from reaching the next.
        ConfigCloud::reset();
        platform::device::NativeExtensions::reset();
        ApplicationFixture::TearDown();
    }

    void useDevice(DeviceCase kind) { testing_support::useDevice(kind, network); }

    VOUser& user() { return *users->user(); }

    // The service answers every step of an authentication at once.
    void serviceAnswers(const std::string& auid, double expire, Value config = Value::object())
    {
        // Assigning the whole map also drops replies left by an earlier case. A test that wants a
        // step to stay open sets a map without that method instead.
        cloud->replies = {{"authenticate", Value::object({{"auid", auid}, {"expire", expire}})},
                          {"setLocale", true},
                          {"getConfig", std::move(config)}};
    }

    // Presses the button of that label of the latest prompt.
    void press(const std::string& label)
    {
        ASSERT_FALSE(prompts.empty());
        auto shown = prompts.back();
        auto at = std::find(shown->buttons.begin(), shown->buttons.end(), label);
        ASSERT_NE(at, shown->buttons.end()) << label;
        // The dialog takes the button's position as text. With Cancel first and Retry second,
        // pressing Retry answers "1". A failed assertion above leaves only this helper, and the
        // test itself goes on.
        shown->answer(std::to_string(at - shown->buttons.begin()), "");
    }

    std::function<void()> note(const std::string& what)
    {
        // The text is copied into the function, because the callback may run long after the
        // argument passed here is gone.
        return [this, what] { heard.push_back(what); };
    }
    ModelCloud::AnswerCallback noteAnswer(const std::string& what)
    {
        return [this, what](const Value& answer) { heard.push_back(what + " " + platform::toJson(answer)); };
    }

    std::shared_ptr<SQLStorageFake> storage = std::make_shared<SQLStorageFake>();
    std::shared_ptr<ModelUser> users = std::make_shared<ModelUser>();
    std::shared_ptr<RecordingCloudService> cloud = std::make_shared<RecordingCloudService>();
    std::shared_ptr<RecordingDownload> download = std::make_shared<RecordingDownload>();
    std::shared_ptr<FakeNetworkInfo> network = std::make_shared<FakeNetworkInfo>();
    std::shared_ptr<InGameDialog> inGame = std::make_shared<InGameDialog>();
    std::shared_ptr<ModelCloud> model;
    // Records are kept in the order shown. `press` works on the last one, so an older prompt can
    // no longer be pressed through it once a newer one is up.
    std::vector<std::shared_ptr<DataBuilderDialog>> prompts;
};

// --- the session ---------------------------------------------------------------------------

TEST_F(ModelCloudTest, TheDesktopSignsInAsTheSharedTestAccountThenReusesTheSession)
{
    serviceAnswers("31", static_cast<double>(getTimeStamp() + 3600));
    model->authenticate(note("complete"), note("error"));

    // One sign-in is three calls in a fixed order under a single overlay, and the completion
    // callback comes after the overlay is hidden. With no social token, the desktop sends the
    // configured identity under "auid".
    EXPECT_EQ(cloud->connected, Lines{"https://cloud.test/shared/amf/amf/appid/184/"});
    EXPECT_EQ(cloud->methods(), (Lines{"authenticate", "setLocale", "getConfig"}));
    EXPECT_EQ(cloud->last("authenticate")->args, (Value::Array{"auid", "7"}));
    EXPECT_EQ(cloud->last("setLocale")->args, Value::Array{"fr"});
    EXPECT_EQ(heard, (Lines{kShow, kHide, "complete"}));
    EXPECT_EQ(user().aid(), "31");
    EXPECT_FALSE(model->isSessionExpired());

    // An open session sends the locale and reads the configuration again, nothing more.
    heard.clear();
    model->authenticate(note("complete"), note("error"));
    EXPECT_EQ(cloud->count("authenticate"), 1u);
    EXPECT_EQ(cloud->count("getConfig"), 2u);
    EXPECT_EQ(heard, (Lines{kShow, kHide, "complete"}));

    // The identity is a setting.
    model->deauthentication();
    // Ending the session also forgets which identity opened it, so the next sign-in reads the
    // setting again and picks up the new value.
    EXPECT_TRUE(model->isSessionExpired());
    EXPECT_EQ(model->device(), "");
    platform::storage::Settings::overrideForTest("cloud.desktopIdentity", "qa-42");
    model->authenticate(note("complete"));
    EXPECT_EQ(cloud->last("authenticate")->args, (Value::Array{"auid", "qa-42"}));
    EXPECT_EQ(model->device(), "auid");
    EXPECT_EQ(model->id(), "qa-42");
}

TEST_F(ModelCloudTest, TheWebBuildReusesItsSessionAndSignsInWithTheSocialId)
{
    ConfigApplication::PLATFORM_WEB = true;
    useDevice(DeviceCase::Other);
    user().setNid("10001");
    serviceAnswers("31", static_cast<double>(getTimeStamp() + 3600));
    model->authenticate(note("complete"));
    // Without a token the social id goes out alone, as two arguments. The second sign-in finds the
    // session open, so only the locale and the configuration calls are repeated.
    EXPECT_EQ(cloud->last("authenticate")->args, (Value::Array{"facebook", "10001"}));

    model->authenticate(note("again"));
    EXPECT_EQ(cloud->methods(), (Lines{"authenticate", "setLocale", "getConfig", "setLocale", "getConfig"}));
    EXPECT_EQ(heard.back(), "again");
}

// On a phone the session follows the player's identity: the social one while logged in, the
// device's otherwise.
TEST_F(ModelCloudTest, APhoneAuthenticatesAnewWhenTheIdentityChanges)
{
    useDevice(DeviceCase::IPhone);
    serviceAnswers("31", static_cast<double>(getTimeStamp() + 3600));
    struct Step {
        const char* name;
        const char* token;     // the player's social token
        Value::Array identity; // what the authentication sends; empty: the session is reused
    };
    // The steps run on one model, so each depends on the session left by the one before. The
    // session would last an hour throughout; it is the change from device to social identity, and
    // back again, that forces a new sign-in.
    const std::vector<Step> steps = {
        {"first start", "", {"ios", "device-1"}},
        {"same player", "", {}},
        {"logged in since", "token", {"facebook", "10001", "token"}},
        {"still logged in", "token", {}},
        {"logged out", "", {"ios", "device-1"}},
    };
    user().setNid("10001");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        user().setFbToken(step.token);
        // The count is taken before each step, so the check tells a reused session (no new call)
        // from a new one (exactly one more).
        const std::size_t before = cloud->count("authenticate");
        model->authenticate(note("complete"));
        EXPECT_EQ(heard.back(), "complete");
        if (step.identity.empty()) {
            EXPECT_EQ(cloud->count("authenticate"), before);
        } else {
            ASSERT_EQ(cloud->count("authenticate"), before + 1);
            EXPECT_EQ(cloud->last("authenticate")->args, step.identity);
        }
    }
}

// The service opens a social session only with the player's token for it: it rides along with a
// social identity, and with nothing else.
TEST_F(ModelCloudTest, TheSocialTokenIsSentWithASocialIdentityOnly)
{
    struct Case {
        const char* name;
        bool web;
        DeviceCase device;
        const char* token;
        Value::Array sent;
    };
    // A token makes even the desktop use the social identity in place of the configured one. The
    // web build uses the social id either way and merely leaves the token out when there is none.
    const Case cases[] = {
        {"web, logged in", true, DeviceCase::Other, "tok-1001", {"facebook", "1001", "tok-1001"}},
        {"web, no token", true, DeviceCase::Other, "", {"facebook", "1001"}},
        {"desktop, logged in", false, DeviceCase::Linux, "tok-1001", {"facebook", "1001", "tok-1001"}},
        {"desktop", false, DeviceCase::Linux, "", {"auid", "7"}},
        {"phone", false, DeviceCase::IPhone, "", {"ios", "device-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigApplication::PLATFORM_WEB = c.web;
        useDevice(c.device);
        user().setNid("1001");
        user().setFbToken(c.token);
        // Without this an open session could be reused, and the last authenticate call would be
        // the previous case's.
        model->deauthentication();
        serviceAnswers("31", static_cast<double>(getTimeStamp() + 3600));
        model->authenticate(note("complete"));
        ASSERT_TRUE(cloud->last("authenticate"));
        EXPECT_EQ(cloud->last("authenticate")->args, c.sent);
    }
}

TEST_F(ModelCloudTest, TheSessionEndsAMinuteBeforeTheServiceSays)
{
    const auto now = getTimeStamp();
    // The end is 100 ahead, less the margin of 60, so the session lasts 40: after 39 it is open,
    // and after 39 + 1 = 40 it is over, with the boundary itself already counting as expired.
    serviceAnswers("31", static_cast<double>(now + 100));
    model->authenticate(note("complete"));
    clock.advance(39);
    EXPECT_FALSE(model->isSessionExpired());
    clock.advance(1);
    EXPECT_TRUE(model->isSessionExpired()) << "at T - 60";
    clock.advance(1000);
    EXPECT_TRUE(model->isSessionExpired());

    // An expired session is opened anew.
    model->authenticate(note("complete"));
    EXPECT_EQ(cloud->count("authenticate"), 2u);

    // An answer without an end opens a session that counts as over, so the next save renews it.
    for (Value expire : {Value::undefined(), Value("soon")}) {
        // An undefined value leaves the key out altogether, while "soon" is present but is not a
        // number. In both cases the sign-in still completes; only the session counts as over.
        Value answer = Value::object({{"auid", "31"}});
        if (!expire.isUndefined())
            answer.set("expire", expire);
        cloud->replies["authenticate"] = answer;
        model->authenticate(note("complete"));
        EXPECT_EQ(heard.back(), "complete");
        EXPECT_TRUE(model->isSessionExpired()) << platform::toJson(answer);
    }
}

TEST_F(ModelCloudTest, TheConnectionEventIsTrackedForANewAccountOnly)
{
    struct Case {
        const char* name;
        const char* auid; // what the service answers
        bool tracked;
    };
    // The comparison is with the account stored on the player, which outlives the end of a
    // session. Signing in again as "31" is therefore not tracked, and the number 44 counts as the
    // same account as the text "44".
    const std::vector<Case> cases = {
        {"first authentication", "31", true},
        {"same account", "31", false},
        {"another account", "44", true},
        {"a number", "44", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tracker->events.clear();
        model->deauthentication();
        serviceAnswers(c.auid, static_cast<double>(getTimeStamp() + 3600));
        if (std::string(c.name) == "a number")
            cloud->replies["authenticate"] = Value::object({{"auid", 44}, {"expire", getTimeStamp() + 3600}});
        model->authenticate(note("complete"));
        ASSERT_EQ(tracker->events.size(), c.tracked ? 1u : 0u);
        if (c.tracked) {
            EXPECT_EQ(tracker->events[0].eid, InsightEvents::SOCIAL_CONNECTION_QUORVEL);
            EXPECT_EQ(tracker->events[0].payload, Value::object({{"nid", c.auid}}));
        }
        EXPECT_EQ(user().aid(), c.auid);
    }
}

// An answer without an account is no session: the failure path, with a warning.
TEST_F(ModelCloudTest, AnAuthenticationAnswerWithoutAnAccountFails)
{
    // A plain text, a record without the account and an empty account are all turned down at the
    // first step, so neither the locale nor the configuration is asked for.
    for (Value answer : {Value("ok"), Value::object({{"expire", 5}}), Value::object({{"auid", ""}})}) {
        SCOPED_TRACE(platform::toJson(answer));
        cloud->replies = {{"authenticate", answer}};
        model->authenticate(note("complete"), note("error"));
        EXPECT_EQ(heard.back(), "error");
        EXPECT_TRUE(model->isSessionExpired());
        EXPECT_EQ(cloud->count("setLocale"), 0u);
    }
    EXPECT_EQ(log->count("w:Warning : ModelCloud :: the authentication answer names no account"), 3u);
}

// --- the configuration ---------------------------------------------------------------------

TEST_F(ModelCloudTest, TheConfigurationReachesThePacksTheMarketingAndTheDownload)
{
    const Value credits = Value::array({Value::object({{"id", "credits_1"}, {"credits", 100}, {"type", 2}})});
    const std::string iaps = R"([{"id": "7", "product_id": "pack.small", "hard": 50}])";
    // The credits come as a list, while the shop packs and the marketing settings come as JSON
    // text inside the record, so both forms have to be read. The version is a number here and
    // reaches the download as "12".
    const Value config = Value::object({{"FBCredits", credits},
                                        {"iaps", iaps},
                                        {"marketing", R"([{"key": "pubStartAtNlevel", "value": 3}])"},
                                        {"minVersion", "1.0.0"},
                                        {"version", 12},
                                        {"xml", "https://cloud.test/data/12/"}});
    serviceAnswers("31", static_cast<double>(getTimeStamp() + 3600), config);
    model->authenticate(note("complete"));

    auto packs = injector->getInstance<ModelPacks>();
    ASSERT_EQ(packs->packs().size(), 1u);
    EXPECT_EQ(packs->packs()[0]->productId(), "credits_1") << "the desktop sells through the page";
    EXPECT_EQ(packs->packs()[0]->hard(), 100);
    auto marketing = injector->getInstance<ModelMarketing>();
    EXPECT_EQ(marketing->setting(ModelMarketing::PUB_START_AT_N_LEVEL), 3);
    EXPECT_EQ(download->folders, Lines{"1.0.0 12 https://cloud.test/data/12/"});

    useDevice(DeviceCase::Android);
    model->deauthentication();
    model->authenticate(note("complete"));
    // Still one pack after the second configuration: the list is replaced and not added to, and
    // the device decides which of the two offers fills it.
    ASSERT_EQ(packs->packs().size(), 1u);
    EXPECT_EQ(packs->packs()[0]->productId(), "pack.small") << "a phone sells through its store";
}

// The data files are fetched only from the cloud host over https, or from this machine.
TEST_F(ModelCloudTest, OnlyTheCloudHostOrThisMachineServesTheDataFiles)
{
    struct Case {
        const char* xml;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"https://cloud.test/data/", true},
        {"https://CLOUD.test:443/data/", true},
        {"http://cloud.test/data/", false},
        {"https://other.test/data/", false},
        {"https://cloud.test.other.test/data/", false},
        {"https://cloud.test@other.test/data/", false},
        {"http://127.0.0.1:8080/data/", true},
        {"https://localhost/data/", true},
        {"http://[::1]:9000/data/", true},
        {"ftp://127.0.0.1/data/", false},
        {"/data/", false},
        {"https://cloud.test\\@other.test/", false},
        {"", false},
        {"not an address", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        download->folders.clear();
        log->lines.clear();
        // A new sign-in for each case, so the configuration with this address is read from a fresh
        // start.
        model->deauthentication();
        serviceAnswers("31", static_cast<double>(getTimeStamp() + 3600),
                       Value::object({{"FBCredits", Value::array({Value::object({{"credits", 5}})})},
                                      {"minVersion", "1.0.0"},
                                      {"version", "2"},
                                      {"xml", c.xml}}));
        model->authenticate(note("complete"));
        EXPECT_EQ(heard.back(), "complete");
        EXPECT_EQ(download->folders.size(), c.taken ? 1u : 0u);
        EXPECT_EQ(injector->getInstance<ModelPacks>()->packs().size(), 1u) << "the packs apply all the same";
        // A refused address logs one warning, while an empty one means that nothing is on offer
        // and stays silent. In both cases the sign-in completes and the rest of the configuration
        // applies.
        EXPECT_EQ(log->count("w:Warning : ModelCloud"), c.taken || !*c.xml ? 0u : 1u)
            << "none on offer: no fault";
        if (!c.taken && *c.xml) {
            EXPECT_FALSE(log->contains(c.xml)) << "the address stays out of the log";
        }
    }
}

// --- steps, prompts and endings ------------------------------------------------------------

TEST_F(ModelCloudTest, OfflineWithAnErrorCallbackEndsAtOnceWithTheOverlayGone)
{
    useDevice(DeviceCase::Android);
    network->connected = false;
    model->authenticate(note("complete"), note("error"));
    // The missing network is noticed before a call goes out. The overlay is still shown and taken
    // down in the usual order, so a caller can rely on it being gone when its error callback runs.
    EXPECT_EQ(heard, (Lines{kShow, kHide, "error"}));
    EXPECT_TRUE(cloud->calls.empty());
}

// Every operation given no error callback offers Retry and Cancel with its own message; Cancel
// ends it without a word and takes the overlay down.
TEST_F(ModelCloudTest, EachOperationPromptsWithItsMessageAndCancelCallsNothing)
{
    // An explicit share. An implicit one would be dropped without a prompt and could not take part
    // in this table.
    auto share = std::make_shared<VOFacebookShare>(true);
    auto transaction = std::make_shared<VOTransaction>();
    struct Case {
        const char* method;
        std::function<void()> start;
        // There are two messages for each operation: one for a missing network, found before the
        // call, and one for a call that failed. `overlay` tells whether the operation shows the
        // waiting overlay by itself.
        const char* offline;
        const char* failed;
        bool overlay;
    };
    const std::vector<Case> cases = {
        {"authenticate", [&] { model->authenticate(note("complete")); }, "NATIVE_POPUP_INFO_CLOUDSAVE",
         "NATIVE_POPUP_CLOUD_AUTH_FAIL", true},
        {"sendOpenGraph", [&] { model->sendOpenGraph(share, note("complete")); },
         "NATIVE_POPUP_INFO_CLOUDSAVE", "NATIVE_POPUP_FBSHARE_FAIL", true},
        {"verifyInapp", [&] { model->verifyInApp(transaction, note("complete")); },
         "NATIVE_POPUP_INFO_CLOUDSAVE", "NATIVE_POPUP_VERIFPAYMENT_FAIL", true},
        {"getFriends", [&] { model->getFriends(noteAnswer("complete")); },
         "NATIVE_POPUP_NEEDINTERNET_FBFRIENDS", "NATIVE_POPUP_NEEDINTERNET_FBFRIENDS", true},
        {"getInbox", [&] { model->getInbox(noteAnswer("complete")); }, "NATIVE_POPUP_INBOX_GET_FAIL",
         "NATIVE_POPUP_NEEDINTERNET_INBOX_GET", true},
        {"setInbox", [&] { model->setInbox("44", "{}", note("complete")); }, "NATIVE_POPUP_INBOX_SET_FAIL",
         "NATIVE_POPUP_NEEDINTERNET_INBOX_SET", true},
        {"deleteInbox", [&] { model->deleteInbox(2, note("complete")); }, "NATIVE_POPUP_INBOX_SET_FAIL",
         "NATIVE_POPUP_NEEDINTERNET_INBOX_SET", true},
        {"getAppleRates", [&] { model->getAppleRates("USD", noteAnswer("complete")); },
         "NATIVE_POPUP_INFO_PAYMENTS", "NATIVE_POPUP_VERIFPAYMENT_FAIL", false},
        {"getExchangeRate", [&] { model->getExchangeRate("USD", noteAnswer("complete")); },
         "NATIVE_POPUP_INFO_PAYMENTS", "NATIVE_POPUP_VERIFPAYMENT_FAIL", false},
        {"confirmTestPayment", [&] { model->confirmTestPayment("web.coins", note("complete")); },
         "NATIVE_POPUP_INFO_PAYMENTS", "NATIVE_POPUP_VERIFPAYMENT_FAIL", true},
    };
    useDevice(DeviceCase::Android);
    for (const Case& c : cases) {
        for (bool offline : {false, true}) {
            SCOPED_TRACE(std::string(c.method) + (offline ? " offline" : " failed"));
            heard.clear();
            network->connected = !offline;
            // The client now fails a call at once. It is set for the offline run too, where a
            // count of zero shows that the operation stopped before reaching the client.
            cloud->refuse = true;
            c.start();
            EXPECT_EQ(cloud->count(c.method), offline ? 0u : 1u);
            cloud->calls.clear();
            Lines expected;
            if (c.overlay)
                expected.push_back(kShow);
            expected.push_back(std::string("dialog ") + (offline ? c.offline : c.failed));
            EXPECT_EQ(heard, expected);
            ASSERT_FALSE(prompts.empty());
            EXPECT_EQ(prompts.back()->title, "NATIVE_POPUP_TITLE_WARNING");
            EXPECT_EQ(prompts.back()->buttons,
                      (Lines{"NATIVE_POPUP_BUTTON_CANCEL", "NATIVE_POPUP_BUTTON_RETRY"}));
            press("NATIVE_POPUP_BUTTON_CANCEL");
            // Cancel hides the overlay even for the rate operations, which did not show one.
            // Nothing may follow the hide, so the lists are compared whole.
            expected.push_back(kHide);
            EXPECT_EQ(heard, expected) << "no callback after Cancel";
        }
    }
}

// A caller that locked touch hears the player's Cancel of an authentication prompt, whichever
// step it came from, and nothing else: not after a Retry that went through, not on an error.
TEST_F(ModelCloudTest, ACancelOfAnAuthenticationPromptReachesItsCancelCallbackOnly)
{
    useDevice(DeviceCase::Android);
    for (bool offline : {true, false}) {
        SCOPED_TRACE(offline ? "offline" : "failed");
        heard.clear();
        network->connected = !offline;
        cloud->refuse = true;
        // The null error callback is what brings up the prompt; the third argument is the cancel
        // callback under test.
        model->authenticate(note("complete"), nullptr, note("cancel"));
        press("NATIVE_POPUP_BUTTON_CANCEL");
        EXPECT_EQ(heard.back(), "cancel");
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "cancel"), 1);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), kHide), 1) << "the overlay is down first";
    }

    heard.clear();
    network->connected = true;
    cloud->refuse = false;
    // Only the first step has a ready reply, so the locale and configuration calls stay open for
    // the test to fail or answer by hand.
    cloud->replies = {{"authenticate", Value::object({{"auid", "31"}, {"expire", getTimeStamp() + 3600}})}};
    model->authenticate(note("complete"), nullptr, note("cancel"));
    ASSERT_TRUE(cloud->fail("setLocale"));
    press("NATIVE_POPUP_BUTTON_RETRY");
    ASSERT_TRUE(cloud->answer("setLocale"));
    ASSERT_TRUE(cloud->answer("getConfig", Value::object()));
    EXPECT_EQ(heard.back(), "complete");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "cancel"), 0);

    heard.clear();
    network->connected = false;
    model->deauthentication();
    model->authenticate(note("complete"), note("error"), note("cancel"));
    // With an error callback there is no prompt, so there is nothing to cancel, and the failure
    // goes to the error callback alone.
    EXPECT_EQ(heard, (Lines{kShow, kHide, "error"}));
}

// A Retry runs again only the step that failed, with the overlay up all along.
TEST_F(ModelCloudTest, RetryRunsTheFailedStepAgain)
{
    cloud->replies = {{"authenticate", Value::object({{"auid", "31"}, {"expire", getTimeStamp() + 3600}})}};
    model->authenticate(note("complete"));
    // The locale step fails after the account was accepted. Retry must send setLocale again
    // without a second authenticate, as the list of methods below shows.
    ASSERT_TRUE(cloud->fail("setLocale"));
    press("NATIVE_POPUP_BUTTON_RETRY");
    ASSERT_TRUE(cloud->answer("setLocale"));
    ASSERT_TRUE(cloud->fail("getConfig"));
    press("NATIVE_POPUP_BUTTON_RETRY");
    EXPECT_TRUE(model->isSessionExpired()) << "not open before the configuration came";
    ASSERT_TRUE(cloud->answer("getConfig", Value::object()));
    EXPECT_EQ(cloud->methods(), (Lines{"authenticate", "setLocale", "setLocale", "getConfig", "getConfig"}));
    // The two steps have different messages: a failed locale counts as a failed sign-in, a failed
    // configuration as missing credits. One show and one hide frame both prompts.
    EXPECT_EQ(heard, (Lines{kShow, "dialog NATIVE_POPUP_CLOUD_AUTH_FAIL", "dialog NATIVE_POPUP_CREDITS_FAIL",
                            kHide, "complete"}));
    EXPECT_FALSE(model->isSessionExpired());
}

TEST_F(ModelCloudTest, AnExplicitPostOfflineWaitsForTheNetworkThroughRetry)
{
    useDevice(DeviceCase::IPhone);
    user().setFbToken("token");
    // The two empty values are optional fields that do not appear among the arguments sent below.
    auto share = std::make_shared<VOFacebookShare>(true, "https://game.test/win", std::nullopt, std::nullopt,
                                                   "Won", "A race won", "https://game.test/win.png");
    share->setAction_type("win");
    share->setObject_id("race");
    network->connected = false;
    model->sendOpenGraph(share, note("complete"));
    // Retry checks the network again before it sends. While offline it leads straight to a second
    // prompt, so the post reaches the client once, after the connection is back.
    press("NATIVE_POPUP_BUTTON_RETRY");
    EXPECT_EQ(prompts.size(), 2u) << "still offline: asked again";
    network->connected = true;
    press("NATIVE_POPUP_BUTTON_RETRY");
    ASSERT_EQ(cloud->count("sendOpenGraph"), 1u);
    // The token comes first, then action, object, title, description, picture and address. The
    // last argument tells the service whether the player asked for the post.
    EXPECT_EQ(cloud->last("sendOpenGraph")->args,
              (Value::Array{"token", "win", "race", "Won", "A race won", "https://game.test/win.png",
                            "https://game.test/win", true}));
    ASSERT_TRUE(cloud->answer("sendOpenGraph"));
    EXPECT_EQ(heard, (Lines{kShow, "dialog NATIVE_POPUP_INFO_CLOUDSAVE", "dialog NATIVE_POPUP_INFO_CLOUDSAVE",
                            kHide, "complete"}));
}

TEST_F(ModelCloudTest, AnImplicitPostNeverCallsBack)
{
    useDevice(DeviceCase::Android);
    auto share = std::make_shared<VOFacebookShare>(false);
    // The three runs cover an answer, a failure and no network. An error callback is given each
    // time, so the empty `heard` shows that not even that one is called for an implicit post.
    model->sendOpenGraph(share, note("complete"), note("error"));
    ASSERT_TRUE(cloud->answer("sendOpenGraph"));
    model->sendOpenGraph(share, note("complete"), note("error"));
    ASSERT_TRUE(cloud->fail("sendOpenGraph"));
    network->connected = false;
    model->sendOpenGraph(share, note("complete"), note("error"));
    EXPECT_EQ(cloud->count("sendOpenGraph"), 2u) << "offline it is dropped";
    EXPECT_EQ(cloud->last("sendOpenGraph")->args.back(), Value(false));
    EXPECT_TRUE(heard.empty()) << "no overlay, no callback";
}

TEST_F(ModelCloudTest, ARateOperationHidesAnOverlayShownBySomeoneElse)
{
    platform::mvc::Actor other;
    other.setEventDispatcher(bus);
    // The overlay is shared over the bus. A rate operation does not show it but does send the hide
    // when it ends, so it takes down an overlay that another actor put up.
    WaitingOverlay::show(other);
    model->getExchangeRate("USD", noteAnswer("rate"), note("error"));
    EXPECT_EQ(cloud->last("getExchangeRate")->args, Value::Array{"USD"});
    ASSERT_TRUE(cloud->answer("getExchangeRate", 0.92));
    model->getAppleRates("USD", noteAnswer("apple"), note("error"));
    ASSERT_TRUE(cloud->answer("getAppleRates", Value::object({{"apple_rate", 0.7}})));
    // The second rate request sends its hide although nothing is shown any more, so listeners must
    // accept a hide without a show before it.
    EXPECT_EQ(heard, (Lines{kShow, kHide, "rate 0.92", kHide, R"(apple {"apple_rate":0.7})"}));
}

TEST_F(ModelCloudTest, ATestPaymentSendsItsProductAndEndsInItsOwnCallbacks)
{
    model->confirmTestPayment("web.coins", note("paid"), note("failed"));
    EXPECT_EQ(cloud->last("confirmTestPayment")->args, Value::Array{"web.coins"});
    // The answer names the credits, but the completion callback takes no argument. It says that
    // the payment went through and leaves the amounts to other code.
    ASSERT_TRUE(cloud->answer("confirmTestPayment", Value::object({{"credits_1", 2000}})));
    model->confirmTestPayment("web.bills", note("paid"), note("failed"));
    ASSERT_TRUE(cloud->fail("confirmTestPayment"));
    EXPECT_EQ(heard, (Lines{kShow, kHide, "paid", kShow, kHide, "failed"})) << "no prompt with onError";
}

// Overlapping operations each get the answers to their own calls, whatever order they come in.
TEST_F(ModelCloudTest, OverlappingOperationsEachGetTheirOwnAnswers)
{
    model->getInbox(noteAnswer("inbox A"), note("error A"), std::string("184"));
    model->getInbox(noteAnswer("inbox B"), note("error B"), std::string("180"));
    model->getFriends(noteAnswer("friends"), note("error friends"));
    model->setInbox("44", "{}", note("set"), note("error set"));

    ASSERT_TRUE(cloud->answer("getFriends", Value::array({"f"})));
    // The client answers the oldest open call of that name, so this one belongs to inbox A and the
    // next getInbox answer to B, with a failure of another operation in between.
    ASSERT_TRUE(cloud->answer("getInbox", Value::array({"a"})));
    ASSERT_TRUE(cloud->fail("setInbox"));
    ASSERT_TRUE(cloud->answer("getInbox", Value::array({"b"})));
    EXPECT_EQ(cloud->calls[0].args, Value::Array{"184"});
    EXPECT_EQ(cloud->calls[1].args, Value::Array{"180"});
    EXPECT_EQ(cloud->last("getFriends")->args, (Value::Array{"", Value::array({"auid"})}));
    const Lines ends = {kHide, R"(friends ["f"])", kHide, R"(inbox A ["a"])",
                        kHide, "error set",        kHide, R"(inbox B ["b"])"};
    // The first four entries are the overlay shows of the four operations, skipped here. After
    // them, each ending is a hide followed by its own callback.
    EXPECT_EQ(Lines(heard.begin() + 4, heard.end()), ends);

    // A late second answer to an ended call does nothing.
    cloud->calls[0].open = true;
    // The first call was marked open again, so its callback really runs a second time. Operation A
    // has ended, and the list must stay at 4 + 8 = 12 entries.
    ASSERT_TRUE(cloud->answer("getInbox", Value::array({"late"})));
    EXPECT_EQ(heard.size(), 4u + ends.size());
}

// Two operations that fail without error callbacks get their prompts in turn, so each ends.
TEST_F(ModelCloudTest, PromptsOfTwoOperationsComeInTurn)
{
    model->setInbox("44", "{}", note("set"));
    model->deleteInbox(3, note("deleted"), nullptr, std::string("184"));
    ASSERT_TRUE(cloud->fail("setInbox"));
    ASSERT_TRUE(cloud->fail("deleteInbox"));
    EXPECT_EQ(prompts.size(), 1u) << "the second waits";
    // This answers the first prompt, sends setInbox again and lets the waiting prompt of
    // deleteInbox appear. The Cancel below therefore ends the deletion and not the inbox call.
    press("NATIVE_POPUP_BUTTON_RETRY");
    ASSERT_EQ(prompts.size(), 2u);
    press("NATIVE_POPUP_BUTTON_CANCEL");
    ASSERT_TRUE(cloud->answer("setInbox"));
    EXPECT_EQ(cloud->last("deleteInbox")->args, (Value::Array{3, "184"}));
    // The first hide comes from the cancelled deletion, which has no callback to run; the second
    // belongs to the repeated setInbox and is followed by its callback.
    EXPECT_EQ(heard, (Lines{kShow, kShow, "dialog NATIVE_POPUP_NEEDINTERNET_INBOX_SET",
                            "dialog NATIVE_POPUP_NEEDINTERNET_INBOX_SET", kHide, kHide, "set"}));

    // With no dialog at all nothing could answer: the operation ends as if cancelled.
    Dialog::setInGame(nullptr);
    heard.clear();
    cloud->refuse = true;
    model->getInbox(noteAnswer("inbox"));
    EXPECT_EQ(heard, (Lines{kShow, kHide}));
}

TEST_F(ModelCloudTest, OnlyAReceiptTheServiceAcceptsCompletesThePurchase)
{
    struct Case {
        const char* name;
        Value answer;
        bool accepted;
    };
    // The answer is judged by its content: false, zero, "0" and anything empty refuse. In a record
    // a `valid` field decides if there is one, and an error level refuses as well. A filled record
    // with neither, such as status "done", is accepted.
    const std::vector<Case> cases = {
        {"true", true, true},
        {"a text", "ok", true},
        {"one", 1, true},
        {"a valid record", Value::object({{"valid", true}}), true},
        {"a record", Value::object({{"status", "done"}}), true},
        {"false", false, false},
        {"zero", 0, false},
        {"zero as a double", 0.0, false},
        {"zero as text", "0", false},
        {"empty text", "", false},
        {"empty list", Value::array(), false},
        {"empty record", Value::object(), false},
        {"refused record", Value::object({{"valid", false}}), false},
        {"refused as zero", Value::object({{"valid", 0}}), false},
        {"an error status", Value::object({{"level", "error"}, {"code", "refused"}}), false},
    };
    auto transaction = std::make_shared<VOTransaction>();
    transaction->setReceipt("receipt-1");
    transaction->setSignature("signature-1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        model->verifyInApp(transaction, note("accepted"), note("refused"));
        // The platform name comes first, so that the service knows which kind of receipt follows,
        // then the receipt and its signature.
        EXPECT_EQ(cloud->last("verifyInapp")->args, (Value::Array{"linux", "receipt-1", "signature-1"}));
        ASSERT_TRUE(cloud->answer("verifyInapp", c.answer));
        EXPECT_EQ(heard, (Lines{kShow, kHide, c.accepted ? "accepted" : "refused"}));
    }

    // Without an error callback a refusal offers the failure prompt.
    heard.clear();
    model->verifyInApp(transaction, note("accepted"));
    ASSERT_TRUE(cloud->answer("verifyInapp", false));
    EXPECT_EQ(heard, (Lines{kShow, "dialog NATIVE_POPUP_VERIFPAYMENT_FAIL"}));
}

// The store model tells a refusal, after which the purchase is consumed for nothing, from a call
// that got no answer, after which it stays pending: only a no about the receipt itself refuses.
TEST_F(ModelCloudTest, WithARefusalCallbackAReceiptRefusalIsToldFromAFailedCall)
{
    struct Case {
        const char* name;
        // Tells whether the reply arrives as a result or as a failure of the call. A refusal can
        // come either way, so the kind of arrival alone does not settle the outcome.
        bool answered;
        Value reply;
        const char* end;
    };
    // Among failed calls the code decides: Receipt.Replayed and Arguments.Invalid concern the
    // request itself and refuse it. An expired session, a server failure or a plain text says
    // nothing about the receipt and ends as failed.
    const std::vector<Case> cases = {
        {"a yes", true, Value::object({{"valid", true}}), "accepted"},
        {"an answer that says no", true, Value::object({{"valid", false}}), "refused"},
        {"an empty answer", true, Value(""), "refused"},
        {"a status about the receipt", false, Value::object({{"level", "error"}, {"code", "Receipt.Replayed"}}),
         "refused"},
        {"wrong arguments", false, Value::object({{"level", "error"}, {"code", "Arguments.Invalid"}}), "refused"},
        {"an expired session", false, Value::object({{"level", "error"}, {"code", "Session.Expired"}}), "failed"},
        {"the server's own failure", false, Value::object({{"level", "error"}, {"code", "Server.Store"}}),
         "failed"},
        {"no data", false, Value("ERROR - No data retrieved from server."), "failed"},
        {"a time-out", false, Value("timeout"), "failed"},
    };
    auto transaction = std::make_shared<VOTransaction>();
    transaction->setReceipt("receipt-1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        // With the third callback given, a refusal goes there and leaves the error callback for
        // calls that got no verdict. Without it, as in the test above, a refusal also ends in the
        // error callback.
        model->verifyInApp(transaction, note("accepted"), note("failed"), note("refused"));
        ASSERT_TRUE(c.answered ? cloud->answer("verifyInapp", c.reply) : cloud->fail("verifyInapp", c.reply));
        EXPECT_EQ(heard, (Lines{kShow, kHide, c.end}));
    }
    EXPECT_TRUE(prompts.empty());

    // Offline is no refusal either.
    heard.clear();
    useDevice(DeviceCase::Android);
    network->connected = false;
    model->verifyInApp(transaction, note("accepted"), note("failed"), note("refused"));
    EXPECT_EQ(heard, (Lines{kShow, kHide, "failed"}));
}

// After a verified purchase the save renews the session while the revenue report asks for its
// rate; each gets the answers to its own calls, whatever their order.
TEST_F(ModelCloudTest, TheSavesRenewalAndTheRateRequestEachGetTheirOwnAnswers)
{
    model->authenticate(note("renewed"), note("renewal failed"));
    model->getExchangeRate("USD", noteAnswer("rate"), note("rate failed"));
    // The rate is answered while the sign-in still waits for its first step. Answers must be
    // matched to the operation that asked, or this one would be taken for the account.
    ASSERT_TRUE(cloud->answer("getExchangeRate", 1.1));
    EXPECT_EQ(heard.back(), "rate 1.1");
    // An end far in the future keeps the session open, so the renewal runs through its remaining
    // two steps undisturbed.
    ASSERT_TRUE(cloud->answer("authenticate", Value::object({{"auid", "41"}, {"expire", 4e9}})));
    ASSERT_TRUE(cloud->answer("setLocale", true));
    ASSERT_TRUE(cloud->answer("getConfig", Value::object()));
    EXPECT_EQ(heard.back(), "renewed");

    // And a failed rate leaves the renewal under way alone.
    heard.clear();
    // Ending the session forces the full three steps again, which gives the failed rate a sign-in
    // to disturb. Its failure must reach "rate failed" once and leave the renewal's error callback
    // unused.
    model->deauthentication();
    model->authenticate(note("renewed"), note("renewal failed"));
    model->getExchangeRate("USD", noteAnswer("rate"), note("rate failed"));
    ASSERT_TRUE(cloud->fail("getExchangeRate"));
    ASSERT_TRUE(cloud->answer("authenticate", Value::object({{"auid", "41"}, {"expire", 4e9}})));
    ASSERT_TRUE(cloud->answer("setLocale", true));
    ASSERT_TRUE(cloud->answer("getConfig", Value::object()));
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "rate failed"), 1);
    EXPECT_EQ(heard.back(), "renewed");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "renewal failed"), 0);
}

// A gateway that takes the request and never answers: the client's time-out fails the call, and
// the overlay goes down with it.
TEST_F(ModelCloudTest, AnAnswerThatNeverComesEndsInTheErrorWithTheOverlayGone)
{
    testing_support::SilentListener listener;
    // Port 0 would mean that the listener is not accepting connections, and the test would then
    // measure a refused connection and not a missing answer.
    ASSERT_NE(listener.port(), 0);
    platform::storage::Settings::overrideForTest("cloud.host.prod",
                                                 "http://127.0.0.1:" + std::to_string(listener.port()));
    // The new host takes effect only after the configuration is reset, as it has to be put
    // together again from the settings.
    ConfigCloud::reset();
    // The fake makes way for the real client. The model was built in SetUp, before this change,
    // and still uses the new one, so it looks the service up when an operation starts.
    injector->unmap<ICloudService>();
    auto client = std::make_shared<AMFCloudService>(AMFCloudService::Options{std::string(256, 's'), 5});
    injector->mapValue<ICloudService>(client);

    model->authenticate(note("complete"), note("error"));
    // The client was given a limit of 5. After 4 the overlay is still up and no callback has run;
    // after 4 + 2 = 6 the limit has passed, and the failure hides the overlay before it calls
    // back.
    runtime.advance(4);
    EXPECT_EQ(heard, Lines{kShow});
    runtime.advance(2);
    EXPECT_EQ(heard, (Lines{kShow, kHide, "error"}));
}

} // namespace
} // namespace bramble::test
