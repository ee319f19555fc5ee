/*
 * Runs the start-up step that brings up the native services and checks the tracking events, the
 * overlays and the hand-over to data preparation. The desktop and web cases share one helper,
 * while the phone cases first install a scripted device and deliver launch arguments, then run the
 * step and feed status messages back as the native side would. Results are read from the recorded
 * tracker events, the heard events and the calls kept by the recording contexts. Much of the state
 * is static, such as the ad managers, the traffic source and the step's listeners, so the order of
 * set-up and clean-up matters.
 */
#include "controllers/commands/startUp/CmdInitAne.hpp"

#include "config/ConfigAdColony.hpp"
#include "config/ConfigMoPub.hpp"
#include "managers/pub/ManagerAdColony.hpp"
#include "managers/pub/ManagerMoPub.hpp"
#include "game/controllers/commands/startUp/StartUpFixture.hpp"
#include "game/managers/pub/ScriptedAdNetworks.hpp"
#include "fw/tools/net/services/ICloudService.hpp"
#include "managers/dialogs/Dialog.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelFacebook.hpp"
#include "models/ModelUser.hpp"
#include "support/RecordingCloudService.hpp"
#include "models/ModelInApp.hpp"
#include "game/tracking/RecordingPushContext.hpp"
#include "config/ConfigAdjustIO.hpp"
#include "extensions/AdjustIO.hpp"
#include "extensions/JailbreakDetector.hpp"
#include "extensions/SourceTracking.hpp"

#include <algorithm>
#include "utils/URLUtil.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/social/LocalSocialNetwork.hpp"
#include "platform/core/Json.hpp"
#include "tracking/InsightEvents.hpp"

#include <gtest/gtest.h>

namespace bramble::test {
namespace {

class CmdInitAneTest : public StartUpFixture {
protected:
    void SetUp() override
    {
        StartUpFixture::SetUp();
        // Both models must be singletons, so that the isInitialized checks after the run see the
        // instances that the step initialised.
        injector->mapSingleton<ModelFacebook>();
        injector->mapSingleton<ModelInApp>();
    }

    // The connection event goes out at once; the store's overlay goes up and down before the
    // step hands on, once.
    void expectConnectionPath(const std::string& source)
    {
        // The source has to be in place before the step runs, since it is copied into the payload
        // of the connection event.
        Consts::TRAFFIC_SOURCE = source; // the "source" launch parameter
        ProcessTime::start("CMD_INIT_ANE");

        run<CmdInitAne>(EventStartUp::CMD_INIT_ANE);

        // Comparing the whole list also proves that no other tracking event went out on this path.
        ASSERT_EQ(tracker->ids(), std::vector<int>{InsightEvents::CONNECTION});
        const platform::Value& payload = tracker->events[0].payload;
        EXPECT_EQ(payload["source"].toText(), source);
        EXPECT_EQ(payload["version"].toText(), ConfigApplication::APPLICATION_VERSION);
        // Interface events are recorded as type, view and priority, start-up events as the bare
        // type. The hand-over must be last, after the overlay is hidden.
        EXPECT_EQ(heard, (std::vector<std::string>{"UIEvent.CMD_BUILD_WAITING ViewWaiting high",
                                                   "UIEvent.HIDE ViewWaiting high",
                                                   EventStartUp::CMD_PREPARE_DATAS}));
        EXPECT_TRUE(injector->getInstance<ModelFacebook>()->isInitialized());
        EXPECT_TRUE(injector->getInstance<ModelInApp>()->isInitialized());
        expectMarks("CMD_INIT_ANE", "CMD_PREPARE_DATAS");

        // A second request must neither hand on nor track again, so both counts stay at 1.
        send(EventStartUp::CMD_INIT_ANE);
        EXPECT_EQ(count(EventStartUp::CMD_PREPARE_DATAS), 1u);
        EXPECT_EQ(tracker->events.size(), 1u);
    }
};

TEST_F(CmdInitAneTest, DesktopSendsTheConnectionEventAndHandsOnFromTheStoreOnce)
{
    expectConnectionPath("");
    EXPECT_FALSE(ManagerMoPub::getInstance().isInitialized()) << "the desktop has no ad network";
    EXPECT_FALSE(ManagerAdColony::getInstance().isInitialized());
    EXPECT_EQ(platform::device::NativeExtensions::find<platform::social::SocialNetworkExtension>(), nullptr)
        << "the desktop build has no social network";
}

TEST_F(CmdInitAneTest, WebBuildDoesTheSameWithThePageSource)
{
    // Set after the fixture's SetUp and before the helper runs the step, so the step sees a web
    // build from its first line.
    ConfigApplication::PLATFORM_WEB = true;
    expectConnectionPath("utm_source=page&utm_medium=ad");
}

TEST_F(CmdInitAneTest, TheDesktopLoginGoesToTheCloudAndItsFailureReachesTheErrorCallback)
{
    auto cloud = std::make_shared<testing_support::RecordingCloudService>();
    // Makes the recorded service turn the login down, which drives both halves of this test.
    cloud->refuse = true;
    injector->mapValue<ICloudService>(cloud);
    injector->mapSingleton<ModelUser>();
    injector->mapSingleton<ModelCloud>();
    auto facebook = injector->getInstance<ModelFacebook>();
    // The model is initialised directly because this test exercises the login alone and never runs
    // the step.
    facebook->init("4455");
    int errors = 0;
    int completions = 0;
    // The callbacks are completion, cancel and error, in that order. Cancel is null here, so the
    // refusal can only show up as an error.
    facebook->login([&](bool) { ++completions; }, nullptr, [&] { ++errors; });
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(completions, 0);
    // The refused login stops after this one call; no further cloud method is asked for.
    EXPECT_EQ(cloud->methods(), std::vector<std::string>{"authenticate"});
    // The cloud login's own overlay comes and goes inside the login's.
    EXPECT_EQ(heard, (std::vector<std::string>{"UIEvent.CMD_BUILD_WAITING ViewWaiting high",
                                               "UIEvent.CMD_BUILD_WAITING ViewWaiting high",
                                               "UIEvent.HIDE ViewWaiting high", "UIEvent.HIDE ViewWaiting high"}));

    // With no error callback and no dialog to offer a retry, the failure ends as a cancel.
    Dialog::setInGame(nullptr);
    Dialog::reset();
    int cancels = 0;
    // Leaving out the third argument means there is no error callback, so the same refusal has to
    // reach the cancel callback instead. The completion count is shared with the first login and
    // must still be 0.
    facebook->login([&](bool) { ++completions; }, [&] { ++cancels; });
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(completions, 0);
}

// An Android phone that was already started with the given start arguments.
class CmdInitAnePhoneTest : public CmdInitAneTest {
protected:
    // The ad managers outlive a test because they are reached through getInstance. Without these
    // resets, the desktop test that expects them uninitialised would depend on which tests ran
    // before it.
    void TearDown() override
    {
        PushPhone::undo();
        ManagerMoPub::resetForTest();
        ManagerAdColony::resetForTest();
        CmdInitAneTest::TearDown();
    }
    // The order matters: the device is installed first, the system properties are then initialised
    // for it, and only then does the application receive its launch arguments. The prefix of
    // versionText chooses the platform, "AND" by default and "IOS" for an iPhone.
    void startPhone(const platform::Value& arguments, const std::string& versionText = "AND 1,1,0,0")
    {
        push = PushPhone().install(versionText);
        // The cast gives the null pointer a definite type, so the call resolves to the form that
        // takes an event dispatcher.
        SystemProperties::initialize(static_cast<platform::EventDispatcher*>(nullptr));
        platform::device::Device::nativeApplication()->invoke(arguments);
    }
    // Filled by startPhone and null until then; tests use it to send push statuses after the step
    // has run.
    std::shared_ptr<RecordingPushContext> push;
    std::vector<std::string> sources() const
    {
        // Gives one string per tracked event, its id followed by its source, as in "11000
        // utm_source=mail". Nothing is filtered out, so comparing the full list also catches an
        // unexpected event.
        std::vector<std::string> found;
        for (const auto& event : tracker->events)
            found.push_back(std::to_string(event.eid) + " " + event.payload["source"].toText());
        return found;
    }
};

TEST_F(CmdInitAnePhoneTest, AnIconLaunchAsksThePushSideWhichAnswersWithTheIconSource)
{
    // An empty argument list stands for a launch from the icon, with no link that could name a
    // source.
    startPhone(platform::Value::array());
    run<CmdInitAne>(EventStartUp::CMD_INIT_ANE);
    // The push side's answer also replaces the global traffic source, not just the source in the
    // events.
    EXPECT_EQ(Consts::TRAFFIC_SOURCE, URLUtil::DEFAULT_UTM);
    EXPECT_EQ(sources(),
              (std::vector<std::string>{"10000 " + URLUtil::DEFAULT_UTM, "11000 " + URLUtil::DEFAULT_UTM}));
    EXPECT_EQ(count(EventStartUp::CMD_PREPARE_DATAS), 1u);
}

TEST_F(CmdInitAnePhoneTest, ACampaignLaunchSendsBothEventsWithItsSourceAndNoNotificationCheck)
{
    const std::string campaign = "utm_source=mail&utm_medium=news&utm_campaign=spring";
    startPhone(platform::Value::array({"bramblesprint://open?" + campaign}));
    run<CmdInitAne>(EventStartUp::CMD_INIT_ANE);
    EXPECT_EQ(sources(), (std::vector<std::string>{"10000 " + campaign, "11000 " + campaign}));

    // A later launch from a notification carries that notification's source.
    const std::string fromNotification = "utm_source=notification&utm_medium=wp&utm_campaign=WP1";
    // The status carries its link inside a JSON object under "utm", and the link is cut at the
    // question mark in the same way as a launch link.
    push->status("COMING_FROM_NOTIFICATION",
                 platform::toJson(platform::Value::object({{"utm", "bramblesprint://open?" + fromNotification}})));
    EXPECT_EQ(Consts::TRAFFIC_SOURCE, fromNotification);
    // Only the last entry is compared, because the two events of the launch itself are still in
    // the list.
    EXPECT_EQ(sources().back(), "11000 " + fromNotification);
}

TEST_F(CmdInitAnePhoneTest, BothAdNetworksAreSetUpWithTheConfiguredIdsAndTheDeviceId)
{
    auto interstitials = std::make_shared<testing_support::ScriptedInterstitialNetwork>();
    auto videos = std::make_shared<testing_support::ScriptedVideoNetwork>();
    startPhone(platform::Value::array());
    // The scripted networks are registered under the names of the extension interfaces before the
    // step runs, so the step finds them when it sets up the ad managers.
    platform::device::NativeExtensions::install(platform::device::InterstitialAdExtension::name(), interstitials);
    platform::device::NativeExtensions::install(platform::device::VideoAdExtension::name(), videos);
    run<CmdInitAne>(EventStartUp::CMD_INIT_ANE);

    EXPECT_TRUE(ManagerMoPub::getInstance().isInitialized());
    EXPECT_EQ(ManagerMoPub::getInstance().adUnitId(), ConfigMoPub::APPID());
    EXPECT_TRUE(ManagerAdColony::getInstance().isSupported());
    EXPECT_EQ(videos->configured, std::vector<std::string>{"1.0 " + ConfigAdColony::APPID()});
    // The zones are compared as a list, so their order is checked as well as their presence.
    EXPECT_EQ(videos->configuredZones, (std::vector<std::string>{ConfigAdColony::VIDEO(), ConfigAdColony::V4VC(),
                                                                 ConfigAdColony::VIDEO_NOTES(),
                                                                 ConfigAdColony::V4VC_NOTES()}));
    EXPECT_EQ(videos->customId, SystemProperties::deviceID());
    EXPECT_EQ(count(EventStartUp::CMD_PREPARE_DATAS), 1u);
}

TEST_F(CmdInitAnePhoneTest, TheInstallSourceIsReportedOnceAndAcknowledged)
{
    // Both recorders go in before the phone starts and the step runs; otherwise their first call,
    // "initialize", would be missed.
    auto source = RecordingContext::install(SourceTracking::NAME);
    auto adjust = RecordingContext::install(AdjustIO::NAME);
    startPhone(platform::Value::array());
    run<CmdInitAne>(EventStartUp::CMD_INIT_ANE);
    // The install message arrives after the step is done. The step's listener must still be there
    // to track it and to answer with notifyInstallationTracking.
    source->status("INSTALL", R"({"referrer":"","timestamp":5})");

    EXPECT_EQ(sources().back(), "15000 utm_source=unknown&utm_medium=unknown&utm_campaign=unknown");
    EXPECT_EQ(source->names(), (std::vector<std::string>{"initialize", "notifyInstallationTracking"}));
    // The attribution service starts with the application, Android telling it so.
    ASSERT_EQ(adjust->names(), (std::vector<std::string>{"initialize", "onStart"}));
    // Call 0 is "initialize"; its arguments are the configured token followed by false.
    EXPECT_EQ(adjust->calls[0].arguments, (std::vector<platform::Value>{ConfigAdjustIO::TOKEN(), false}));
}

TEST_F(CmdInitAnePhoneTest, APhoneWithoutASocialNetworkOfItsOwnGetsTheLocalServiceOne)
{
    startPhone(platform::Value::array());
    run<CmdInitAne>(EventStartUp::CMD_INIT_ANE);
    // The search is by interface, and the cast then tells which implementation was registered.
    // Casting an empty pointer gives an empty pointer, so the check below also fails if no network
    // was registered at all.
    auto network = platform::device::NativeExtensions::find<platform::social::SocialNetworkExtension>();
    EXPECT_NE(std::dynamic_pointer_cast<platform::social::LocalSocialNetwork>(network), nullptr);
    EXPECT_EQ(count(EventStartUp::CMD_PREPARE_DATAS), 1u);
}

TEST_F(CmdInitAnePhoneTest, AJailbrokenIPhoneIsReported)
{
    // Both answers run inside one fixture, so each pass has to clear by hand whatever the previous
    // one left behind.
    for (bool jailbroken : {false, true}) {
        // Drops the events of the previous pass, so the count below covers this launch alone.
        tracker->events.clear();
        // The detector's state is cleared before a new recorder is installed, so the answer of the
        // first pass cannot carry over to the second.
        JailbreakDetector::reset();
        auto detector = RecordingContext::install(JailbreakDetector::NAME);
        detector->answer = jailbroken;
        startPhone(platform::Value::array(), "IOS 1,1,0,0");
        run<CmdInitAne>(EventStartUp::CMD_INIT_ANE);
        const std::vector<int> ids = tracker->ids();
        // Other events may be tracked too, so only the jailbreak id is counted: none in the first
        // pass and exactly one in the second.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), InsightEvents::JAILBREAK), jailbroken ? 1 : 0) << jailbroken;
        // The step's listeners are static and would still be registered when the next pass runs
        // the step again.
        CmdInitAne::resetListeners();
    }
}

} // namespace
} // namespace bramble::test
