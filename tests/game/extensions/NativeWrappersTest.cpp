/*
 * Checks how the wrappers around native extensions behave on different platforms, with a recorder
 * standing where the native side would be. A test sets the device text, installs a
 * RecordingContext under the wrapper's NAME and then fetches the wrapper's instance. Calls flow
 * down into the recorder, where their names and arguments are compared; statuses sent through the
 * recorder flow up and come back as events, which hear() turns into lines of text. Wrappers,
 * device facts and installed contexts are shared by the whole process, so they are reset between
 * tests.
 */
#include "extensions/AdjustIO.hpp"
#include "extensions/JailbreakDetector.hpp"
#include "extensions/PushNotification.hpp"
#include "extensions/PushNotificationContext.hpp"
#include "extensions/PushNotificationEvent.hpp"
#include "extensions/SourceTracking.hpp"
#include "extensions/SourceTrackingEvent.hpp"

#include "game/extensions/RecordingContext.hpp"

#include <gtest/gtest.h>

namespace bramble::test {
namespace {

using platform::Value;

class NativeWrappersTest : public ::testing::Test {
protected:
    // Besides keeping one test's device and contexts out of the next, the resets matter because
    // the listeners made by hear() capture this fixture and must not be called once it is gone.
    void TearDown() override
    {
        platform::device::NativeExtensions::reset();
        platform::device::Device::reset();
        SystemProperties::reset();
        PushNotification::reset();
        AdjustIO::reset();
        SourceTracking::reset();
        JailbreakDetector::reset();
    }

    // Listens to a wrapper's event type and keeps what came.
    template <class Wrapper> std::vector<std::string>& hear(Wrapper& wrapper, const std::string& type)
    {
        // One list takes the lines of all types a test listens to, so it also shows the order in
        // which events of different types came.
        _listeners.push_back(platform::EventListener([this](platform::Event& event) {
            std::string line = event.type();
            // An empty utm leaves two blanks in a row: type, blank, nothing, blank, timestamp.
            if (auto* source = dynamic_cast<SourceTrackingEvent*>(&event))
                line += " " + source->utm() + " " + std::to_string(source->timestamp());
            // Token, error message and parameters are joined without a separator. An event with
            // none of them ends in the single blank after its type.
            if (auto* push = dynamic_cast<PushNotificationEvent*>(&event))
                line += " " + push->token + push->errorMessage +
                        (push->parameters.isNullish() ? "" : platform::Value(push->parameters).toText());
            heard.push_back(line);
        }));
        wrapper.addEventListener(type, _listeners.back());
        return heard;
    }

    std::vector<std::string> heard;
    std::vector<platform::EventListener> _listeners;
};

TEST_F(NativeWrappersTest, OffAndroidTheInstallSourceSaysAtOnceThatNothingIsToReport)
{
    becomeDevice("IOS 1,1,0,0");
    auto context = RecordingContext::install(SourceTracking::NAME);
    SourceTracking& tracking = SourceTracking::getInstance();
    hear(tracking, SourceTrackingEvent::APPLICATION_INSTALL_TRACKED);
    tracking.initialize();
    // The event carries an empty utm and the timestamp -1, and it arrives during initialize() with
    // no native call made.
    EXPECT_EQ(heard, std::vector<std::string>{"application_install_tracked  -1"});
    EXPECT_TRUE(context->calls.empty());

    // A listener that comes after the call has missed it.
    heard.clear();
    // Without the reset the listener of the first half could still hear the second initialize()
    // and fill the list.
    SourceTracking::reset();
    SourceTracking& again = SourceTracking::getInstance();
    again.initialize();
    hear(again, SourceTrackingEvent::APPLICATION_INSTALL_TRACKED);
    EXPECT_TRUE(heard.empty());
}

TEST_F(NativeWrappersTest, AndroidReportsTheInstallSourceFromItsStatus)
{
    becomeDevice("AND 1,1,0,0");
    auto context = RecordingContext::install(SourceTracking::NAME);
    SourceTracking& tracking = SourceTracking::getInstance();
    hear(tracking, SourceTrackingEvent::APPLICATION_INSTALL);
    hear(tracking, SourceTrackingEvent::APPLICATION_INSTALL_TRACKED);
    tracking.initialize(true);
    // On Android initialize() reports nothing by itself; the events wait for the statuses below.
    EXPECT_TRUE(heard.empty());
    // Four statuses give two events. The referrer becomes the utm, the text that is not JSON and
    // the unknown code are dropped, and TRACKED comes through with an empty utm and -1.
    context->status("INSTALL", R"({"referrer":"utm_source=ads","timestamp":1234})");
    context->status("INSTALL", "not json");
    context->status("TRACKED", "");
    context->status("OTHER", "x");
    tracking.notifyInstallationTracking();
    EXPECT_EQ(heard, (std::vector<std::string>{"application_install utm_source=ads 1234",
                                               "application_install_tracked  -1"}));
    EXPECT_EQ(context->names(), (std::vector<std::string>{"initialize", "notifyInstallationTracking"}));
    // The flag given to initialize() reaches the native side unchanged.
    EXPECT_EQ(context->calls[0].arguments, std::vector<Value>{true});
}

TEST_F(NativeWrappersTest, PushStatusesBecomeEventsAndBadParametersAreDropped)
{
    becomeDevice("IOS 1,1,0,0");
    auto context = RecordingContext::install(PushNotificationContext::NAME);
    PushNotification& push = PushNotification::getInstance();
    for (const char* type : {PushNotificationEvent::PERMISSION_GIVEN_WITH_TOKEN_EVENT,
                             PushNotificationEvent::PERMISSION_REFUSED_EVENT,
                             PushNotificationEvent::COMING_FROM_NOTIFICATION_EVENT})
        hear(push, type);
    context->status("TOKEN_SUCCESS", "tok");
    context->status("TOKEN_FAILT", "denied");
    // Broken JSON costs the event its parameters but not the event itself: heard[2] ends right
    // after the blank. LOGGING has no event, so five statuses leave four lines.
    context->status("COMING_FROM_NOTIFICATION", "{broken");
    context->status("COMING_FROM_NOTIFICATION", R"({"utm":"u"})");
    context->status("LOGGING", "x");
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0], "permissiongivenwithtokenevent tok");
    EXPECT_EQ(heard[1], "permissionRefusedEvent denied");
    EXPECT_EQ(heard[2], "comingFromNotificationEvent ");
    // Searching backwards from position 0 tests for a prefix. The text form of the parameters is
    // left open here.
    EXPECT_EQ(heard[3].rfind("comingFromNotificationEvent ", 0), 0u);

    push.initialize("Bramble", true); // iOS: no native call
    push.registerForPushNotification();
    push.setChannel("news");
    push.onStop();
    push.checkIfComingFromNotification();
    push.setIsAppInForeground(true); // Android only
    // The two calls marked above leave no name. The list also fixes the order in which the others
    // reach the native side.
    EXPECT_EQ(context->names(),
              (std::vector<std::string>{"registerPush", "setChannel", "save", "checkIfComingFromNotification"}));
}

TEST_F(NativeWrappersTest, AndroidAnswersTheNotificationCheckAtOnceWithoutParameters)
{
    becomeDevice("AND 1,1,0,0");
    auto context = RecordingContext::install(PushNotificationContext::NAME);
    PushNotification& push = PushNotification::getInstance();
    hear(push, PushNotificationEvent::COMING_FROM_NOTIFICATION_EVENT);
    push.initialize("Bramble", true);
    push.checkIfComingFromNotification();
    push.setIsAppInForeground(false);
    // The wrapper answers by itself here: the event has come although no status was sent, and the
    // check is absent from the native calls below.
    EXPECT_EQ(heard, std::vector<std::string>{"comingFromNotificationEvent "});
    EXPECT_EQ(context->names(), (std::vector<std::string>{"initialize", "setIsAppInForeground"}));
    EXPECT_EQ(context->calls[0].arguments, (std::vector<Value>{"Bramble", true}));
}

TEST_F(NativeWrappersTest, AttributionCallsFollowTheirPlatforms)
{
    struct Case {
        const char* device;
        std::vector<std::string> calls;
    };
    // The same seven calls are made on both platforms, and each row lists those that should get
    // through, in order.
    const std::vector<Case> cases = {
        {"AND 1,1,0,0", {"initialize", "onStart", "onStop", "trackEvent", "trackRevenue", "registerInstallReferrer"}},
        {"IOS 1,1,0,0", {"initialize", "trackEvent", "trackRevenue", "enableEventBuffering"}},
    };
    for (const Case& c : cases) {
        becomeDevice(c.device);
        // The instance of the previous round belongs to another device and context, so it is
        // dropped before the next one is fetched.
        AdjustIO::reset();
        auto context = RecordingContext::install(AdjustIO::NAME);
        AdjustIO& adjust = AdjustIO::getInstance();
        adjust.initialize("apptoken1234", false);
        adjust.onStart();
        adjust.onStop();
        // The native side gets the object as a flat list of names and values with numbers turned
        // into text: a=1 and b="x" arrive as "a", "1", "b", "x".
        adjust.trackEvent("shop01", Value::object({{"a", 1}, {"b", "x"}}));
        adjust.trackRevenue(499.5, "rev001");
        adjust.enableEventBuffering();
        adjust.registerInstallReferrer("ref");
        EXPECT_EQ(context->names(), c.calls) << c.device;
        EXPECT_EQ(context->calls[0].arguments, (std::vector<Value>{"apptoken1234", false}));
        // Android records onStart and onStop after initialize, which moves trackEvent from index 1
        // to 3 and trackRevenue from 2 to 4.
        const auto& track = context->calls[c.calls[1] == "onStart" ? 3 : 1];
        EXPECT_EQ(track.arguments, (std::vector<Value>{"shop01", Value::array({"a", "1", "b", "x"})}));
        const auto& revenue = context->calls[c.calls[1] == "onStart" ? 4 : 2];
        // Revenue tracked without parameters still sends an empty list as its third argument.
        EXPECT_EQ(revenue.arguments, (std::vector<Value>{499.5, "rev001", Value::array()}));
    }
}

TEST_F(NativeWrappersTest, TheJailbreakAnswerComesFromIOSOnly)
{
    // The columns are device, native answer and expected result. In the last row the native side
    // says yes and Android still reports no.
    for (const auto& [device, answer, expected] :
         std::vector<std::tuple<std::string, bool, bool>>{{"IOS 1,1,0,0", true, true},
                                                          {"IOS 1,1,0,0", false, false},
                                                          {"AND 1,1,0,0", true, false}}) {
        becomeDevice(device);
        // A fresh instance per row keeps an earlier answer from being reused.
        JailbreakDetector::reset();
        auto context = RecordingContext::install(JailbreakDetector::NAME);
        context->answer = answer;
        EXPECT_EQ(JailbreakDetector::getInstance().isJailbreak(), expected) << device;
    }
    // Without the native side the answer is no.
    platform::device::NativeExtensions::reset();
    becomeDevice("IOS 1,1,0,0");
    JailbreakDetector::reset();
    EXPECT_FALSE(JailbreakDetector::getInstance().isJailbreak());
}

TEST_F(NativeWrappersTest, ADesktopHasNoPushContext)
{
    becomeDevice("LNX 1,1,0,0");
    // The recorder is installed on purpose: the empty call list then comes from the platform and
    // not from an absent context.
    auto context = RecordingContext::install(PushNotificationContext::NAME);
    PushNotification& push = PushNotification::getInstance();
    push.registerForPushNotification();
    push.setInteger("level", 3);
    EXPECT_FALSE(push.isPushNotificationSupported());
    EXPECT_TRUE(context->calls.empty());
}

} // namespace
} // namespace bramble::test
