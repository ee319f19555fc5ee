/*
 * Runs the command that leaves the intro for the main screens, once for each combination of
 * device, button and login answer. A subclass keeps the login callbacks in statics instead of
 * contacting the social network; the test then calls one of them and compares the tracked ids and
 * the events sent with the row. There are two outcomes, the main screens in a fixed order or a
 * single reboot request. Since all rows share one test body, the world, the tracker and those
 * statics are reset before each of them.
 */
#include "controllers/commands/application/CmdStartViews.hpp"

#include "controllers/events/EventFTU.hpp"
#include "tracking/InsightEvents.hpp"

#include "ApplicationFixture.hpp"
#include "game/fw/tools/system/DeviceCases.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bramble::test {
namespace {

// The start of the views with the social login held by the test until it answers.
class ScriptedStartViews : public CmdStartViews {
public:
    // These are static because the command map is given only the class and the test never holds
    // the instance. They therefore outlive a command and have to be cleared between cases.
    static inline int logins = 0;
    static inline ModelFacebook::OnComplete onComplete;
    static inline ModelFacebook::Callback onCancel;

protected:
    void login(ModelFacebook::OnComplete complete, ModelFacebook::Callback cancel) override
    {
        // Neither callback is called here, so the command stays waiting until the test answers.
        ++logins;
        onComplete = std::move(complete);
        onCancel = std::move(cancel);
    }
};

// `None` marks the rows where no login may be started at all; the other three are answers to a
// login that was.
enum class Answer { None, Own, Other, Cancel };

// The lists are compared whole, so the order counts as well: the tutorial check comes first and
// the intro is hidden last, after each main screen has been asked for.
const std::vector<std::string> kMainScreens = {
    "EventFTU.CMD_CHECK",
    "UIEvent.CMD_BUILD_HEADER ViewHeader hud RightToLeft",
    "UIEvent.CMD_BUILD_FOOTER ViewFooter hud RightToLeft",
    "UIEvent.CMD_BUILD_BACKGROUND ViewBackground background RightToLeft",
    "UIEvent.CMD_BUILD_SHEEP ViewSheep sheep RightToLeft",
    "UIEvent.CMD_BUILD_HOME ViewHome screen none",
    "UIEvent.HIDE ViewIntro high RightToLeft",
};
const std::vector<std::string> kReboot = {"EventApplication.CMD_REBOOT"};

class CmdStartViewsTest : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        commands->mapEvent<ScriptedStartViews, EventApplication>(EventApplication::CMD_START_VIEWS);
        hear({EventFTU::CMD_CHECK, EventUI::CMD_BUILD_HEADER, EventUI::CMD_BUILD_FOOTER,
              EventUI::CMD_BUILD_BACKGROUND, EventUI::CMD_BUILD_SHEEP, EventUI::CMD_BUILD_HOME, EventUI::HIDE,
              EventApplication::CMD_REBOOT});
    }
    void TearDown() override
    {
        // Lets go of the kept callbacks, and whatever they captured, before the fixture takes its
        // world down.
        forgetLogin();
        ApplicationFixture::TearDown();
    }

    static void forgetLogin()
    {
        ScriptedStartViews::logins = 0;
        ScriptedStartViews::onComplete = nullptr;
        ScriptedStartViews::onCancel = nullptr;
    }

    void useDevice(testing_support::DeviceCase device, bool web)
    {
        // The reset comes first; the device facts, the web flag and the tracker are then set for
        // the new world. Clearing `heard` and the login last leaves the case with nothing from the
        // row before.
        resetWorld();
        platform::device::Device::setFacts(testing_support::deviceFacts(device));
        ConfigApplication::PLATFORM_WEB = web;
        testing_support::RecordingTracker::install(tracker);
        tracker->events.clear();
        heard.clear();
        forgetLogin();
    }
};

TEST_F(CmdStartViewsTest, PlaysOrLogsInAndThenBuildsTheMainScreensInOrder)
{
    using testing_support::DeviceCase;
    constexpr int kPlay = InsightEvents::NAVIGATION_INTRO_PLAY;
    constexpr int kConnect = InsightEvents::NAVIGATION_INTRO_FB_CONNECT;
    constexpr int kSuccess = InsightEvents::NAVIGATION_INTRO_FB_CONNECT_SUCCESS;
    constexpr int kCancel = InsightEvents::NAVIGATION_INTRO_FB_CONNECT_CANCEL;
    constexpr DeviceCase kDesktop = DeviceCase::Linux;
    constexpr DeviceCase kWeb = DeviceCase::WebPlugIn;
    constexpr DeviceCase kPhone = DeviceCase::IPhone;
    constexpr DeviceCase kAndroid = DeviceCase::Android;
    struct Case {
        const char* name;
        DeviceCase device;
        bool connect;
        Answer answer;
        std::vector<int> tracked;
        // A reference to one of the two constants rather than a copy, because the touch check at
        // the end tells the outcomes apart by address.
        const std::vector<std::string>& sent;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"desktop, play",           kDesktop, false, Answer::None,   {kPlay},              kMainScreens},
        {"desktop, connect",        kDesktop, true,  Answer::None,   {kPlay},              kMainScreens},
        {"web, connect",            kWeb,     true,  Answer::None,   {kPlay},              kMainScreens},
        {"mobile, play",            kPhone,   false, Answer::None,   {kPlay},              kMainScreens},
        {"mobile, own account",     kPhone,   true,  Answer::Own,    {kConnect, kSuccess}, kMainScreens},
        {"mobile, another account", kAndroid, true,  Answer::Other,  {kConnect, kSuccess}, kReboot},
        {"mobile, login cancelled", kPhone,   true,  Answer::Cancel, {kConnect, kCancel},  kMainScreens},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useDevice(c.device, c.device == kWeb);

        // The payload says whether connecting was chosen, but it matters only on the phones: with
        // it true, the desktop and web rows still expect `kPlay` and no login.
        send(EventApplication::CMD_START_VIEWS, c.connect);
        const bool loggingIn = c.answer != Answer::None;
        EXPECT_EQ(ScriptedStartViews::logins, loggingIn ? 1 : 0);
        if (loggingIn) {
            // Nothing happens while the social network answers; the command waits for it.
            EXPECT_TRUE(heard.empty());
            EXPECT_FALSE(touchable());
            // Copies are needed because `forgetLogin` empties the statics before the answer is
            // given.
            auto complete = ScriptedStartViews::onComplete;
            auto cancel = ScriptedStartViews::onCancel;
            forgetLogin();
            // A missing callback ends the whole test here, before an empty one could be called.
            ASSERT_TRUE(complete && cancel);
            if (c.answer == Answer::Cancel)
                cancel();
            else
                complete(c.answer == Answer::Own);
        }

        EXPECT_EQ(tracker->ids(), c.tracked);
        EXPECT_EQ(heard, c.sent);
        // Touch comes back with the main screens; a reboot keeps it off until the intro.
        EXPECT_EQ(touchable(), &c.sent == &kMainScreens);
    }
}

} // namespace
} // namespace bramble::test
