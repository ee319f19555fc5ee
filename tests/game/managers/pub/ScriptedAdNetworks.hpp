/*
 * Stands in for a phone's advert networks and network information, so that the advert managers can
 * run without real SDKs. PhoneAds installs the fakes as native extensions, sets the device facts
 * and resets the managers, which then find the fakes when they look for their extensions. The
 * fakes record the calls they get, and a test plays the network's part by sending notices or
 * status codes back through the listener the manager has set. Creating a PhoneAds does not
 * initialize the managers; a test calls initialize for that.
 */
#pragma once

#include "fw/tools/system/SystemProperties.hpp"
#include "managers/pub/ManagerAdColony.hpp"
#include "managers/pub/ManagerMoPub.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/InterstitialAdExtension.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/device/NetworkInfoExtension.hpp"
#include "platform/device/VideoAdExtension.hpp"

#include "game/fw/tools/system/DeviceCases.hpp"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

// One interstitial whose notices the test sends.
class ScriptedInterstitial : public platform::device::InterstitialAd {
public:
    void setListener(Listener listener) override { _listener = std::move(listener); }
    void load() override { ++loads; }
    void show() override { ++shows; }
    void notify(Notice notice)
    {
        // A copy: the manager may stop listening from inside the notice.
        Listener listener = _listener;
        // With no listener the notice is dropped quietly, so a test can send one to an advert the
        // manager has already let go.
        if (listener)
            listener(notice);
    }
    bool listened() const { return static_cast<bool>(_listener); }

    int loads = 0;
    int shows = 0;

private:
    Listener _listener;
};

class ScriptedInterstitialNetwork : public platform::device::InterstitialAdExtension {
public:
    // Each call makes a new advert and keeps a share of it, so a test can still reach one that the
    // manager has dropped.
    std::shared_ptr<platform::device::InterstitialAd> createInterstitial(const std::string& adUnitId) override
    {
        units.push_back(adUnitId);
        made.push_back(std::make_shared<ScriptedInterstitial>());
        return made.back();
    }
    // Null until the manager has asked for an advert, so a test that expects one checks the
    // pointer first.
    std::shared_ptr<ScriptedInterstitial> last() const { return made.empty() ? nullptr : made.back(); }

    std::vector<std::string> units;
    std::vector<std::shared_ptr<ScriptedInterstitial>> made;
};

// A video network with the zones the test makes ready; it plays nothing by itself: the test
// sends the status codes a real network would.
class ScriptedVideoNetwork : public platform::device::VideoAdExtension {
public:
    bool isSupported() override { return supported; }
    void setStatusListener(StatusListener listener) override { _listener = std::move(listener); }
    // The calls add up in one list while the zones are replaced, so a repeated configure shows as
    // a second entry such as "1.0 app" and only its own zones remain.
    void configure(const std::string& clientVersion, const std::string& appId,
                   const std::vector<std::string>& zones) override
    {
        configured.push_back(clientVersion + " " + appId);
        configuredZones = zones;
    }
    bool isVideoAvailable(const std::string& zone) override { return ready.count(zone) != 0; }
    // Answers from the same ready set as plain videos, but also records the zone, which shows
    // which one the manager chose by default.
    bool isV4VCAvailable(const std::string& zone) override
    {
        asked.push_back(zone);
        return ready.count(zone) != 0;
    }
    std::string getCustomID() override { return customId; }
    void setCustomID(const std::string& id) override { customId = id; }
    void showVideoAd(const std::string& zone) override { played.push_back("video " + zone); }
    // Records the play as one line, for example "v4vc video popups", and sends no status: start,
    // finish and reward are left to the test.
    void showV4VC(const std::string& zone, bool withPopups) override
    {
        played.push_back(std::string("v4vc ") + zone + (withPopups ? " popups" : ""));
    }
    void status(const std::string& level, const std::string& code)
    {
        // Copied for the same reason as in the interstitial: the listener may be replaced while it
        // runs.
        StatusListener listener = _listener;
        if (listener)
            listener(level, code);
    }
    // Uses the level the manager listens for, so a test names it only when the level itself is
    // being tested.
    void status(const std::string& code) { status(bramble::ManagerAdColony::STATUS_LEVEL, code); }

    bool supported = true;
    std::set<std::string> ready;
    std::string customId;
    std::vector<std::string> configured;
    std::vector<std::string> configuredZones;
    std::vector<std::string> asked;
    std::vector<std::string> played;

private:
    StatusListener _listener;
};

// The phone's network, up unless the test says otherwise.
class ScriptedNetworkInfo : public platform::device::NetworkInfoExtension {
public:
    // No interfaces are listed even while connected, so only isConnected tells whether the network
    // is up.
    std::vector<platform::device::NetworkInterface> findInterfaces() override { return {}; }
    bool isConnected() override { return connected; }
    bool connected = true;
};

// A phone (or the given device) with both ad networks and its network information linked in, the managers
// fresh; undone when it goes.
class PhoneAds {
public:
    explicit PhoneAds(DeviceCase device = DeviceCase::IPhone) { use(device); }
    // The managers go first, while the extensions and device facts they were made with are still
    // in place.
    ~PhoneAds()
    {
        bramble::ManagerMoPub::resetForTest();
        bramble::ManagerAdColony::resetForTest();
        platform::device::NativeExtensions::reset();
        platform::device::Device::reset();
        bramble::SystemProperties::reset();
    }
    // The destructor resets state shared by the whole process, so a destroyed copy would pull the
    // phone away from under the one still in use.
    PhoneAds(const PhoneAds&) = delete;
    PhoneAds& operator=(const PhoneAds&) = delete;

    // May be called again to change device in the middle of a test. Managers and system properties
    // are dropped so that nothing read from the former device stays, and then the facts and
    // extensions are set anew. The same fakes are installed again, so their records carry over.
    void use(DeviceCase device)
    {
        bramble::ManagerMoPub::resetForTest();
        bramble::ManagerAdColony::resetForTest();
        bramble::SystemProperties::reset();
        platform::device::Device::reset();
        platform::device::Device::setFacts(deviceFacts(device));
        platform::device::NativeExtensions::install(platform::device::InterstitialAdExtension::name(),
                                                    interstitials);
        platform::device::NativeExtensions::install(platform::device::VideoAdExtension::name(), videos);
        platform::device::NativeExtensions::install(platform::device::NetworkInfoExtension::name(), network);
    }

    // What the start-up's native step does on a phone.
    void initialize()
    {
        bramble::ManagerMoPub::getInstance().initialize("unit");
        bramble::ManagerAdColony::getInstance().initialize("app", "v4vc", "video", "v4vc", "video-notes");
    }

    // The fakes are created by member initializers, which run before the constructor's body, so
    // use can already install them there.
    std::shared_ptr<ScriptedInterstitialNetwork> interstitials =
        std::make_shared<ScriptedInterstitialNetwork>();
    std::shared_ptr<ScriptedVideoNetwork> videos = std::make_shared<ScriptedVideoNetwork>();
    std::shared_ptr<ScriptedNetworkInfo> network = std::make_shared<ScriptedNetworkInfo>();
};

} // namespace testing_support
