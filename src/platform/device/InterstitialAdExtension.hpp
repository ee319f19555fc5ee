#pragma once

#include "platform/core/AppIdentity.hpp"
#include "platform/device/NativeExtension.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform::device {

// One interstitial advert of the interstitial network: asked to load, then shown. Its notices
// arrive later, on the loop.
class InterstitialAd {
public:
    enum class Notice { Loaded, LoadFailed, Closed, Expired };
    using Listener = std::function<void(Notice)>;

    virtual ~InterstitialAd() = default;
    // The one listener of its notices; an empty one stops listening.
    virtual void setListener(Listener listener) = 0;
    virtual void load() = 0;
    virtual void show() = 0;
};

// The interstitial network a phone build links in. None on the desktop; a test installs a
// scripted one.
class InterstitialAdExtension : public NativeExtension {
public:
    // Found under the application's name: <name>.ads.interstitial.
    static std::string name() { return AppIdentity::extensionName("ads.interstitial"); }

    virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) = 0;
};

} // namespace platform::device
