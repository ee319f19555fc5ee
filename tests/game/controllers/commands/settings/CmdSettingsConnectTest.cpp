/*
 * Checks the command that links or unlinks the player's social account from the settings. A
 * request goes out on the bus; the test then plays the player, by calling the prompt's button
 * callback, and the network, by calling the login callback that a scripted model has stored. The
 * outcome is read from the events heard: a connected answer for the player's own account, a reboot
 * for another one, and nothing after a cancel or failure. Login answers come after the dispatch
 * has returned, so the command has to outlive its own execution.
 */
#include "controllers/commands/settings/CmdSettingsConnect.hpp"

#include "controllers/commands/build/datas/DataBuilderPushConnect.hpp"
#include "controllers/events/EventSettings.hpp"
#include "fw/tools/storage/sql/SQLStorageFake.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelFacebook.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOUser.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/controllers/commands/application/ApplicationFixture.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using Lines = std::vector<std::string>;

// The social network with a login that the test answers as the SDK would.
class ScriptedFacebook : public ModelFacebook {
public:
    // Stores the completion callback instead of calling it, so the test chooses when and how the
    // login ends. The count goes up even if no answer ever follows.
    void login(OnComplete onComplete, Callback onCancel, Callback onError) override
    {
        ++logins;
        pending = std::move(onComplete);
        cancelled = onCancel != nullptr || onError != nullptr;
    }
    // Sets the state that decides whether a connect request logs in at once or shows the prompt
    // first.
    void setLogged(bool logged) { _logged = logged; }

    int logins = 0;
    OnComplete pending;
    // Whether a caller handed the model a cancel or error path of its own.
    bool cancelled = false;
};

class CmdSettingsConnectTest : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        user->setStorage(storage);
        user->create();
        // This id comes back as the "auid" of the connected answer, so "4242" in the expected
        // strings must match it.
        user->user()->setAid("4242");
        modelSave->setStorage(storage);
        // Only the user model takes part in saving here; the other seven places are left null.
        modelSave->setModels({user, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, user);
        injector->mapValue<ModelUser>(user);
        injector->mapValue<ModelSave>(modelSave);
        injector->mapSingleton<ModelCloud>();
        injector->mapSingletonOf<ModelFacebook, ScriptedFacebook>();
        // The injector hands out its single instance under the base type. The cast holds because
        // the mapping above names ScriptedFacebook, and the test then scripts the same object the
        // command receives.
        facebook = std::static_pointer_cast<ScriptedFacebook>(injector->getInstance<ModelFacebook>());
        commands->mapEvent<CmdSettingsConnect, EventSettings>(EventSettings::CMD_CONNECT);

        hear({EventUI::CMD_BUILD_PUSH_CONNECT, EventApplication::CMD_REBOOT});
        bus->addEventListener(EventUI::CMD_BUILD_PUSH_CONNECT, [this](platform::Event& event) {
            // Keeps the prompt's data so a test can press its buttons. If the builder were of
            // another type the pointer would be null, and the check for a prompt would fail.
            prompt = std::dynamic_pointer_cast<DataBuilderPushConnect>(
                dynamic_cast<EventUI&>(event).dataBuilder());
        });
        bus->addEventListener(EventSettings::CONNECTED, [this](platform::Event& event) {
            // Adds the account id and on or off to the event type, because the type alone would
            // not tell a link from an unlink.
            const platform::Value& answer = dynamic_cast<EventSettings&>(event).dataValue();
            heard.push_back(event.type() + " " + answer.get("auid").asString() + " " +
                            (answer.get("connected").asBool(false) ? "on" : "off"));
        });
        // The translations are shared by the whole process, so they are installed for each test
        // and cleared in TearDown.
        platform::text::Translations::install(
            platform::text::MoCatalogue::parse(testing_support::moFile({
                                                   {"FBPOPUP_TITLE", "Play with friends"},
                                                   {"FBPOPUP_DESCRIPTION", "Link your farm"},
                                                   {"FBPOPUP_BUTTON", "Connect"},
                                                   {"NATIVE_POPUP_BUTTON_NO", "No"},
                                               }))
                .value());
    }
    void TearDown() override
    {
        platform::text::Translations::clear();
        ApplicationFixture::TearDown();
    }

    void ask(bool on)
    {
        EventSettings request(EventSettings::CMD_CONNECT, nullptr, on);
        bus->dispatchEvent(request);
    }

    std::shared_ptr<SQLStorageFake> storage = std::make_shared<SQLStorageFake>();
    std::shared_ptr<ModelUser> user = std::make_shared<ModelUser>();
    std::shared_ptr<ModelSave> modelSave = std::make_shared<ModelSave>();
    std::shared_ptr<ScriptedFacebook> facebook;
    std::shared_ptr<DataBuilderPushConnect> prompt;
};

enum class Prompt { Skipped, Accepted, Declined };
// Own and Other are the true and false passed to the login callback. Nothing means the callback is
// never called, which covers both a cancel and a failure.
enum class Answer { Own, Other, Nothing };

// These strings must match the recorded format exactly; the prompt's one also fixes its layer and
// its transition.
const char* kPrompt = "UIEvent.CMD_BUILD_PUSH_CONNECT ViewPushConnect popupHigh RightToLeft";
const char* kConnected = "EventSettings.CONNECTED 4242 on";
const char* kReboot = "EventApplication.CMD_REBOOT";

// Each request runs a fresh command and the test answers only after the dispatch has returned,
// so every answer reaches a command that kept itself alive for it.
TEST_F(CmdSettingsConnectTest, ConnectingLogsInAtOnceOrAfterThePromptAndAnswersOnlyTheOwnAccount)
{
    // The first three members after the name are the script, and the last two are the expected
    // number of logins and the expected events in order.
    struct Case {
        const char* name;
        bool logged;
        Prompt prompt;
        Answer answer;
        int logins;
        Lines heard;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"logged in, own account",         true,  Prompt::Skipped,  Answer::Own,     1, {kConnected}},
        {"logged in, another account",     true,  Prompt::Skipped,  Answer::Other,   1, {kReboot}},
        {"logged in, cancelled or failed", true,  Prompt::Skipped,  Answer::Nothing, 1, {}},
        {"prompted, own account",          false, Prompt::Accepted, Answer::Own,     1, {kPrompt, kConnected}},
        {"prompted, another account",      false, Prompt::Accepted, Answer::Other,   1, {kPrompt, kReboot}},
        {"prompted, cancelled or failed",  false, Prompt::Accepted, Answer::Nothing, 1, {kPrompt}},
        {"prompt declined",                false, Prompt::Declined, Answer::Nothing, 0, {kPrompt}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One fixture serves all the cases, so the events, prompt, login count and stored callback
        // are cleared before each request.
        heard.clear();
        prompt.reset();
        facebook->logins = 0;
        facebook->pending = nullptr;
        facebook->setLogged(c.logged);

        ask(true);
        if (c.prompt == Prompt::Skipped) {
            EXPECT_EQ(prompt, nullptr);
        } else {
            ASSERT_NE(prompt, nullptr);
            EXPECT_EQ(facebook->logins, 0) << "no login before the player agreed";
            // The accept callback must be set even in the declined case, where it is simply never
            // called.
            ASSERT_TRUE(prompt->callback1);
            if (c.prompt == Prompt::Accepted)
                prompt->callback1();
            // The pop-up drops its record when it goes.
            prompt.reset();
        }
        EXPECT_EQ(facebook->logins, c.logins);
        EXPECT_FALSE(facebook->cancelled) << "the model's own dialogs handle a cancel or failure";
        if (c.answer != Answer::Nothing) {
            ASSERT_TRUE(facebook->pending);
            facebook->pending(c.answer == Answer::Own);
        }
        // Drops the login callback, so an unanswered login ends here and cannot be answered by a
        // later case.
        facebook->pending = nullptr;
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(CmdSettingsConnectTest, ThePromptCarriesTheTranslatedTextsAndNoRefusalAction)
{
    ask(true);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->title, "Play with friends");
    EXPECT_EQ(prompt->message, "Link your farm");
    EXPECT_EQ(prompt->button1, "Connect");
    EXPECT_EQ(prompt->button2, "No");
    EXPECT_FALSE(prompt->callback2) << "closing the prompt leaves the switch off and answers nothing";
}

// Starts from "remote" and logged in so that both changes show: saving falls back to "local" and
// the network session ends. The off answer still carries the player's id, and no login is tried.
TEST_F(CmdSettingsConnectTest, DisconnectingLogsOutThenAnswersOff)
{
    modelSave->saveType = "remote";
    facebook->setLogged(true);
    ask(false);
    EXPECT_EQ(heard, Lines{"EventSettings.CONNECTED 4242 off"});
    EXPECT_EQ(modelSave->saveType, "local");
    EXPECT_FALSE(facebook->isLogged());
    EXPECT_EQ(facebook->logins, 0);
}

} // namespace
} // namespace bramble::test
