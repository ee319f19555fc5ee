/*
 * Drives the static SystemProperties through replaceable platform pieces: device facts, native
 * extensions, a clock moved by hand and a factory that makes fake reachability monitors. A test
 * sets up the device first, then asks for a property or calls initialize, and reads the result
 * from return values, recorded error lines, the probes made and journals filled by callbacks. All
 * of that state belongs to the process, so the fixture resets it before and after each test, and
 * tests that loop over rows reset SystemProperties themselves where old answers would get in the
 * way.
 */
#include "fw/tools/system/SystemProperties.hpp"

#include "fw/tools/Consts.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "game/fw/tools/system/DeviceCases.hpp"
#include "platform/core/Clock.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/DeviceIdExtension.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/device/NetworkInfoExtension.hpp"

#include "support/RecordingLogger.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using bramble::SystemProperties;
using platform::Value;
using platform::device::Device;
using platform::device::NativeExtensions;
using platform::device::NetworkInterface;
using testing_support::DeviceCase;
using testing_support::deviceFacts;
using testing_support::RecordingLogger;

// FakeMonitor refers to Probes and Probes::make creates FakeMonitor, so one of them has to be
// declared ahead. For the same reason the monitor's destructor and start are defined after both
// types.
struct Probes;

// A monitor that stays silent after start until the test calls report, which makes the moment and
// the content of the answer the test's choice.
class FakeMonitor : public platform::device::ReachabilityMonitor {
public:
    FakeMonitor(Probes& probes) : _probes(probes) {}
    ~FakeMonitor() override;
    platform::Status start(OnStatus onStatus) override;
    void stop() override { _onStatus = nullptr; }
    void report(bool available)
    {
        // The callback is moved to a local because running it may destroy this monitor, as happens
        // when an answer ends the probe. Nothing of the object may be touched after the call.
        auto onStatus = std::move(_onStatus);
        if (onStatus)
            onStatus(available);
    }

private:
    // The destructor writes through this reference, so the Probes must outlive its monitors. The
    // fixture ensures it by resetting SystemProperties in TearDown, before its members are
    // destroyed.
    Probes& _probes;
    OnStatus _onStatus;
};

// Acts as the monitor factory and keeps the record of it: the addresses asked for, the newest
// monitor still alive and the number alive. The two failure settings let a test break either the
// making or the starting of a monitor.
struct Probes {
    std::vector<std::string> urls;
    // Not owned: make hands the monitor to its caller. It turns null when that monitor is
    // destroyed, so tests check it before calling report.
    FakeMonitor* last = nullptr;
    int live = 0;
    // While not empty, start fails with this text.
    std::string startFailure;
    bool makeNone = false;

    std::unique_ptr<platform::device::ReachabilityMonitor> make(const std::string& url)
    {
        // Recorded before the check for makeNone, so an attempt that yields no monitor is counted
        // too.
        urls.push_back(url);
        if (makeNone)
            return nullptr;
        auto monitor = std::make_unique<FakeMonitor>(*this);
        last = monitor.get();
        ++live;
        return monitor;
    }
};

FakeMonitor::~FakeMonitor()
{
    --_probes.live;
    // Only the newest monitor may clear the pointer. An older one destroyed after a newer was made
    // would otherwise wipe out the newer one's address.
    if (_probes.last == this)
        _probes.last = nullptr;
}

platform::Status FakeMonitor::start(OnStatus onStatus)
{
    // On failure the callback is not stored, so a monitor that failed to start has nothing to call
    // later.
    if (!_probes.startFailure.empty())
        return platform::Status::failure(_probes.startFailure);
    _onStatus = std::move(onStatus);
    return {};
}

class FakeDeviceIds : public platform::device::DeviceIdExtension {
public:
    std::optional<std::string> getDeviceId(const std::string& salt) override
    {
        // The salts are kept so that a test can tell how often the extension was asked and with
        // what.
        salts.push_back(salt);
        return deviceId;
    }
    std::optional<std::string> getAdvertisingId() override { return advertisingId; }
    std::optional<std::string> getVendorId() override { return vendorId; }

    std::vector<std::string> salts;
    std::optional<std::string> deviceId, advertisingId, vendorId;
};

// The interfaces and the connected answer are set separately, so a test can make them contradict
// each other and see which one decides.
class FakeNetworkInfo : public platform::device::NetworkInfoExtension {
public:
    std::vector<NetworkInterface> findInterfaces() override
    {
        ++asked;
        return interfaces;
    }
    bool isConnected() override { return connected; }

    std::vector<NetworkInterface> interfaces;
    bool connected = false;
    // Counts calls of findInterfaces and not those of isConnected.
    int asked = 0;
};

// A view as the display list gives it: its stage, or none off the stage.
struct FakeView {
    platform::EventDispatcher* onStage = nullptr;
    platform::EventDispatcher* stage() const { return onStage; }
};

class SystemPropertiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears what an earlier test in the same process may have left before this test's own
        // pieces are installed.
        resetAll();
        // Time moves only when a test calls advance, which lets the ten-second limit be checked to
        // the second without waiting.
        platform::installClock(&clock);
        bramble::Log::addLogger(errors);
        bramble::Log::addLogger(others);
        // The factory holds a pointer to this fixture, so Device is reset in TearDown while probes
        // still exists.
        Device::setReachabilityFactory([this](const std::string& url) { return probes.make(url); });
        // The address used when a refresh starts a probe on its own, without a caller naming one.
        platform::storage::Settings::overrideForTest("net.probe.url", "https://probe.test/ping");
    }
    void TearDown() override
    {
        resetAll();
        platform::installClock(nullptr);
    }
    static void resetAll()
    {
        // Releases any monitor still running. Its destructor updates the fixture's probes, which
        // are still alive when TearDown calls this.
        SystemProperties::reset();
        Device::reset();
        NativeExtensions::reset();
        bramble::Log::reset();
        bramble::Consts::reset();
        platform::storage::Settings::clearTestOverrides();
    }

    void useDevice(DeviceCase kind) { Device::setFacts(deviceFacts(kind)); }
    void useInterfaces(std::vector<NetworkInterface> interfaces)
    {
        // Takes the Linux desktop facts and replaces their whole interface list, so the active en0
        // that deviceFacts supplies is gone.
        auto facts = deviceFacts(DeviceCase::Linux);
        facts.networkInterfaces = std::move(interfaces);
        Device::setFacts(facts);
    }
    int errorsContaining(const std::string& part) const
    {
        // Counts lines and not occurrences: a line that holds the text twice adds one.
        return static_cast<int>(
            std::count_if(errors->lines.begin(), errors->lines.end(),
                          [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

    platform::ManualClock clock;
    // The error texts (the only level logged here), and the other levels apart.
    std::shared_ptr<RecordingLogger> errors =
        std::make_shared<RecordingLogger>("e", RecordingLogger::Form::Text);
    std::shared_ptr<RecordingLogger> others = std::make_shared<RecordingLogger>("diw");
    Probes probes;
    platform::EventDispatcher stageObject;
};

TEST_F(SystemPropertiesTest, KindsComeFromTheVersionPlayerAndOperatingSystemTexts)
{
    struct Row {
        DeviceCase device;
        bool mobile, desktop, web, other, ios, android, ipad;
        std::string os, version;
    };
    // Three cases get a version, each the rest of the system text: "Windows 7" gives "7", "Mac OS
    // 10.9.2" gives "10.9.2". An unknown desktop keeps its whole text as the system name and has
    // no version. Android's text begins with "Linux", but its kind comes out as "android".
    const std::vector<Row> rows = {
        {DeviceCase::IPhone, true, false, false, false, true, false, false, "ios", ""},
        {DeviceCase::IPad, true, false, false, false, true, false, true, "ios", ""},
        {DeviceCase::Android, true, false, false, false, false, true, false, "android", ""},
        {DeviceCase::Windows, false, true, false, false, false, false, false, "windows", "7"},
        {DeviceCase::Mac, false, true, false, false, false, false, false, "mac", "10.9.2"},
        {DeviceCase::Linux, false, true, false, false, false, false, false, "linux", "6.1.0-13-amd64"},
        {DeviceCase::UnknownDesktop, false, true, false, false, false, false, false, "Haiku R1", ""},
        {DeviceCase::WebPlugIn, false, false, true, false, false, false, false, "web", ""},
        {DeviceCase::WebActiveX, false, false, true, false, false, false, false, "web", ""},
        {DeviceCase::Other, false, false, false, true, false, false, false, "other", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.device));
        // Answers about the kind are kept once they are found, so without a reset each row would
        // see those of the first device.
        SystemProperties::reset();
        useDevice(row.device);
        bramble::Consts::USER_AGENT = "Agent/1.0";

        EXPECT_EQ(SystemProperties::isMobileDevice(), row.mobile);
        EXPECT_EQ(SystemProperties::isDesktopDevice(), row.desktop);
        EXPECT_EQ(SystemProperties::isWebDevice(), row.web);
        EXPECT_EQ(SystemProperties::isOtherDevice(), row.other);
        EXPECT_EQ(SystemProperties::isDeviceIOS(), row.ios);
        EXPECT_EQ(SystemProperties::isDeviceANDROID(), row.android);
        EXPECT_EQ(SystemProperties::isIPAD(), row.ipad);
        EXPECT_EQ(SystemProperties::operatingSystem(), row.os);
        // The version waits for the asynchronous facts.
        EXPECT_EQ(SystemProperties::operatingSystemVersion(), "");

        // With a stage at hand the asynchronous facts settle inside this call, so they can be
        // checked on the next line without waiting.
        SystemProperties::initialize(&stageObject);
        EXPECT_TRUE(SystemProperties::areAsyncPropertiesRetrieved());
        EXPECT_EQ(SystemProperties::operatingSystemVersion(), row.version);
        EXPECT_EQ(SystemProperties::model(), "");
        // The agent text is set for each row, yet mobile devices report an empty one.
        EXPECT_EQ(SystemProperties::userAgent(), row.mobile ? "" : "Agent/1.0");
    }
}

TEST_F(SystemPropertiesTest, WindowsVersionIsTheTextAfterTheWordAndItsBlank)
{
    // "Windows " is 8 characters, so "Windows XP 64" leaves "XP 64" with its inner blank kept.
    // "Windows" alone is shorter than that and must give an empty version rather than an error.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"Windows XP 64", "XP 64"}, {"Windows", ""}, {"Windows ", ""}, {"Windows 10", "10"}};
    for (const auto& [text, version] : rows) {
        SystemProperties::reset();
        auto facts = deviceFacts(DeviceCase::Windows);
        facts.osText = text;
        Device::setFacts(facts);
        SystemProperties::initialize(&stageObject);
        EXPECT_EQ(SystemProperties::operatingSystem(), "windows") << text;
        EXPECT_EQ(SystemProperties::operatingSystemVersion(), version) << text;
    }
}

TEST_F(SystemPropertiesTest, ScreenFactsComeFromTheRuntime)
{
    auto facts = deviceFacts(DeviceCase::IPad);
    facts.screenResolutionX = 2048;
    facts.screenResolutionY = 1536;
    facts.screenDpi = 264;
    Device::setFacts(facts);
    EXPECT_EQ(SystemProperties::screenSize(), "2048x1536");
    EXPECT_DOUBLE_EQ(SystemProperties::dpi(), 264);
    // Without an argument the scale is taken against 160 dpi: 264 / 160 = 1.65. With 132 it is 264
    // / 132 = 2.
    EXPECT_DOUBLE_EQ(SystemProperties::getRecommendedScale(), 264.0 / 160.0);
    EXPECT_DOUBLE_EQ(SystemProperties::getRecommendedScale(132), 2.0);
}

TEST_F(SystemPropertiesTest, PhoneIdentifiersComeFromTheDeviceIdExtensionAndAreNeverLogged)
{
    auto ids = std::make_shared<FakeDeviceIds>();
    ids->deviceId = "device-7f3a";
    // An identifier the extension cannot give comes out as an empty string, as the check of
    // advertiserID below shows.
    ids->advertisingId = std::nullopt;
    ids->vendorId = "vendor-19c2";
    NativeExtensions::install(platform::device::DeviceIdExtension::name(), ids);
    useDevice(DeviceCase::IPhone);

    EXPECT_EQ(SystemProperties::deviceID(), "device-7f3a");
    EXPECT_EQ(SystemProperties::advertiserID(), "");
    EXPECT_EQ(SystemProperties::vendorID(), "vendor-19c2");
    // A single entry: deviceID was read once, asked the extension once and passed an empty salt.
    EXPECT_EQ(ids->salts, std::vector<std::string>{""});
    SystemProperties::initialize(&stageObject);
    // Called for its side effect. It makes the network facts be read, so the hardware address has
    // had its chance to reach the log before the lines are searched.
    SystemProperties::macAddress();
    for (const std::string& line : errors->lines) {
        EXPECT_EQ(line.find("device-7f3a"), std::string::npos) << line;
        EXPECT_EQ(line.find("vendor-19c2"), std::string::npos) << line;
        EXPECT_EQ(line.find("02:00:00:00:00:01"), std::string::npos) << line;
    }
}

TEST_F(SystemPropertiesTest, IdentifiersAreEmptyWithoutTheExtensionOrOffMobile)
{
    useDevice(DeviceCase::Android);
    EXPECT_EQ(SystemProperties::deviceID(), "");
    // On a mobile device a missing extension is an error worth logging, unlike the desktop case in
    // the second half.
    EXPECT_EQ(errorsContaining("device-id extension is not integrated"), 1);

    SystemProperties::reset();
    errors->lines.clear();
    auto ids = std::make_shared<FakeDeviceIds>();
    ids->deviceId = "device-7f3a";
    NativeExtensions::install(platform::device::DeviceIdExtension::name(), ids);
    useDevice(DeviceCase::Linux);
    EXPECT_EQ(SystemProperties::deviceID(), "");
    // The extension is installed and has an id to give, so the empty result above comes from the
    // device kind: off mobile it is not asked at all.
    EXPECT_TRUE(ids->salts.empty());
    EXPECT_TRUE(errors->lines.empty());
}

TEST_F(SystemPropertiesTest, NetworkIsRefreshedAtMostEveryTenSeconds)
{
    useInterfaces({{"en0", true, "02:00:00:00:00:01"}});
    // The first question reads the interfaces and starts the ten seconds.
    EXPECT_EQ(SystemProperties::connectionType(), "wifi");

    // The device moves to the mobile network; within ten seconds nothing is read again.
    useInterfaces({{"pdp_ip0", true, "02:00:00:00:00:02"}});
    clock.advance(5);
    EXPECT_EQ(SystemProperties::connectionType(), "wifi");
    EXPECT_TRUE(SystemProperties::hasWifi());
    EXPECT_FALSE(SystemProperties::hasMobile());
    // The address is held together with the connection flags, so it also stays that of the old
    // network.
    EXPECT_EQ(SystemProperties::macAddress(), "02:00:00:00:00:01");

    // Now exactly ten seconds have passed since the first read, which is already enough for a new
    // one: the limit is reached at 10, not after it.
    clock.advance(5);
    EXPECT_EQ(SystemProperties::connectionType(), "3g");
    EXPECT_FALSE(SystemProperties::hasWifi());
    EXPECT_TRUE(SystemProperties::hasMobile());
    EXPECT_EQ(SystemProperties::macAddress(), "02:00:00:00:00:02");
}

TEST_F(SystemPropertiesTest, InterfaceNamesAndHardwareAddresses)
{
    struct Row {
        const char* what;
        std::vector<NetworkInterface> interfaces;
        bool wifi, mobile, connected;
        std::string type, mac;
    };
    // Names are compared without regard to case, and an interface has to be active to count as
    // wifi or mobile. The address follows another rule: the first non-empty one wins, active or
    // not and whatever the name. So "wifi wins over mobile" expects type "wifi" but "aa:05", the
    // address of the mobile interface listed first.
    const std::vector<Row> rows = {
        {"capitals count", {{"EN0", true, "aa:01"}}, true, false, true, "wifi", "aa:01"},
        {"en1 and wifi", {{"lo", true, ""}, {"En1", true, "aa:02"}}, true, false, true, "wifi", "aa:02"},
        {"inactive en0 gives only its address",
         {{"en0", false, "aa:03"}},
         false,
         false,
         false,
         "none",
         "aa:03"},
        {"mobile names",
         {{"PDP_IP2", true, ""}, {"mobile", true, "aa:04"}},
         false,
         true,
         true,
         "3g",
         "aa:04"},
        {"wifi wins over mobile",
         {{"pdp_ip1", true, "aa:05"}, {"wifi", true, "aa:06"}},
         true,
         true,
         true,
         "wifi",
         "aa:05"},
        {"other names change nothing",
         {{"eth0", true, "aa:07"}, {"wlan0", true, "aa:08"}},
         false,
         false,
         false,
         "none",
         "aa:07"},
        {"first non-empty address",
         {{"lo", true, ""}, {"tun0", false, ""}, {"eth1", false, "aa:09"}},
         false,
         false,
         false,
         "none",
         "aa:09"},
        {"no interfaces", {}, false, false, false, "none", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The clock stands still in this loop, so without a reset the second row would get the
        // first row's held answers.
        SystemProperties::reset();
        useInterfaces(row.interfaces);
        EXPECT_EQ(SystemProperties::hasWifi(), row.wifi);
        EXPECT_EQ(SystemProperties::hasMobile(), row.mobile);
        EXPECT_EQ(SystemProperties::isConnected(), row.connected);
        EXPECT_EQ(SystemProperties::connectionType(), row.type);
        EXPECT_EQ(SystemProperties::macAddress(), row.mac);
    }
    // The desktop's information is supported and worked: no source was reported as failing.
    EXPECT_EQ(errorsContaining("cannot be used"), 0);
}

TEST_F(SystemPropertiesTest, UnsupportedNetworkInformationFallsBackToTheExtensionSilently)
{
    auto extension = std::make_shared<FakeNetworkInfo>();
    extension->interfaces = {{"rmnet0", true, "aa:10"}};
    extension->connected = true;
    NativeExtensions::install(platform::device::NetworkInfoExtension::name(), extension);
    auto facts = deviceFacts(DeviceCase::Android);
    // The Android facts still list an active en0 that would give "wifi". Getting "unknown" and
    // "aa:10" below proves that the list was not used.
    facts.networkInformationSupported = false;
    Device::setFacts(facts);

    EXPECT_TRUE(SystemProperties::isConnected());
    // "rmnet0" is not among the recognised names, but the extension says there is a connection, so
    // the type is "unknown" and not "none".
    EXPECT_EQ(SystemProperties::connectionType(), "unknown");
    EXPECT_EQ(SystemProperties::macAddress(), "aa:10");
    EXPECT_EQ(errorsContaining("network"), 0);
    EXPECT_TRUE(probes.urls.empty());

    // Resets SystemProperties only. The device facts and the installed extension stay, so the
    // second half asks the same extension with new answers.
    SystemProperties::reset();
    extension->interfaces = {{"WIFI", true, ""}};
    extension->connected = false;
    EXPECT_EQ(SystemProperties::connectionType(), "wifi");
    // The extension's own answer decides, whatever its interfaces say; not connected starts a probe.
    EXPECT_FALSE(SystemProperties::isConnected());
    EXPECT_EQ(probes.urls.size(), 1u);
}

TEST_F(SystemPropertiesTest, FailingNetworkInformationIsLoggedAndTheExtensionTakesOver)
{
    auto extension = std::make_shared<FakeNetworkInfo>();
    extension->interfaces = {{"pdp_ip0", true, ""}};
    extension->connected = true;
    NativeExtensions::install(platform::device::NetworkInfoExtension::name(), extension);
    auto facts = deviceFacts(DeviceCase::Android);
    // Unlike in the test above, the information counts as supported but fails when read. That is
    // logged, and the extension is then asked in the same way.
    facts.networkInformationError = "interfaces unavailable";
    Device::setFacts(facts);

    EXPECT_EQ(SystemProperties::connectionType(), "3g");
    EXPECT_EQ(errorsContaining("the runtime's network information cannot be used"), 1);
    // The extension worked, so it must not be reported as a second failing source.
    EXPECT_EQ(errorsContaining("network-information extension"), 0);
}

TEST_F(SystemPropertiesTest, OtherKindNeverAsksTheExtensionAndIsConnectedOverWifi)
{
    auto extension = std::make_shared<FakeNetworkInfo>();
    NativeExtensions::install(platform::device::NetworkInfoExtension::name(), extension);
    auto facts = deviceFacts(DeviceCase::Other);
    facts.networkInformationSupported = false;
    Device::setFacts(facts);

    // Neither source is available here: the runtime's information is unsupported and the extension
    // is not asked. The kind alone gives the answer.
    EXPECT_TRUE(SystemProperties::isConnected());
    EXPECT_EQ(SystemProperties::connectionType(), "wifi");
    EXPECT_EQ(extension->asked, 0);

    int called = 0;
    // The connection is already known, so the callback runs before this call returns and no
    // monitor is made.
    SystemProperties::isConnectedAsynch([&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(probes.urls.empty());
}

TEST_F(SystemPropertiesTest, WebBuildLogsBothSourcesAtEveryRefreshAndTheMissingApplicationOnce)
{
    Device::setFacts(deviceFacts(DeviceCase::Windows));
    // The facts describe a Windows desktop, but the web build settings win and make the kind web.
    Device::setWebBuild(Value::object({{"appId", "183"}}));
    int starts = 0;
    SystemProperties::addOnStartListener([&](const Value&) { ++starts; });

    SystemProperties::initialize(&stageObject);
    EXPECT_TRUE(SystemProperties::isWebDevice());
    EXPECT_EQ(SystemProperties::connectionType(), "web");
    // Both sources fail, yet a web build counts as connected and starts no probe.
    EXPECT_TRUE(SystemProperties::isConnected());
    EXPECT_EQ(errorsContaining("the runtime's network information cannot be used"), 1);
    EXPECT_EQ(errorsContaining("the network-information extension cannot be used"), 1);
    EXPECT_EQ(errorsContaining(
                  "SystemProperties initialization - Error when setting application state change handlers"),
              1);

    // Each refresh tries both sources again, so both messages are expected twice after ten
    // seconds.
    clock.advance(10);
    EXPECT_EQ(SystemProperties::connectionType(), "web");
    EXPECT_EQ(errorsContaining("the runtime's network information cannot be used"), 2);
    EXPECT_EQ(errorsContaining("the network-information extension cannot be used"), 2);

    SystemProperties::initialize(&stageObject);
    // The count stays at 1 because a second initialize does not try to hook the application again.
    EXPECT_EQ(errorsContaining("Error when setting application state change handlers"), 1);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(probes.urls.empty());
    EXPECT_EQ(others->lines, std::vector<std::string>{});
}

TEST_F(SystemPropertiesTest, InitializeSettlesBeforeHookingTheNotifications)
{
    useDevice(DeviceCase::IPhone);
    std::vector<std::string> journal;
    SystemProperties::addOnStartListener([&](const Value&) { journal.push_back("start"); });
    // The callback runs inside initialize, after the asynchronous facts are settled and before the
    // application's notifications are hooked. Code in a callback therefore cannot rely on hearing
    // a start.
    SystemProperties::initialize(&stageObject, [&] {
        journal.push_back("callback");
        EXPECT_TRUE(SystemProperties::areAsyncPropertiesRetrieved());
        EXPECT_FALSE(SystemProperties::areSyncPropertiesRetrieved());
        // Not hooked yet: this start goes unheard.
        Device::nativeApplication()->invoke(Value::array({"early"}));
    });
    journal.push_back("returned");
    // No "start" is in the journal, although a listener was registered: the early invoke came
    // before the hooks.
    EXPECT_EQ(journal, (std::vector<std::string>{"callback", "returned"}));
    EXPECT_TRUE(SystemProperties::areSyncPropertiesRetrieved());
    EXPECT_EQ(SystemProperties::stage(), &stageObject);

    Device::nativeApplication()->invoke(Value::array({"late"}));
    EXPECT_EQ(journal.back(), "start");
}

TEST_F(SystemPropertiesTest, SecondInitializeCallsBackAtOnceAndReadsNothingAgain)
{
    useInterfaces({{"eth0", true, "aa:11"}});
    int first = 0, second = 0;
    SystemProperties::initialize(&stageObject, [&] { ++first; });
    EXPECT_EQ(first, 1);
    // Taken as it stands because "eth0" counts as no connection, so the first initialize may have
    // probed. What matters is that the number does not grow afterwards.
    const auto monitorsMade = probes.urls.size();

    // Another device would give other answers, but nothing is read again.
    useDevice(DeviceCase::IPhone);
    SystemProperties::initialize(&stageObject, [&] { ++second; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // The facts now describe an iPhone, but the kind found for the first device is kept.
    EXPECT_TRUE(SystemProperties::isDesktopDevice());
    EXPECT_EQ(SystemProperties::operatingSystem(), "linux");
    EXPECT_EQ(probes.urls.size(), monitorsMade);
}

TEST_F(SystemPropertiesTest, InitializeOffTheStageLeavesTheAsynchronousFactsUnsettled)
{
    useDevice(DeviceCase::Linux);
    bramble::Consts::USER_AGENT = "Agent/1.0";
    int called = 0;
    FakeView offStage;
    SystemProperties::initialize(&offStage, [&] { ++called; });
    EXPECT_EQ(called, 0);
    // The synchronous facts do not need a stage, so they are settled even though the callback did
    // not run.
    EXPECT_TRUE(SystemProperties::areSyncPropertiesRetrieved());
    EXPECT_FALSE(SystemProperties::areAsyncPropertiesRetrieved());
    EXPECT_EQ(SystemProperties::userAgent(), "");
    EXPECT_EQ(SystemProperties::stage(), nullptr);
    // Asking again does not help while the view is still off the stage; the callback stays
    // uncalled.
    SystemProperties::initialize(&offStage, [&] { ++called; });
    EXPECT_EQ(called, 0);

    SystemProperties::reset();
    FakeView onStage{&stageObject};
    SystemProperties::initialize(&onStage, [&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_EQ(SystemProperties::stage(), &stageObject);
    // The agent text was set before the reset of SystemProperties and is still in Consts, so it
    // shows up as soon as the asynchronous facts settle.
    EXPECT_EQ(SystemProperties::userAgent(), "Agent/1.0");
}

TEST_F(SystemPropertiesTest, StartAndStopFollowTheApplicationNotifications)
{
    useDevice(DeviceCase::Android);
    std::vector<std::string> journal;
    // toText joins the arguments with commas, so the array of "push" and 7 appears as "push,7" and
    // an empty one as nothing after the blank.
    SystemProperties::StartListener start = [&](const Value& arguments) {
        journal.push_back("start " + arguments.toText());
    };
    SystemProperties::StopListener stop = [&] { journal.push_back("stop"); };
    SystemProperties::addOnStartListener(start);
    SystemProperties::addOnStopListener(stop);
    SystemProperties::initialize(&stageObject);
    auto application = Device::nativeApplication();
    ASSERT_TRUE(application);

    application->deactivate(); // before any start: nothing
    application->invoke(Value::array({"push", 7}));
    application->invoke(Value::array({"ignored"}));
    application->activate(); // started already: nothing
    application->deactivate();
    application->deactivate();
    application->activate();
    // Six calls after the first deactivate give three entries. The first invoke starts, the second
    // invoke and the activate find the application started, one deactivate stops and the next is
    // ignored, and the last activate starts again without arguments.
    EXPECT_EQ(journal, (std::vector<std::string>{"start push,7", "stop", "start "}));

    // Added late with postDispatching: called at once with the arguments of the invoke that
    // started the application (an activate leaves them as they were).
    journal.clear();
    SystemProperties::addOnStartListener(
        [&](const Value& arguments) { journal.push_back("late " + arguments.toText()); }, true);
    // Without the second argument a late listener waits for the next start, although the
    // application is running.
    SystemProperties::addOnStartListener([&](const Value&) { journal.push_back("waits"); });
    EXPECT_EQ(journal, std::vector<std::string>{"late push,7"});

    journal.clear();
    application->deactivate();
    application->invoke(Value::array({"again"}));
    // Listeners run in the order they were added, and the one called at once above is also kept
    // for later starts.
    EXPECT_EQ(journal, (std::vector<std::string>{"stop", "start again", "late again", "waits"}));
}

TEST_F(SystemPropertiesTest, PostDispatchingBeforeAnyStartWaits)
{
    useDevice(DeviceCase::Linux);
    SystemProperties::initialize(&stageObject);
    int called = 0;
    // Asks to be called at once, but there has been no start to report yet, so the listener is
    // merely kept.
    SystemProperties::addOnStartListener([&](const Value&) { ++called; }, true);
    EXPECT_EQ(called, 0);
    Device::nativeApplication()->activate();
    // One call and not two: the earlier request for immediate dispatch leaves nothing extra
    // pending.
    EXPECT_EQ(called, 1);
}

TEST_F(SystemPropertiesTest, ListenersAddedTwiceRunTwiceAndRemovalDropsEveryCopy)
{
    useDevice(DeviceCase::Linux);
    SystemProperties::initialize(&stageObject);
    std::string journal;
    SystemProperties::StartListener a = [&](const Value&) { journal += "a"; };
    SystemProperties::StartListener b = [&](const Value&) { journal += "b"; };
    SystemProperties::StopListener x = [&] { journal += "x"; };
    SystemProperties::StopListener y = [&] { journal += "y"; };
    // The braces copy the listeners, so removal by a or x has to recognise copies of the same
    // listener and cannot compare addresses.
    for (const auto& listener : {a, b, a})
        SystemProperties::addOnStartListener(listener);
    for (const auto& listener : {x, y, x})
        SystemProperties::addOnStopListener(listener);
    auto application = Device::nativeApplication();
    application->activate();
    application->deactivate();
    // The start gives "aba" and the stop gives "xyx": each runs in the order of adding, repeats
    // included.
    EXPECT_EQ(journal, "abaxyx");

    journal.clear();
    SystemProperties::removeOnStartListener(a);
    SystemProperties::removeOnStopListener(x);
    application->activate();
    application->deactivate();
    // One removal call took away both copies of a, and likewise of x.
    EXPECT_EQ(journal, "by");
}

TEST_F(SystemPropertiesTest, ProbeServesEveryWaitingCallerWithOneMonitorLaterFirst)
{
    useInterfaces({{"eth0", true, "aa:12"}});
    // The refresh finds no connection and probes on its own; let that one answer first.
    EXPECT_EQ(SystemProperties::connectionType(), "none");
    // ASSERT because the next line calls through the pointer, which is null when no monitor is
    // alive.
    ASSERT_TRUE(probes.last);
    probes.last->report(false);
    // Forgets the address of the refresh's own probe, so the list below holds just what the two
    // callers caused.
    probes.urls.clear();

    std::vector<std::string> journal;
    SystemProperties::isConnectedAsynch([&] { journal.push_back("first"); }, "https://example.test/a");
    // A probe is already running, so this caller joins it and its own address is not used.
    SystemProperties::isConnectedAsynch([&] { journal.push_back("second"); }, "https://example.test/b");
    ASSERT_EQ(probes.urls, std::vector<std::string>{"https://example.test/a"});
    ASSERT_TRUE(probes.last);

    probes.last->report(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"second", "first"}));
    // The monitor is destroyed once it has answered, not kept for the next question.
    EXPECT_EQ(probes.live, 0);
    // The answer holds until the next refresh, which resets it.
    EXPECT_TRUE(SystemProperties::isConnected());
    EXPECT_EQ(SystemProperties::connectionType(), "unknown");
}

TEST_F(SystemPropertiesTest, NotConnectedRefreshProbesTheSettingsAddress)
{
    useInterfaces({{"eth0", true, "aa:13"}});
    // The refresh answers "not connected" at once and starts the probe alongside; the question
    // does not wait for it.
    EXPECT_FALSE(SystemProperties::isConnected());
    ASSERT_EQ(probes.urls, std::vector<std::string>{"https://probe.test/ping"});

    // The probe already running serves a caller that comes later.
    int called = 0;
    SystemProperties::isConnectedAsynch([&] { ++called; });
    EXPECT_EQ(probes.urls.size(), 1u);
    probes.last->report(false);
    // The callback runs after a negative answer too. It tells that the probe is over, not that
    // there is a connection, so callers still have to ask isConnected.
    EXPECT_EQ(called, 1);
    // Still inside the ten seconds, so this reads the held answer and starts no further probe.
    EXPECT_FALSE(SystemProperties::isConnected());
    EXPECT_EQ(SystemProperties::connectionType(), "none");

    // A wifi refresh afterwards needs no probe.
    useInterfaces({{"en0", true, "aa:14"}});
    clock.advance(10);
    EXPECT_TRUE(SystemProperties::isConnected());
    EXPECT_EQ(probes.urls.size(), 1u);
}

TEST_F(SystemPropertiesTest, ProbeAvailableKeepsAKnownConnectionType)
{
    auto extension = std::make_shared<FakeNetworkInfo>();
    extension->interfaces = {{"wifi", true, ""}};
    // The interface list says wifi while the extension denies a connection, so the type is known
    // before the probe answers.
    extension->connected = false;
    NativeExtensions::install(platform::device::NetworkInfoExtension::name(), extension);
    auto facts = deviceFacts(DeviceCase::IPhone);
    facts.networkInformationSupported = false;
    Device::setFacts(facts);

    EXPECT_FALSE(SystemProperties::isConnected());
    ASSERT_TRUE(probes.last);
    probes.last->report(true);
    EXPECT_TRUE(SystemProperties::isConnected());
    // A positive answer changes the connection flag and leaves a known type alone. In the earlier
    // test the type was "none", and there it became "unknown".
    EXPECT_EQ(SystemProperties::connectionType(), "wifi");
}

TEST_F(SystemPropertiesTest, MonitorFailureIsLoggedAndReleasesTheWaitingCallers)
{
    useDevice(DeviceCase::Linux);
    struct Row {
        const char* what;
        std::string startFailure;
        bool makeNone;
        std::string logged;
    };
    // The first row has a monitor that refuses to start, the second has a factory that gives none.
    // In both cases the waiting callers must still be called, or they would wait for good.
    const std::vector<Row> rows = {
        {"start fails", "no route to the probe", false,
         "Error : isConnectedAsynch \u2192 no route to the probe"},
        {"none made", "", true, "Error : isConnectedAsynch \u2192 no reachability monitor could be made"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        probes.startFailure = row.startFailure;
        probes.makeNone = row.makeNone;
        probes.urls.clear();
        errors->lines.clear();
        std::vector<std::string> journal;
        // With either failure everything happens inside this call. The inner request fails in the
        // same way and runs its callback before returning, so the references to journal stay
        // valid.
        SystemProperties::isConnectedAsynch([&] {
            journal.push_back("first");
            // Called after the probe is over: asking again starts a fresh one.
            SystemProperties::isConnectedAsynch([&] { journal.push_back("again"); });
        });
        // Two lines, one for the outer request and one for the inner: each failing probe is logged
        // by itself.
        EXPECT_EQ(errorsContaining(row.logged), 2);
        EXPECT_EQ(journal, (std::vector<std::string>{"first", "again"}));
        EXPECT_EQ(probes.urls.size(), 2u);
        // In the first row a monitor was made before start failed, so this also checks that it was
        // released.
        EXPECT_EQ(probes.live, 0);
    }
}

TEST_F(SystemPropertiesTest, AResetSilencesAMonitorStillRunning)
{
    useDevice(DeviceCase::Linux);
    int called = 0;
    SystemProperties::isConnectedAsynch([&] { ++called; });
    EXPECT_EQ(probes.live, 1);
    SystemProperties::reset();
    EXPECT_EQ(probes.live, 0);
    // The caller is dropped and not told: a reset destroys the monitor and discards the waiting
    // callback without running it.
    EXPECT_EQ(called, 0);
}

} // namespace
