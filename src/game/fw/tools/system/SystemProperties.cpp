/*
 * Answers questions about the device, the system and the network from one shared state that fills
 * on demand. Base facts are settled once, on first use; network facts are read again when asked
 * for after ten seconds, and finding no connection also starts a reachability probe whose report
 * can correct them later. initialize hooks the native application, whose invoke, activate and
 * deactivate events then drive the start and stop listeners. No lock guards the state, so calls
 * and callbacks belong on one thread. reset unhooks the application and puts the state back to its
 * defaults.
 */
#include "fw/tools/system/SystemProperties.hpp"

#include "fw/tools/Consts.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/net/NetworkType.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/EventListener.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/DeviceIdExtension.hpp"
#include "platform/device/InvokeEvent.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/device/NetworkInfoExtension.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

namespace bramble {

namespace {

using platform::device::Device;
using platform::device::NativeApplication;
using platform::device::NetworkInterface;

// After a read at 25000 ms, a call at 34999 is served from the state and one at 35000 reads again.
constexpr std::int64_t kRefreshIntervalMs = 10000;
constexpr const char* kProbeAddressSetting = "net.probe.url";

// Keeps what the functions here share in one place, so reset can clear it by assigning a fresh
// State. Once the base facts are settled, exactly one of mobile, desktop, web and other is true.
struct State {
    // Three separate stages: base facts settle on first use, initialised is set by initialize, and
    // asyncSettled also needs a stage.
    bool baseSettled = false;
    bool initialised = false;
    bool asyncSettled = false;

    bool mobile = false;
    bool desktop = false;
    bool web = false;
    bool other = false;
    // The runtime's operating-system text names an iPad.
    bool ipadText = false;

    std::string operatingSystem;
    std::string operatingSystemVersion;
    std::string model;
    std::string screenSize;
    std::string deviceId;
    std::string advertiserId;
    std::string vendorId;
    std::string userAgent;

    std::string connectionType;
    bool connected = false;
    bool hasWifi = false;
    bool hasMobile = false;
    std::string hardwareAddress;
    // -1 means not read yet; the clock counts from the start, so 0 is a valid time.
    std::int64_t lastRefreshMs = -1;

    bool probeInProgress = false;
    std::vector<SystemProperties::ProbeCallback> probeCallbacks;
    std::unique_ptr<platform::device::ReachabilityMonitor> monitor;
    // Tells a report of a monitor dropped since (or before a reset) from the current one.
    std::uint64_t probeGeneration = 0;

    std::vector<SystemProperties::StartListener> startListeners;
    std::vector<SystemProperties::StopListener> stopListeners;
    bool started = false;
    // Kept from the invoke event so that a listener added late can still receive them.
    platform::Value startArguments = platform::Value::array();

    platform::EventDispatcher* stage = nullptr;
    SystemProperties::Callback callback;

    // Weak, so the hooks do not keep the application alive. The listeners below are stored because
    // reset needs the same objects to remove them.
    std::weak_ptr<NativeApplication> application;
    platform::EventListener activateListener;
    platform::EventListener deactivateListener;
    platform::EventListener invokeListener;
};

State& state()
{
    // Built on first use, which avoids depending on the order in which static objects of other
    // source files are set up.
    static State s;
    return s;
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// "Mac OS 10.15.7" gives "10.15.7"; a blank text gives an empty string.
std::string lastWord(const std::string& text)
{
    std::istringstream words(text);
    std::string word, last;
    while (words >> word)
        last = word;
    return last;
}

std::string lowerCase(std::string text)
{
    // tolower is undefined for most negative values and a plain char can be negative, hence the
    // cast to unsigned char.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The first match wins: the version text is tested before the player type, so a text containing
// "AND" means Android even when the player type is "Desktop". The comparisons are case-sensitive.
void settleBaseFacts()
{
    State& s = state();
    if (s.baseSettled)
        return;
    const platform::device::DeviceFacts& facts = Device::facts();
    s.mobile = s.desktop = s.web = s.other = false;
    if (contains(facts.versionText, "IOS")) {
        s.mobile = true;
        s.operatingSystem = SystemProperties::DEVICE_IOS;
    } else if (contains(facts.versionText, "AND")) {
        s.mobile = true;
        s.operatingSystem = SystemProperties::DEVICE_ANDROID;
    } else if (facts.playerType == "Desktop") {
        s.desktop = true;
        const std::string& os = facts.osText;
        if (contains(os, "Windows")) {
            s.operatingSystem = "windows";
            // Skips the seven letters of "Windows" and a space: "Windows 10" gives "10". A bare
            // "Windows" is shorter than the offset, and substr would throw, so it gives an empty
            // string.
            s.operatingSystemVersion = os.size() > 8 ? os.substr(8) : std::string();
        } else if (contains(os, "Mac")) {
            s.operatingSystem = "mac";
            s.operatingSystemVersion = lastWord(os);
        } else if (contains(os, "Linux")) {
            s.operatingSystem = "linux";
            s.operatingSystemVersion = lastWord(os);
        } else {
            s.operatingSystem = os;
        }
    } else if (facts.playerType == "PlugIn" || facts.playerType == "ActiveX") {
        s.web = true;
        s.operatingSystem = SystemProperties::DEVICE_WEB;
    } else {
        s.other = true;
        s.operatingSystem = SystemProperties::DEVICE_OTHER;
    }

    s.ipadText = contains(facts.osText, "iPad");
    s.screenSize = std::to_string(facts.screenResolutionX) + "x" + std::to_string(facts.screenResolutionY);

    // Identifiers are looked up on mobile only; one that the extension cannot give stays an empty
    // string, just as on other devices.
    if (s.mobile) {
        auto ids = platform::device::NativeExtensions::find<platform::device::DeviceIdExtension>();
        if (!ids) {
            Log::e("SystemProperties - the device-id extension is not integrated: no device identifiers");
        } else {
            s.deviceId = ids->getDeviceId("").value_or("");
            s.advertiserId = ids->getAdvertisingId().value_or("");
            s.vendorId = ids->getVendorId().value_or("");
        }
    }
    // Set even when the extension was not found, so that error is logged once and not at each
    // getter call.
    s.baseSettled = true;
}

// The name and hardware-address rules shared by both sources.
void walkInterfaces(const std::vector<NetworkInterface>& interfaces)
{
    State& s = state();
    for (const NetworkInterface& entry : interfaces) {
        if (entry.active) {
            const std::string name = lowerCase(entry.name);
            if (name == "wifi" || name == "en0" || name == "en1")
                s.hasWifi = true;
            else if (name == "mobile" || name == "pdp_ip0" || name == "pdp_ip1" || name == "pdp_ip2")
                s.hasMobile = true;
        }
        // The first address found wins, and an inactive interface may supply it, since this test
        // stands outside the check above.
        if (s.hardwareAddress.empty() && !entry.hardwareAddress.empty())
            s.hardwareAddress = entry.hardwareAddress;
    }
}

// Wifi wins when both are up; with neither, the TYPE_NONE set by refreshNetwork stays.
void typeFromInterfaces()
{
    State& s = state();
    if (s.hasWifi)
        s.connectionType = NetworkType::TYPE_WIFI;
    else if (s.hasMobile)
        s.connectionType = NetworkType::TYPE_3G;
}

// Rebuilds the network facts from the runtime, or from the extension when the runtime gave no
// list, and then overrides them for web and other devices. Within the refresh interval it returns
// at once, which also keeps what a probe has reported meanwhile.
void refreshNetwork()
{
    settleBaseFacts();
    State& s = state();
    const auto now = static_cast<std::int64_t>(platform::clock().sinceStartMs());
    if (s.lastRefreshMs >= 0 && now - s.lastRefreshMs < kRefreshIntervalMs)
        return;
    // Stamped before the work: a probe that fails at once runs its callbacks from inside this
    // function, and one that asks for the connection would otherwise start another refresh.
    s.lastRefreshMs = now;
    s.connectionType = NetworkType::TYPE_NONE;
    s.hasWifi = s.hasMobile = s.connected = false;
    s.hardwareAddress.clear();

    bool sourceOneUsed = false;
    auto supported = Device::networkInformationSupported();
    if (!supported) {
        Log::e("SystemProperties - the runtime's network information cannot be used: " + supported.error());
    } else if (supported.value()) {
        auto interfaces = Device::networkInterfaces();
        if (!interfaces) {
            Log::e("SystemProperties - the runtime's network information cannot be used: " +
                   interfaces.error());
        } else {
            // Even an empty list counts as an answer: it means no connection, and the extension is
            // not asked.
            sourceOneUsed = true;
            walkInterfaces(interfaces.value());
            s.connected = s.hasWifi || s.hasMobile;
            typeFromInterfaces();
        }
    }

    if (!sourceOneUsed && !s.other) {
        auto extension = platform::device::NativeExtensions::find<platform::device::NetworkInfoExtension>();
        if (!extension) {
            Log::e(
                "SystemProperties - the network-information extension cannot be used: it is not integrated");
        } else {
            walkInterfaces(extension->findInterfaces());
            // The extension's own answer counts here, so connected can be true without a known
            // interface; the type then becomes TYPE_UNKNOWN below.
            s.connected = extension->isConnected();
            typeFromInterfaces();
        }
    }

    if (s.other) {
        s.connectionType = NetworkType::TYPE_WIFI;
        s.connected = true;
    } else if (s.web) {
        s.connectionType = NetworkType::TYPE_WEB;
        s.connected = true;
    }
    if (s.connected && s.connectionType == NetworkType::TYPE_NONE)
        s.connectionType = NetworkType::TYPE_UNKNOWN;
    // The walk knows a few interface names only, so a negative result is checked by a probe; the
    // getters return the negative value until it reports.
    if (!s.connected)
        SystemProperties::isConnectedAsynch();
}

// The waiting callbacks, last added first. The list is taken and the probe marked over before
// any runs, so a callback that asks again starts a fresh probe instead of being dropped.
void finishProbe()
{
    State& s = state();
    std::vector<SystemProperties::ProbeCallback> callbacks;
    callbacks.swap(s.probeCallbacks);
    s.probeInProgress = false;
    for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it)
        (*it)();
}

// Leaves connected as it was, since a probe that could not run proves nothing; the waiting
// callbacks still run, so no caller is left hanging.
void failProbe(const std::string& message)
{
    Log::e("Error : isConnectedAsynch \u2192 " + message);
    finishProbe();
}

void onProbeStatus(bool available)
{
    State& s = state();
    if (available) {
        s.connected = true;
        // A type found by the interface walk is more exact than the probe's yes, so only TYPE_NONE
        // is replaced.
        if (s.connectionType == NetworkType::TYPE_NONE)
            s.connectionType = NetworkType::TYPE_UNKNOWN;
    } else {
        s.connected = false;
    }
    // Kept to the end of this call: the report runs inside the monitor.
    auto dropped = std::move(s.monitor);
    if (dropped)
        dropped->stop();
    // Comes last, so that callbacks see the new facts and a probe they start gets a monitor of its
    // own.
    finishProbe();
}

void callStartListeners(const platform::Value& arguments)
{
    // A copy: a listener may add or remove listeners.
    const auto listeners = state().startListeners;
    for (const auto& listener : listeners)
        listener(arguments);
}

// Whichever of invoke and activate comes first makes the start; the other finds started set and
// does nothing, so listeners hear one start until the next deactivate.
void onInvoke(const platform::Value& arguments)
{
    State& s = state();
    if (s.started)
        return;
    s.started = true;
    s.startArguments = arguments.isArray() ? arguments : platform::Value::array();
    // A local copy, since a listener that calls reset would replace the stored value during the
    // loop.
    const platform::Value startArguments = s.startArguments;
    callStartListeners(startArguments);
}

void onActivate()
{
    State& s = state();
    if (s.started)
        return;
    // Set before the listeners run: one added from inside a listener with postDispatching is then
    // called at once, and not a second time by the loop, which walks a copy.
    s.started = true;
    callStartListeners(platform::Value::array());
}

void onDeactivate()
{
    State& s = state();
    if (!s.started)
        return;
    // Lets the next activate or invoke count as a new start.
    s.started = false;
    const auto listeners = s.stopListeners;
    for (const auto& listener : listeners)
        listener();
}

void hookApplication()
{
    State& s = state();
    auto application = Device::nativeApplication();
    if (!application) {
        Log::e("SystemProperties initialization - Error when setting application state change handlers");
        return;
    }
    s.application = application;
    s.activateListener = platform::EventListener([](platform::Event&) { onActivate(); });
    s.deactivateListener = platform::EventListener([](platform::Event&) { onDeactivate(); });
    s.invokeListener = platform::EventListener([](platform::Event& event) {
        // An event of another class gives a null pointer here and is taken as a start without
        // arguments.
        auto* invoke = dynamic_cast<platform::device::InvokeEvent*>(&event);
        onInvoke(invoke ? invoke->arguments() : platform::Value::array());
    });
    application->addEventListener(NativeApplication::ACTIVATE, s.activateListener);
    application->addEventListener(NativeApplication::DEACTIVATE, s.deactivateListener);
    application->addEventListener(NativeApplication::INVOKE, s.invokeListener);
}

} // namespace

// A repeated call replaces the stored callback, even with an empty one, and runs it at once if the
// async properties are settled; the rest of the setup is not repeated until reset.
void SystemProperties::initialize(platform::EventDispatcher* stage, Callback onAsyncPropertiesRetrieved)
{
    State& s = state();
    s.callback = std::move(onAsyncPropertiesRetrieved);
    if (s.initialised) {
        if (s.asyncSettled && s.callback) {
            // Copied before the call, because the callback may call initialize or reset, which
            // would replace the stored function while it runs.
            const Callback callback = s.callback;
            callback();
        }
        return;
    }
    settleBaseFacts();
    refreshNetwork();
    if (stage) {
        s.stage = stage;
        if (!s.asyncSettled) {
            // Phones give no user agent, model or version here; elsewhere the page's user agent.
            if (!s.mobile)
                s.userAgent = Consts::USER_AGENT;
            s.asyncSettled = true;
        }
        if (s.callback) {
            const Callback callback = s.callback;
            callback();
        }
    }
    s.initialised = true;
    // Hooked after the callback, so start listeners that it adds are in place before these events
    // can arrive.
    hookApplication();
}

bool SystemProperties::isMobileDevice()
{
    settleBaseFacts();
    return state().mobile;
}

bool SystemProperties::isDesktopDevice()
{
    settleBaseFacts();
    return state().desktop;
}

bool SystemProperties::isWebDevice()
{
    settleBaseFacts();
    return state().web;
}

bool SystemProperties::isOtherDevice()
{
    settleBaseFacts();
    return state().other;
}

bool SystemProperties::isDeviceIOS()
{
    // isMobileDevice has to come first: it settles the base facts that operatingSystem is read
    // from.
    return isMobileDevice() && state().operatingSystem == DEVICE_IOS;
}

bool SystemProperties::isDeviceANDROID()
{
    return isMobileDevice() && state().operatingSystem == DEVICE_ANDROID;
}

bool SystemProperties::isIPAD()
{
    return isDeviceIOS() && state().ipadText;
}

std::string SystemProperties::operatingSystem()
{
    settleBaseFacts();
    return state().operatingSystem;
}

std::string SystemProperties::screenSize()
{
    settleBaseFacts();
    return state().screenSize;
}

std::string SystemProperties::deviceID()
{
    settleBaseFacts();
    return state().deviceId;
}

std::string SystemProperties::advertiserID()
{
    settleBaseFacts();
    return state().advertiserId;
}

std::string SystemProperties::vendorID()
{
    settleBaseFacts();
    return state().vendorId;
}

// Stays empty until the async properties are settled, even on desktop, where the base facts hold
// the version earlier.
std::string SystemProperties::operatingSystemVersion()
{
    return state().asyncSettled ? state().operatingSystemVersion : std::string();
}

std::string SystemProperties::model()
{
    return state().asyncSettled ? state().model : std::string();
}

std::string SystemProperties::userAgent()
{
    return state().asyncSettled ? state().userAgent : std::string();
}

bool SystemProperties::isConnected()
{
    refreshNetwork();
    return state().connected;
}

bool SystemProperties::hasWifi()
{
    refreshNetwork();
    return state().hasWifi;
}

bool SystemProperties::hasMobile()
{
    refreshNetwork();
    return state().hasMobile;
}

std::string SystemProperties::connectionType()
{
    refreshNetwork();
    return state().connectionType;
}

std::string SystemProperties::macAddress()
{
    refreshNetwork();
    return state().hardwareAddress;
}

// Queues the callback and starts a probe unless one is running; in that case the address is
// ignored and the callback waits for the running probe. The callback gets no result and has to ask
// isConnected. It can run before this function returns, on other devices or when the probe fails
// to start.
void SystemProperties::isConnectedAsynch(ProbeCallback callback, const std::string& address)
{
    settleBaseFacts();
    State& s = state();
    if (s.other) {
        s.connectionType = NetworkType::TYPE_WIFI;
        s.connected = true;
        if (callback)
            callback();
        return;
    }
    if (callback)
        s.probeCallbacks.push_back(std::move(callback));
    if (s.probeInProgress)
        return;
    s.probeInProgress = true;
    if (auto earlier = std::move(s.monitor))
        earlier->stop();

    const std::string url =
        address.empty() ? platform::storage::Settings::getString(kProbeAddressSetting) : address;
    auto monitor = Device::createReachabilityMonitor(url);
    if (!monitor) {
        failProbe("no reachability monitor could be made");
        return;
    }
    // The lambda keeps its own number: a report numbered 4 is ignored once the counter stands at
    // 5, so an old monitor cannot settle a newer probe.
    const std::uint64_t generation = ++s.probeGeneration;
    s.monitor = std::move(monitor);
    auto started = s.monitor->start([generation](bool available) {
        if (generation == state().probeGeneration && state().probeInProgress)
            onProbeStatus(available);
    });
    if (!started) {
        s.monitor.reset();
        // Moves the counter on, so a late report from the failed monitor no longer matches.
        ++s.probeGeneration;
        failProbe(started.error());
    }
}

bool SystemProperties::areAsyncPropertiesRetrieved()
{
    return state().asyncSettled;
}

bool SystemProperties::areSyncPropertiesRetrieved()
{
    return state().initialised;
}

double SystemProperties::dpi()
{
    return Device::facts().screenDpi;
}

// With a base density of 160, a 320 dpi screen gives 2.0; baseDensity must not be 0.
double SystemProperties::getRecommendedScale(double baseDensity)
{
    return dpi() / baseDensity;
}

platform::EventDispatcher* SystemProperties::stage()
{
    return state().stage;
}

// With postDispatching, a latecomer hears a start that has already happened; without it, the
// listener waits for the next one. Duplicates are not filtered, so a listener added twice runs
// twice.
void SystemProperties::addOnStartListener(const StartListener& listener, bool postDispatching)
{
    if (!listener)
        return;
    State& s = state();
    s.startListeners.push_back(listener);
    if (postDispatching && s.started) {
        const platform::Value arguments = s.startArguments;
        listener(arguments);
    }
}

// Removes each equal entry, so one call is enough for a listener added twice.
void SystemProperties::removeOnStartListener(const StartListener& listener)
{
    std::erase(state().startListeners, listener);
}

void SystemProperties::addOnStopListener(const StopListener& listener)
{
    if (listener)
        state().stopListeners.push_back(listener);
}

void SystemProperties::removeOnStopListener(const StopListener& listener)
{
    std::erase(state().stopListeners, listener);
}

void SystemProperties::reset()
{
    State& s = state();
    if (auto application = s.application.lock()) {
        application->removeEventListener(NativeApplication::ACTIVATE, s.activateListener);
        application->removeEventListener(NativeApplication::DEACTIVATE, s.deactivateListener);
        application->removeEventListener(NativeApplication::INVOKE, s.invokeListener);
    }
    // Carried across the reset, because a counter starting again at 0 could reach the number of an
    // old monitor.
    const std::uint64_t generation = s.probeGeneration;
    auto monitor = std::move(s.monitor);
    s = State{};
    // Reports of monitors from before the reset stay unheard.
    s.probeGeneration = generation + 1;
    // Stopped after the counter has moved on, so a report made during the stop is ignored.
    if (monitor)
        monitor->stop();
}

} // namespace bramble
