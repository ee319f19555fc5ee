/*
 * Checks the login, logout, permissions and invitations of ModelFacebook, in two fixtures that
 * write what they hear into an ordered list. The small fixture turns a save request into a line of
 * text with the player's state at that moment. The chain fixture runs the game's models on a
 * database and scripts the social network, the cloud client and the dialogs around them. On a
 * phone a login goes from the social session through three reads to the cloud calls, and ends in
 * the caller's complete or cancel, or in a reboot. Tests hold, answer or fail single steps.
 */
#include "models/ModelFacebook.hpp"

#include "config/ConfigApplication.hpp"
#include "config/ConfigCloud.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/net/services/ICloudService.hpp"
#include "fw/tools/storage/sql/SQLStorageFake.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "controllers/commands/build/datas/DataBuilderDialog.hpp"
#include "managers/dialogs/Dialog.hpp"
#include "managers/dialogs/InGameDialog.hpp"
#include "managers/social/FacebookManager.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelCloudSave.hpp"
#include "models/ModelDownload.hpp"
#include "models/ModelFriends.hpp"
#include "models/ModelMarketing.hpp"
#include "models/ModelPacks.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelUser.hpp"
#include "models/SaveTypes.hpp"
#include "models/vos/VOFacebookInvite.hpp"
#include "models/vos/VOUser.hpp"
#include "tracking/InsightEvents.hpp"
#include "utils/getTimeStamp.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/web/PageBridge.hpp"

#include "game/controllers/commands/GameCommandsFixture.hpp"
#include "game/controllers/commands/application/ApplicationFixture.hpp"
#include "game/managers/dialogs/FakeNativeDialog.hpp"
#include "support/FakeNetworkInfo.hpp"
#include "support/GameState.hpp"
#include "support/RecordingCloudService.hpp"
#include "support/RecordingHostPage.hpp"
#include "support/ScriptedSocialNetwork.hpp"

#include <gtest/gtest.h>

#include <algorithm>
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

class ModelFacebookTest : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        user->setStorage(storage);
        user->create();
        // The player starts out linked, with a social id, a token and the remote save type, so
        // that a logout has something to undo.
        user->user()->setNid("10001");
        user->user()->setFbToken("token");
        modelSave->saveType = "remote";
        // The values are mapped before the first getInstance(), so the singletons built later work
        // on the same user and save objects as the test.
        injector->mapValue<ModelUser>(user);
        injector->mapValue<ModelSave>(modelSave);
        injector->mapSingleton<ModelCloud>();
        injector->mapSingleton<ModelFacebook>();
        hear({EventUI::CMD_BUILD_WAITING, EventUI::HIDE});
        // What the save request would write.
        bus->addEventListener(EventApplication::CMD_SAVE, [this](platform::Event& event) {
            const bool counted = dynamic_cast<EventApplication&>(event).dataValue().asBool(false);
            // The text is made when the event arrives, so it shows whether the player was already
            // unlinked when the save was asked for. "counted" appears when the event's data is
            // true.
            heard.push_back(std::string("save ") + (counted ? "counted " : "") + modelSave->saveType +
                            " nid \"" + user->user()->nid() + "\" token \"" + user->user()->fbToken() + "\"");
        });
    }

    std::shared_ptr<SQLStorageFake> storage = std::make_shared<SQLStorageFake>();
    std::shared_ptr<ModelUser> user = std::make_shared<ModelUser>();
    std::shared_ptr<ModelSave> modelSave = std::make_shared<ModelSave>();
};

TEST_F(ModelFacebookTest, ALogoutUnlinksTheSaveSavesItCountedAndCompletesOnceTheOverlayIsGone)
{
    auto facebook = injector->getInstance<ModelFacebook>();
    facebook->logout([this] { heard.push_back("complete"); });
    // The save line already reads local with an empty id and token, so the unlinking comes before
    // the save. The caller's callback is last, after the overlay is hidden.
    EXPECT_EQ(heard, (Lines{"UIEvent.CMD_BUILD_WAITING ViewWaiting high RightToLeft",
                            "save counted local nid \"\" token \"\"",
                            "UIEvent.HIDE ViewWaiting high RightToLeft", "complete"}));
    EXPECT_FALSE(facebook->isLogged());
}

// The login chain over the game's real models on a real database, with the phone's social
// network scripted, the cloud client recording and the phone's native dialogs answered by the
// test. Save requests are carried out as the save command writes them.
class ModelFacebookChainTest : public GameCommandsFixture {
protected:
    void SetUp() override
    {
        GameCommandsFixture::SetUp();
        // These settings are in place before the injector builds a model, and TearDown() clears
        // them again.
        platform::storage::Settings::overrideForTest("cloud.host.prod", "https://cloud.test");
        platform::storage::Settings::overrideForTest("cloud.gateway.sharedPath", "/shared/amf/amf/appid/");
        platform::storage::Settings::overrideForTest("cloud.desktopIdentity", "7");
        testing_support::useDevice(DeviceCase::Android, network);
        // The manager's state outlives a test, so it is reset before the scripted network is
        // installed and once more in TearDown().
        FacebookManager::resetForTest();
        social = ScriptedSocialNetwork::install();
        dialogs = dialog_test::FakeNativeDialog::install();
        state->save->buildDB();
        state->save->pullDB();

        auto& injector = *state->injector;
        injector.mapValue<ICloudService>(cloud);
        injector.mapSingleton<ModelPacks>();
        injector.mapSingleton<ModelMarketing>();
        injector.mapSingleton<ModelDownload>();
        injector.mapSingleton<ModelCloud>();
        injector.mapSingleton<ModelCloudSave>();
        injector.mapSingleton<ModelFacebook>();
        facebook = injector.getInstance<ModelFacebook>();
        facebook->init("4455");

        // A method listed here gets its reply without the test's help; one that is absent stays
        // open until the test calls answer() or fail(). Tests erase an entry to stop the chain at
        // that call. The session expires an hour from now, well after a test is over.
        cloud->replies = {{"authenticate", Value::object({{"auid", "77"}, {"expire", getTimeStamp() + 3600}})},
                          {"setLocale", true},
                          {"getConfig", Value::object()},
                          {"getFriends", Value::array()},
                          {"checkSaveStatus", "SYNC"}};

        for (const char* type : {EventUI::CMD_BUILD_WAITING, EventUI::HIDE})
            state->bus->addEventListener(type, [this](platform::Event& event) {
                heard.push_back(event.type() == EventUI::HIDE ? "hide" : "wait");
            });
        // A reboot is noted and not carried out, so the models can still be looked at after it.
        state->bus->addEventListener(EventApplication::CMD_REBOOT,
                                     [this](platform::Event&) { heard.push_back("reboot"); });
        state->bus->addEventListener(EventApplication::CMD_SAVE, [this](platform::Event& event) {
            const bool counted = static_cast<EventApplication&>(event).dataValue().toInt() == 1;
            // Unlike the small fixture this writes to the database, so storedSoftMoney() can read
            // back what the game saved.
            state->save->saveDB(counted);
        });
    }

    void TearDown() override
    {
        cloud->dropOpenCalls();
        facebook.reset();
        dialog_test::FakeNativeDialog::uninstall();
        FacebookManager::resetForTest();
        platform::device::NativeExtensions::reset();
        platform::web::PageBridge::reset();
        platform::device::Device::reset();
        // The flag is static, like the constants and overrides reset around it, and would carry
        // over into the next test.
        ConfigApplication::PLATFORM_WEB = false;
        Consts::reset();
        ConfigCloud::reset();
        platform::storage::Settings::clearTestOverrides();
        GameCommandsFixture::TearDown();
    }

    VOUser& player() { return *state->get<ModelUser>()->user(); }

    // The player as a save linked to that social id, with some progress of its own.
    void linkedTo(const std::string& nid, int softMoney = 777)
    {
        player().setNid(nid);
        player().setFbToken("old-token");
        // 777 marks the progress of this save: finding it later means that the old player is still
        // there or has come back. saveDB() is called directly here, without a save event on the
        // bus.
        player().setSoftMoney(softMoney);
        state->save->saveType = SaveTypes::REMOTE;
        state->save->saveDB(false);
    }

    void login(bool withCancel = true)
    {
        // Without withCancel the callback is null, and giving up then leads to the notice about
        // the local save instead of a call back.
        facebook->login([this](bool own) { heard.push_back(own ? "complete true" : "complete false"); },
                        withCancel ? ModelFacebook::Callback([this] { heard.push_back("cancel"); }) : nullptr);
    }

    // The phone's network answers the login and the three reads as that person.
    void answerSocial(const std::string& id, Value permissions = Value::array())
    {
        social->answerSession(true);
        // The answers follow the order of the requests: profile, permissions, friends. The chain
        // asks for the next one after it has an answer, so a changed order here would give a step
        // the wrong data. The profile carries no token, so the player's token has to come from the
        // session.
        social->answerGraph(Value::object(
            {{"id", id}, {"first_name", "Ann"}, {"last_name", "Lee"}, {"email", "ann@test"}, {"locale", "fr_FR"}}));
        social->answerGraph(Value::object({{"data", std::move(permissions)}}));
        social->answerGraph(Value::object(
            {{"data", Value::array({Value::object({{"id", "1003"}, {"name", "Bob Ray"}})})}}));
    }

    // The message of the dialog on screen, then the press of its button of that label.
    std::string shownMessage() const { return dialogs->alerts.empty() ? "" : dialogs->alerts.back().message; }
    void press(const std::string& label)
    {
        ASSERT_FALSE(dialogs->alerts.empty());
        // An answer is the button's index as text: with Cancel and Retry on screen, pressing Retry
        // sends "1". A label that is not shown fails the test, but ASSERT leaves this helper
        // alone, and the calling test goes on.
        const auto& buttons = dialogs->alerts.back().buttons;
        auto at = std::find(buttons.begin(), buttons.end(), label);
        ASSERT_NE(at, buttons.end()) << label;
        dialogs->answer(std::to_string(at - buttons.begin()));
    }

    // The social ids of the 40001 events sent.
    Lines socialConnections() const
    {
        Lines nids;
        for (const auto& event : tracker->events)
            if (event.eid == InsightEvents::SOCIAL_CONNECTION_FB)
                nids.push_back(event.payload["nid"].toText());
        return nids;
    }

    // The player as the database holds it now.
    int storedSoftMoney()
    {
        // A second state on the same database sees what was saved, not the changes that are still
        // in memory.
        testing_support::GameState stored(_storage);
        stored.save->pullDB();
        return stored.get<ModelUser>()->user()->softMoney();
    }

    std::shared_ptr<FakeNetworkInfo> network = std::make_shared<FakeNetworkInfo>();
    std::shared_ptr<RecordingCloudService> cloud = std::make_shared<RecordingCloudService>();
    std::shared_ptr<ScriptedSocialNetwork> social;
    std::shared_ptr<dialog_test::FakeNativeDialog> dialogs;
    std::shared_ptr<ModelFacebook> facebook;
    Lines heard;
};

TEST_F(ModelFacebookChainTest, AFirstLinkTakesTheProfileAndCompletesThroughTheCloud)
{
    login();
    ASSERT_EQ(social->sessions.size(), 1u);
    EXPECT_EQ(social->sessions[0].permissions, (Lines{"public_profile", "user_friends"}));
    answerSocial("1001", Value::array({Value::object({{"permission", "user_friends"}, {"status", "granted"}})}));

    EXPECT_EQ(heard.back(), "complete true");
    EXPECT_EQ(socialConnections(), Lines{"1001"});
    EXPECT_TRUE(facebook->isLogged());
    EXPECT_TRUE(facebook->hasPermission("user_friends"));
    EXPECT_EQ(state->save->saveType, SaveTypes::REMOTE);
    EXPECT_EQ(player().nid(), "1001");
    EXPECT_EQ(player().fbToken(), "scripted-token") << "the open login's token, as the profile has none";
    EXPECT_TRUE(state->get<ModelFriends>()->getFriendByFbuid("1003"));
    // The friends are asked for before the save status, and "complete true" comes after the last
    // of these calls.
    EXPECT_EQ(cloud->methods(),
              (Lines{"authenticate", "setLocale", "getConfig", "getFriends", "checkSaveStatus"}));
    EXPECT_EQ(cloud->last("authenticate")->args.at(0).toText(), "facebook");
    EXPECT_TRUE(dialogs->alerts.empty());
}

TEST_F(ModelFacebookChainTest, TheSaveOwnAccountAgainSendsNothingAndCompletes)
{
    linkedTo("1001");
    login();
    answerSocial("1001");
    EXPECT_EQ(heard.back(), "complete true");
    // No connection event, as the save was already linked to this id.
    EXPECT_TRUE(socialConnections().empty());
    EXPECT_EQ(player().softMoney(), 777);
    EXPECT_EQ(storedSoftMoney(), 777);
}

TEST_F(ModelFacebookChainTest, AnotherAccountStartsAnewBeforeTheCloudAndReboots)
{
    linkedTo("1001");
    cloud->replies.erase("authenticate"); // held open, to look before the cloud answers
    login();
    answerSocial("1002");
    // The cloud has not answered yet, and the player already has the new id and fresh progress:
    // the account is decided on the profile's id, during the social part of the chain.
    EXPECT_EQ(socialConnections(), Lines{"1002"});
    EXPECT_EQ(player().nid(), "1002");
    EXPECT_NE(player().softMoney(), 777) << "a new player's progress";
    EXPECT_EQ(state->save->v, 0);

    ASSERT_TRUE(cloud->answer("authenticate", Value::object({{"auid", "78"}, {"expire", getTimeStamp() + 3600}})));
    // One answer is enough, since the later calls find their replies in cloud->replies. A changed
    // account ends in a reboot in place of the caller's complete.
    EXPECT_EQ(heard.back(), "reboot");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "complete true"), 0);
}

TEST_F(ModelFacebookChainTest, AnotherAccountThatFailsLaterGivesThePreviousSaveBack)
{
    struct Case {
        const char* name;
        const char* failing; // the cloud call that fails
        const char* message;
        bool withCancel;
        Lines ending; // what the player presses after the failure's Cancel
        const char* last;
    };
    // The chain fails at three different cloud calls. The second case repeats the first without a
    // caller's cancel: the notice about the local save follows, and after Continue the last thing
    // heard is the overlay being hidden.
    const std::vector<Case> cases = {
        {"cloud login, the caller's cancel", "authenticate", "NATIVE_POPUP_CLOUD_AUTH_FAIL", true, {}, "cancel"},
        {"cloud login, the local-save notice", "authenticate", "NATIVE_POPUP_CLOUD_AUTH_FAIL", false,
         {"NATIVE_POPUP_BUTTON_CONTINUE"}, "hide"},
        {"cloud friends", "getFriends", "NATIVE_POPUP_FBCONNECT_FAIL", true, {}, "cancel"},
        {"cloud save", "checkSaveStatus", "NATIVE_POPUP_CLOUD_AUTH_FAIL", true, {}, "cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        dialogs->alerts.clear();
        linkedTo("1001");
        // The passes share one fixture. Ending the cloud session left by the pass before makes the
        // next login ask for "authenticate" again.
        state->get<ModelCloud>()->deauthentication();
        cloud->refuse = false;
        // Taking the reply away keeps this call open for fail() below. It is put back after the
        // failures, so that the next pass finds a full set of replies.
        const Value reply = cloud->replies[c.failing];
        cloud->replies.erase(c.failing);
        login(c.withCancel);
        answerSocial("1002");
        // The cloud save makes its failed call again itself before it gives up.
        for (int i = 0; i <= (std::string(c.failing) == "checkSaveStatus" ? ModelCloudSave::MAX_RETRY : 0); ++i)
            ASSERT_TRUE(cloud->fail(c.failing));
        cloud->replies[c.failing] = reply;
        EXPECT_EQ(shownMessage(), c.message);
        EXPECT_NE(storedSoftMoney(), 777) << "the new player was saved";
        // Cancel is what brings the old player back: up to this press the database holds the new
        // one.
        press("NATIVE_POPUP_BUTTON_CANCEL");
        for (const auto& label : c.ending) {
            EXPECT_EQ(shownMessage(), "NATIVE_POPUP_INFO_LOCALSAVE");
            press(label);
        }
        EXPECT_EQ(heard.back(), c.last);
        EXPECT_EQ(player().nid(), "1001");
        EXPECT_EQ(player().fbToken(), "old-token");
        EXPECT_EQ(player().softMoney(), 777);
        EXPECT_EQ(state->save->saveType, SaveTypes::REMOTE);
        EXPECT_EQ(storedSoftMoney(), 777) << "and it is written";
        EXPECT_EQ(state->get<ModelCloud>()->id(), "") << "no session of the other account is kept";
    }
}

TEST_F(ModelFacebookChainTest, AProfileWithoutAnIdIsAFailedStepThatCanBeRetried)
{
    linkedTo("1001");
    login();
    social->answerSession(true);
    // The answer has an error in place of an id. The chain stops there with a single graph request
    // made, so permissions and friends are not asked for an unknown person.
    social->answerGraph(Value::object({{"error", Value::object({{"message", "boom"}, {"code", 2}})}}));
    EXPECT_EQ(shownMessage(), "NATIVE_POPUP_FBCONNECT_FAIL");
    EXPECT_EQ(player().nid(), "1001") << "no account decision on an empty id";
    EXPECT_EQ(player().softMoney(), 777);
    EXPECT_EQ(social->graphs.size(), 1u);

    // Retry repeats the failed step, not the whole login: the second request is "me" again, and no
    // session has to be answered in between.
    press("NATIVE_POPUP_BUTTON_RETRY");
    ASSERT_EQ(social->graphs.size(), 2u);
    EXPECT_EQ(social->graphs[1].path, "me");
    social->answerGraph(Value::object({{"id", "1001"}}));
    social->answerGraph(Value::object({{"data", Value::array()}}));
    social->answerGraph(Value::object({{"data", Value::array()}}));
    EXPECT_EQ(heard.back(), "complete true");
}

TEST_F(ModelFacebookChainTest, ACancelledLoginIsAFailureWhoseCancelReachesTheCaller)
{
    login();
    social->answerSession(false, true);
    EXPECT_EQ(shownMessage(), "NATIVE_POPUP_FBCONNECT_FAIL");
    ASSERT_EQ(dialogs->alerts.back().buttons,
              (Lines{"NATIVE_POPUP_BUTTON_CANCEL", "NATIVE_POPUP_BUTTON_RETRY"}));
    press("NATIVE_POPUP_BUTTON_CANCEL");
    EXPECT_EQ(heard, (Lines{"wait", "hide", "cancel"}));
    EXPECT_FALSE(facebook->isLogged());
    // The chain ended at the session, before its cloud part.
    EXPECT_TRUE(cloud->calls.empty());
}

TEST_F(ModelFacebookChainTest, OfflineTheLoginAsksForTheNetworkAndARetryGoesOn)
{
    network->connected = false;
    login();
    EXPECT_EQ(shownMessage(), "NATIVE_POPUP_NEEDINTERNET_FBUSER");
    // The network is checked before a session is opened. Retry checks it again and, now connected,
    // goes on to open one.
    EXPECT_TRUE(social->sessions.empty());
    network->connected = true;
    press("NATIVE_POPUP_BUTTON_RETRY");
    ASSERT_EQ(social->sessions.size(), 1u);
    answerSocial("1001");
    EXPECT_EQ(heard.back(), "complete true");
}

TEST_F(ModelFacebookChainTest, TheWebChainStartsAtTheCloudWithTheLaunchId)
{
    platform::device::Device::setWebBuild(Value::object());
    ConfigApplication::PLATFORM_WEB = true;
    // On the web the account comes from this launch id, not from a session. It equals the player's
    // id set below, which is what isMyAccount() is checked on at the end.
    Consts::USER_NID = "1001";
    player().setNid("1001");
    player().setFbToken("page-token");
    login();
    // The cloud steps put up and take down the overlay of their own; the cloud save's start takes
    // it down as well.
    EXPECT_EQ(heard, (Lines{"wait", "wait", "hide", "wait", "hide", "hide", "hide", "complete true"}));
    EXPECT_EQ(socialConnections(), Lines{"1001"});
    EXPECT_TRUE(social->sessions.empty() && social->graphs.empty());
    EXPECT_TRUE(facebook->isLogged());
    EXPECT_TRUE(facebook->isMyAccount());
}

TEST_F(ModelFacebookChainTest, TheDesktopChainRebootsAndNeverCompletes)
{
    testing_support::useDevice(DeviceCase::Linux, network);
    login();
    EXPECT_EQ(heard.back(), "reboot");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "complete true"), 0);
    // The desktop chain gives the player no social token, so this stays false although the cloud
    // calls went through.
    EXPECT_FALSE(facebook->isLogged());
    EXPECT_EQ(socialConnections(), Lines{SystemProperties::deviceID()}) << "no launch id on the desktop";
    EXPECT_TRUE(social->sessions.empty());
    // No social token: the cloud is not asked for social friends it cannot name.
    EXPECT_EQ(cloud->methods(), (Lines{"authenticate", "setLocale", "getConfig", "checkSaveStatus"}));
}

TEST_F(ModelFacebookChainTest, OnTheDesktopAFailedCloudStepOffersTheGameOwnRetry)
{
    testing_support::useDevice(DeviceCase::Linux, network);
    // With the native dialog removed, the failure is shown by the in-game dialog set below, which
    // appears as a SHOW event on the bus.
    dialog_test::FakeNativeDialog::uninstall();
    auto inGame = std::make_shared<InGameDialog>();
    inGame->setEventDispatcher(state->bus);
    Dialog::setInGame(inGame);
    std::vector<std::shared_ptr<DataBuilderDialog>> shown;
    state->bus->addEventListener(EventUI::SHOW, [&shown](platform::Event& event) {
        // A SHOW event can carry other data than a dialog; the casts then give null and the event
        // is passed over.
        auto* ui = dynamic_cast<EventUI*>(&event);
        if (auto record = ui ? std::dynamic_pointer_cast<DataBuilderDialog>(ui->dataBuilder()) : nullptr)
            shown.push_back(record);
    });

    // The first "authenticate" is scripted to fail, and the repeated one finds the reply from
    // SetUp(). That makes the two calls counted below.
    cloud->script("authenticate", std::nullopt);
    login();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->message, "NATIVE_POPUP_CLOUD_AUTH_FAIL");
    auto retry = std::find(shown[0]->buttons.begin(), shown[0]->buttons.end(), "NATIVE_POPUP_BUTTON_RETRY");
    ASSERT_NE(retry, shown[0]->buttons.end());
    shown[0]->answer(std::to_string(retry - shown[0]->buttons.begin()), "");
    EXPECT_EQ(cloud->count("authenticate"), 2u);
    EXPECT_EQ(heard.back(), "reboot");
}

TEST_F(ModelFacebookChainTest, LogoutOfflineShowsItsDialogAndCancelLeavesThePlayerLoggedIn)
{
    login();
    answerSocial("1001");
    heard.clear();
    network->connected = false;
    // No cancel callback is given, so after the dialog's Cancel the list ends with the overlay
    // hidden.
    facebook->logout([this] { heard.push_back("logged out"); }, nullptr);
    EXPECT_EQ(shownMessage(), "NATIVE_POPUP_NEEDINTERNET_FBDISCONECT");
    press("NATIVE_POPUP_BUTTON_CANCEL");
    EXPECT_EQ(heard, (Lines{"wait", "hide"}));
    EXPECT_TRUE(facebook->isLogged());
    EXPECT_EQ(player().nid(), "1001");
    // Giving up leaves the social session open. The count reaches 1 with the second logout, which
    // shows that the first one closed nothing.
    EXPECT_EQ(social->closes, 0);

    network->connected = true;
    facebook->logout([this] { heard.push_back("logged out"); }, nullptr);
    EXPECT_EQ(heard.back(), "logged out");
    EXPECT_EQ(social->closes, 1);
    EXPECT_FALSE(facebook->isLogged());
    EXPECT_EQ(state->save->saveType, SaveTypes::LOCAL);
}

TEST_F(ModelFacebookChainTest, APublishPermissionShowsOnlyAfterTheNextLogin)
{
    const auto granted = [](const char* name) {
        return Value::object({{"permission", name}, {"status", "granted"}});
    };
    login();
    answerSocial("1001", Value::array({granted("public_profile")}));
    facebook->askPublishPermissions({"publish_actions"}, [this] { heard.push_back("granted"); });
    // A publish permission is asked for in a session of its own kind, which names the new
    // permission and not those of the login.
    ASSERT_EQ(social->sessions.back().kind, ScriptedSocialNetwork::Kind::ReauthorizePublish);
    EXPECT_EQ(social->sessions.back().permissions, Lines{"publish_actions"});
    social->answerSession(true);
    EXPECT_EQ(heard.back(), "granted");
    // Granted, yet not listed: hasPermission() goes by the permissions read during a login, and no
    // login has run since.
    EXPECT_FALSE(facebook->hasPermission("publish_actions"));

    // The open login completes at once; a permission the new answer leaves out keeps its status.
    social->expiration = getTimeStamp() + 3600;
    login();
    social->answerGraph(Value::object({{"id", "1001"}}));
    social->answerGraph(Value::object({{"data", Value::array({granted("publish_actions")})}}));
    social->answerGraph(Value::object({{"data", Value::array()}}));
    EXPECT_TRUE(facebook->hasPermission("publish_actions"));
    EXPECT_TRUE(facebook->hasPermission("public_profile"));
}

TEST_F(ModelFacebookChainTest, TheWebInvitationGoesToThePageAndAPlainOneNamesNoObject)
{
    platform::device::Device::setWebBuild(Value::object());
    ConfigApplication::PLATFORM_WEB = true;
    struct Case {
        const char* to;
        Value answer;
        const char* ending;
        const char* action;
    };
    // Three ways an invitation ends: an answer with a request, an empty object, which still counts
    // as sent, and a null Value, which counts as failed. The second case also has no recipient.
    for (const Case& c : {Case{"1002,1003", Value::object({{"request", "9"}}), "sent", "askfor"},
                          Case{"", Value::object(), "sent", ""}, Case{"1002", Value(), "failed", "askfor"}}) {
        SCOPED_TRACE(c.to);
        heard.clear();
        auto page = testing_support::RecordingHostPage::install("inviteCallback");
        auto record = std::make_shared<VOFacebookInvite>("Ask", "A ticket, please", c.to, nullptr, std::nullopt,
                                                         "askfor", "418305", "ticket");
        facebook->invite(record, [this] { heard.push_back("sent"); }, [this] { heard.push_back("failed"); });
        ASSERT_EQ(page->calls.size(), 1u);
        EXPECT_EQ(page->calls[0].name, "invite");
        const auto& arguments = page->calls[0].arguments;
        ASSERT_EQ(arguments.size(), 8u);
        EXPECT_EQ(arguments[0].toText(), c.to);
        // Without a recipient the arguments 3, 6 and 7 go out as empty texts although the record
        // has values for them. With "1002" they are "ticket", "418305" and "askfor".
        EXPECT_EQ(arguments[3].toText(), std::string(c.action).empty() ? "" : "ticket");
        EXPECT_EQ(arguments[6].toText(), std::string(c.action).empty() ? "" : "418305");
        EXPECT_EQ(arguments[7].toText(), c.action);
        EXPECT_EQ(record->action_type(), "askfor") << "the caller's record stays as it was";
        ASSERT_TRUE(platform::web::PageBridge::call("inviteCallback", {c.answer}).ok());
        EXPECT_EQ(heard, (Lines{"wait", "hide", c.ending}));
        // The callback serves one answer and is then taken away, whether the invitation was sent
        // or failed.
        EXPECT_FALSE(platform::web::PageBridge::hasCallback("inviteCallback"));
    }
}

TEST_F(ModelFacebookChainTest, APhoneInvitationClosedWithoutSendingStillCompletes)
{
    auto record = std::make_shared<VOFacebookInvite>("Ask", "A ticket, please", "1002");
    facebook->invite(record, [this] { heard.push_back("sent"); });
    ASSERT_EQ(social->dialogs.size(), 1u);
    EXPECT_EQ(social->dialogs[0].method, "apprequests");
    // The phone's dialog gets the record's parameters unchanged.
    EXPECT_EQ(social->dialogs[0].parameters, record->getParameters());
    // The empty object is the answer of a dialog closed without sending; the caller gets the same
    // callback as for a sent invitation.
    social->answerDialog(Value::object());
    EXPECT_EQ(heard, (Lines{"wait", "hide", "sent"}));
}

} // namespace
} // namespace bramble::test
