/*
 * Drives the share and invitation commands through the event bus and checks what they ask of the
 * social network, what they post and which pop-ups they request. The login model is a fake that
 * holds each request until the test completes it, and the cloud model keeps its completion in the
 * same way, so a test can stop between any two steps. Posts and pop-up requests go into one list,
 * heard, which shows their order; calls to the login model are read through asked(). The device
 * kind, the web flag, the login state and the stored mark of an earlier question decide which path
 * a command takes.
 */
#include "controllers/commands/social/CmdInvite.hpp"
#include "controllers/commands/social/CmdShare.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/commands/build/datas/DataBuilderPushConnect.hpp"
#include "controllers/commands/build/datas/DataBuilderWarning.hpp"
#include "controllers/events/EventSocial.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/storage/sql/SQLStorageFake.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelFacebook.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOFacebookInvite.hpp"
#include "models/vos/VOFacebookShare.hpp"
#include "models/vos/VOSocial.hpp"
#include "models/vos/VOUser.hpp"
#include "utils/storage/LocalStorage.hpp"
#include "platform/core/Json.hpp"
#include "platform/core/Value.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/storage/Folders.hpp"

#include "game/controllers/commands/application/ApplicationFixture.hpp"
#include "game/fw/tools/system/DeviceCases.hpp"
#include "support/FakeFacebook.hpp"
#include "support/FakeNetworkInfo.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using testing_support::DeviceCase;
using Lines = std::vector<std::string>;

// The cloud's story post, kept with its completion for the test to answer.
class RecordingOpenGraph : public ModelCloud {
public:
    // Nothing is sent: the call becomes a line in the log, and the story and its completion are
    // kept. The second callback is ignored, so a test plays a failed post by simply not calling
    // done. The log must be set before the first post, as it is used without a null check.
    void sendOpenGraph(const std::shared_ptr<VOFacebookShare>& share, Callback onComplete, Callback) override
    {
        log->push_back(std::string("post ") + (share->isExplicit() ? "explicit" : "implicit"));
        posted.push_back(share);
        done = std::move(onComplete);
    }
    // Not owned. SetUp points it at the fixture's own list, so posts and pop-ups share one order.
    Lines* log = nullptr;
    std::vector<std::shared_ptr<VOFacebookShare>> posted;
    // Holds the completion of the latest post only; the next post replaces it, with an empty one
    // if the command passed none.
    Callback done;
};

// The story and invitation commands on a player, the social login model that the test answers
// (every call heard as a line) and the cloud's post.
class CmdShareTest : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        _savedStorage = platform::storage::Folders::storageDir();
        // The storage folder is moved to a temporary one before LocalStorage is opened, so the
        // marks written here stay out of the usual folder and out of other tests.
        platform::storage::Folders::setStorageDir(_folder.path());
        LocalStorage::resetForTest();
        LocalStorage::getInstance().initialize(ConfigApplication::COOKIE_NAME);
        users->setStorage(std::make_shared<SQLStorageFake>());
        users->create();
        injector->mapValue<ModelUser>(users);
        // The injector builds the fake under the type the commands ask for, which is what makes
        // the static cast on the next line valid.
        injector->mapSingletonOf<ModelFacebook, FakeFacebook>();
        facebook = std::static_pointer_cast<FakeFacebook>(injector->getInstance<ModelFacebook>());
        cloud->log = &heard;
        injector->mapValue<ModelCloud>(cloud);
        commands->mapEvent<CmdShare, EventSocial>(EventSocial::CMD_SHARE);
        commands->mapEvent<CmdInvite, EventSocial>(EventSocial::CMD_INVITE);
        hear({EventUI::CMD_BUILD_PUSH_CONNECT, EventUI::CMD_BUILD_WARNING});
        // A second listener on the same event keeps the builder itself, so that tests can read its
        // texts and press its buttons through the callbacks.
        bus->addEventListener(EventUI::CMD_BUILD_PUSH_CONNECT, [this](platform::Event& event) {
            prompt =
                std::dynamic_pointer_cast<DataBuilderPushConnect>(static_cast<EventUI&>(event).dataBuilder());
        });
        bus->addEventListener(EventUI::CMD_BUILD_WARNING, [this](platform::Event& event) {
            warning =
                std::dynamic_pointer_cast<DataBuilderWarning>(static_cast<EventUI&>(event).dataBuilder());
        });
        // A phone is the starting point; tests for the desktop or the web change it themselves.
        useDevice(DeviceCase::Android);
    }
    void TearDown() override
    {
        // Held callbacks hold their commands.
        prompt.reset();
        // The cloud and login fakes are emptied while the models still exist; otherwise a callback
        // would keep its command alive past the end of the test.
        cloud->done = nullptr;
        facebook->logins.clear();
        facebook->permissionRequests.clear();
        facebook->invites.clear();
        facebook.reset();
        LocalStorage::resetForTest();
        platform::storage::Folders::setStorageDir(_savedStorage);
        platform::device::NativeExtensions::reset();
        // The flag is static, so leaving it set would turn the tests that follow into web tests.
        ConfigApplication::PLATFORM_WEB = false;
        ApplicationFixture::TearDown();
    }

    void useDevice(DeviceCase kind) { testing_support::useDevice(kind, network); }
    // The device kind is the same as for the desktop case; the flag alone makes it the web. It is
    // set after the device.
    void useWeb()
    {
        useDevice(DeviceCase::Linux);
        ConfigApplication::PLATFORM_WEB = true;
    }

    void share(bool isExplicit)
    {
        auto story = std::make_shared<VOFacebookShare>(isExplicit);
        story->setAction_type(std::string("win"));
        story->setObject_id(std::string("race"));
        auto social = std::make_shared<VOSocial>();
        social->setFacebookShare(story);
        EventSocial request(EventSocial::CMD_SHARE, nullptr, social);
        bus->dispatchEvent(request);
    }
    void invite()
    {
        auto social = std::make_shared<VOSocial>();
        // The second argument is the message, the part that asked() prints, as in "invite Race
        // with me".
        social->setFacebookInvite(std::make_shared<VOFacebookInvite>(
            std::string("Come"), std::string("Race with me"), std::string()));
        EventSocial request(EventSocial::CMD_INVITE, nullptr, social);
        bus->dispatchEvent(request);
    }

    // What the social model was asked, in a line each.
    Lines asked() const
    {
        // The lines are grouped by kind and are not in order of time: all logins, then all
        // permission questions, then all invitations. A login made after a question is still
        // listed before it. The order between kinds has to be checked step by step, as the tests
        // do by calling this after each action.
        Lines lines;
        for (std::size_t i = 0; i < facebook->logins.size(); ++i)
            lines.push_back("login");
        for (const auto& request : facebook->permissionRequests)
            lines.push_back("ask " + request.permissions.at(0));
        for (const auto& sent : facebook->invites)
            lines.push_back("invite " + sent.vo->message().value_or(""));
        return lines;
    }
    // Answers the latest question. At least one must be waiting, since back() on an empty vector
    // is undefined.
    void grantPermission() { facebook->permissionRequests.back().onComplete(); }
    int virality() const { return users->user()->viralityActions(); }
    std::string storedAsked() const
    {
        // A missing mark and one that is not a string both read as "(none)", so a stored false
        // looks the same as no mark at all.
        const platform::Value value = LocalStorage::getInstance().getData(CmdShare::KEY_ASKED_PUBLISH);
        return value.isString() ? value.asString() : "(none)";
    }

    std::shared_ptr<ModelUser> users = std::make_shared<ModelUser>();
    std::shared_ptr<FakeFacebook> facebook;
    std::shared_ptr<RecordingOpenGraph> cloud = std::make_shared<RecordingOpenGraph>();
    std::shared_ptr<testing_support::FakeNetworkInfo> network =
        std::make_shared<testing_support::FakeNetworkInfo>();
    // Only the latest pop-up of each kind is kept, and null means that none was requested.
    std::shared_ptr<DataBuilderPushConnect> prompt;
    std::shared_ptr<DataBuilderWarning> warning;

private:
    testing_support::TempDir _folder;
    std::filesystem::path _savedStorage;
};

TEST_F(CmdShareTest, TheDesktopBuildSharesAndInvitesNothing)
{
    useDevice(DeviceCase::Linux);
    // Login and permission are both given, so the device is the one thing left that can hold the
    // commands back.
    facebook->logged = true;
    facebook->granted = {"publish_actions"};
    share(true);
    share(false);
    invite();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(asked().empty());
    EXPECT_EQ(virality(), 0);
}

// The web build asks nothing of the social network before a post; only an explicit story is
// confirmed and counted.
TEST_F(CmdShareTest, OnTheWebAStoryIsPostedAtOnceAndOnlyAnExplicitOneIsConfirmed)
{
    useWeb();
    share(false);
    EXPECT_EQ(heard, Lines{"post implicit"});
    // The implicit story passes an empty completion, so there is nothing for the cloud to call
    // when it is posted.
    EXPECT_FALSE(cloud->done) << "an implicit post hears nothing back";

    share(true);
    // The check stops the test here if the completion is empty, before it is called below.
    ASSERT_TRUE(cloud->done);
    EXPECT_TRUE(asked().empty());
    EXPECT_EQ(virality(), 0) << "counted only once posted";
    // Stands for the cloud's answer. The confirmation pop-up and the count both come from this
    // call, which is why virality was still 0 just before it.
    cloud->done();
    EXPECT_EQ(heard, (Lines{"post implicit", "post explicit",
                            "UIEvent.CMD_BUILD_WARNING ViewWarning popupHigh RightToLeft"}));
    EXPECT_EQ(virality(), 1);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->title, "NATIVE_POPUP_TITLE_INFORMATION");
    EXPECT_EQ(warning->message, "SHARING_DONE");
    EXPECT_EQ(warning->button1, "NATIVE_POPUP_BUTTON_CONTINUE");
    EXPECT_FALSE(warning->callback1);
    EXPECT_FALSE(warning->callback2);
}

// A phone without an active login drops the game's stories; the player's own share asks to
// connect first, then logs in, asks for the permission and posts.
TEST_F(CmdShareTest, OnAPhoneWithoutLoginAnImplicitStoryIsDroppedAndAnExplicitOneAsksToConnect)
{
    // The fixture starts as a phone, and no login has been set.
    share(false);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(asked().empty());
    // A dropped story must not use up the single permission question, so no mark may be written
    // here.
    EXPECT_EQ(storedAsked(), "(none)");

    share(true);
    EXPECT_EQ(heard, Lines{"UIEvent.CMD_BUILD_PUSH_CONNECT ViewPushConnect popupHigh RightToLeft"});
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->title, "FBPOPUP_TITLE");
    EXPECT_EQ(prompt->message, "FBPOPUP_DESCRIPTION");
    EXPECT_EQ(prompt->button1, "FBPOPUP_BUTTON");
    EXPECT_EQ(prompt->button2, "NATIVE_POPUP_BUTTON_NO");
    EXPECT_FALSE(prompt->callback2) << "a refusal does nothing";
    EXPECT_TRUE(asked().empty()) << "nothing before the player's choice";

    // Pressing the first button resumes the share that the pop-up interrupted; the story does not
    // have to be sent again.
    prompt->callback1();
    EXPECT_EQ(asked(), Lines{"login"});
    // The login ends without publish_actions among the granted permissions, so the question must
    // come before the post.
    facebook->completeLogin();
    EXPECT_EQ(asked(), (Lines{"login", "ask publish_actions"}));
    grantPermission();
    cloud->done();
    EXPECT_EQ(virality(), 1);
    EXPECT_EQ(heard.back(), "UIEvent.CMD_BUILD_WARNING ViewWarning popupHigh RightToLeft");
}

// An explicit story runs the whole login again, then posts with the permission it read, or asks
// for it first; a login or a post that never completes confirms and counts nothing.
TEST_F(CmdShareTest, AnExplicitStoryLogsInAgainBeforeItsPost)
{
    // Even with an active login, an explicit story starts a new one.
    facebook->logged = true;
    share(true);
    EXPECT_EQ(asked(), Lines{"login"});
    EXPECT_TRUE(heard.empty()) << "no post before the login completed";
    facebook->cancelLogin();
    EXPECT_TRUE(heard.empty());

    // The permission is in place before the login completes, so this time the command goes
    // straight to the post.
    facebook->granted = {"publish_actions"};
    share(true);
    facebook->completeLogin();
    EXPECT_EQ(heard, Lines{"post explicit"});
    EXPECT_EQ(asked(), (Lines{"login", "login"})) << "granted: not asked";
    cloud->done = nullptr; // the post failed and its prompt was cancelled
    EXPECT_EQ(virality(), 0);

    // Without the grant, the next login leads to the question again, although an earlier one had
    // found the permission.
    facebook->granted.clear();
    share(true);
    facebook->completeLogin();
    // The request lists were never cleared, so the three logins are those of all three shares in
    // this test.
    EXPECT_EQ(asked(), (Lines{"login", "login", "login", "ask publish_actions"}));
    EXPECT_EQ(heard.size(), 1u) << "no post before the permission";
    grantPermission();
    cloud->done();
    EXPECT_EQ(heard, (Lines{"post explicit", "post explicit",
                            "UIEvent.CMD_BUILD_WARNING ViewWarning popupHigh RightToLeft"}));
    EXPECT_EQ(virality(), 1);
    EXPECT_EQ(storedAsked(), "(none)") << "explicit stories leave the implicit ones' question alone";
}

// The game's stories ask for the permission once per installation, whatever the answer; a grant
// counts only after the next login has read it.
TEST_F(CmdShareTest, ImplicitStoriesAskForThePermissionOnlyOnce)
{
    struct Case {
        const char* name;
        bool grant;
    };
    for (const Case& c : {Case{"refused", false}, Case{"granted", true}}) {
        SCOPED_TRACE(c.name);
        // Purging the store removes the mark of the earlier question, so each case starts like a
        // new installation.
        LocalStorage::getInstance().purge();
        facebook->permissionRequests.clear();
        heard.clear();
        facebook->logged = true;
        // The permission is withdrawn in the model, which leaves the stored mark as the only thing
        // that can prevent a question.
        facebook->granted.clear();
        share(false);
        EXPECT_EQ(storedAsked(), "1") << "kept before the question";
        EXPECT_EQ(asked(), Lines{"ask publish_actions"});
        // A refusal calls nothing back: the command gave the chain no refusal path.
        if (c.grant) {
            // The post follows at once from the answer, but the fake's granted list stays empty.
            // That is why the next two stories are dropped in both cases.
            grantPermission();
            EXPECT_EQ(heard, Lines{"post implicit"});
        }
        heard.clear();
        share(false);
        share(false);
        EXPECT_EQ(asked(), Lines{"ask publish_actions"}) << "never asked again";
        EXPECT_TRUE(heard.empty()) << "dropped until a login reads the permission";
    }
    // Filling the list stands for a login that has read the permission. The mark is still stored,
    // and the story is now posted without a question.
    facebook->granted = {"publish_actions"};
    share(false);
    EXPECT_EQ(heard, Lines{"post implicit"});
    EXPECT_EQ(virality(), 0);
    // The single question is the one from the last case; the story that was just posted added
    // none.
    EXPECT_TRUE(asked().size() == 1 && facebook->logins.empty()) << "an implicit story never logs in";
}

// A value that reads as none (empty, false) lets the question be asked.
TEST_F(CmdShareTest, AnEmptyOrFalseMarkCountsAsNotAsked)
{
    for (const platform::Value& mark : {platform::Value(std::string()), platform::Value(false)}) {
        SCOPED_TRACE(platform::toJson(mark));
        facebook->permissionRequests.clear();
        // The mark is overwritten directly in the store, under the same key the command reads.
        LocalStorage::getInstance().addData(CmdShare::KEY_ASKED_PUBLISH, mark);
        facebook->logged = true;
        share(false);
        EXPECT_EQ(asked(), Lines{"ask publish_actions"});
        // Asking replaces the empty or false mark with "1", so the next story would find the
        // question already asked.
        EXPECT_EQ(storedAsked(), "1");
    }
}

TEST_F(CmdShareTest, AnInvitationLogsInThenOpensTheDialog)
{
    struct Case {
        const char* name;
        bool web;
        bool logged;
    };
    for (const Case& c : {Case{"web", true, false}, Case{"phone", false, true}}) {
        SCOPED_TRACE(c.name);
        facebook->logins.clear();
        facebook->invites.clear();
        if (c.web)
            useWeb();
        facebook->logged = c.logged;
        invite();
        EXPECT_EQ(asked(), Lines{"login"});
        // The dialog is opened by the login's completion, so the invitation may appear only after
        // this call.
        facebook->completeLogin();
        EXPECT_EQ(asked(), (Lines{"login", "invite Race with me"}));
        facebook->completeInvite();
        EXPECT_TRUE(heard.empty()) << "its completion is only logged";
    }
}

// Not logged in on a phone: the connect pop-up first; closed, nothing is sent.
TEST_F(CmdShareTest, AnInvitationWithoutLoginWaitsForTheConnectButton)
{
    invite();
    EXPECT_EQ(heard, Lines{"UIEvent.CMD_BUILD_PUSH_CONNECT ViewPushConnect popupHigh RightToLeft"});
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(prompt->callback2) << "its close button sends nothing";
    EXPECT_TRUE(asked().empty());

    // The record of the original request must survive the wait: its message appears in the dialog
    // after the login.
    prompt->callback1();
    facebook->completeLogin();
    EXPECT_EQ(asked(), (Lines{"login", "invite Race with me"}));
    // The connect pop-up is still the only line, so neither the login nor the invitation has
    // requested another screen.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(CmdShareTest, ARequestWithoutItsRecordSendsNothing)
{
    // With a login in place the connect pop-up cannot be what stops the request; the missing
    // record has to.
    facebook->logged = true;
    for (const char* type : {EventSocial::CMD_SHARE, EventSocial::CMD_INVITE}) {
        // Two kinds of absence are tried for each command: a social record with neither a story
        // nor an invitation in it, and no social record at all.
        EventSocial empty(type, nullptr, std::make_shared<VOSocial>());
        bus->dispatchEvent(empty);
        EventSocial none(type, nullptr, nullptr);
        bus->dispatchEvent(none);
    }
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(asked().empty());
}

} // namespace
} // namespace bramble::test
