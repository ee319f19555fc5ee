#pragma once

#include "fw/tools/utils/SingleInstance.hpp"
#include "orvix/events/BaseDispatcher.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform::device {
class InterstitialAd;
}
namespace platform::display {
class DelayedCall;
}

namespace bramble {

// The interstitial adverts: one at a time, shown only when it arrived within the time-out asked
// for, with the stage untouchable while it is on screen. Mobile devices only; everything is
// refused elsewhere and before initialize.
//
// The stage's touch switch is the commands' own (CmdVantelBase): the manager takes it only when
// it shows an advert and gives it back only if it took it, so an advert that fails to load never
// cuts a command's lock short; an advert on screen that never reports its close gives touch back
// after SHOWN_TIME_LIMIT seconds.
class ManagerMoPub : public BaseDispatcher, public SingleInstance<ManagerMoPub> {
public:
    using Callback = std::function<void()>;

    // Seconds an advert may stay on screen without a close before touch comes back.
    static constexpr double SHOWN_TIME_LIMIT = 120;

    inline static bool debug = false;

    explicit ManagerMoPub(Token token);
    ~ManagerMoPub() override;

    void initialize(const std::string& appid, bool debugMode = false);
    bool isInitialized() const { return _initialized; }
    bool isSupported() const;

    const std::string& adUnitId() const { return _adUnitId; }
    void setAdUnitId(const std::string& adUnitId) { _adUnitId = adUnitId; }

    // The callbacks replace any stored ones; a refusal calls only this call's onCancel.
    void showInterstitial(Callback onComplete = nullptr, Callback onCancel = nullptr, int timeOut = 3000);
    void removeInterstitial();

    // Whether an advert is loading or on screen.
    bool holdsInterstitial() const { return _interstitial != nullptr; }
    bool isShowing() const { return _showing; }

    // Tests: drops the instance, so the next getInstance starts uninitialised.
    static void resetForTest() { dropInstance(); }

private:
    void onLoaded();
    void dropInterstitial();
    void trace(const std::string& line) const;

    bool _initialized = false;
    std::string _adUnitId;
    std::shared_ptr<platform::device::InterstitialAd> _interstitial;
    bool _showing = false;
    double _askedMs = 0;
    double _arrivedMs = 0;
    int _timeOut = 0;
    Callback _onComplete;
    Callback _onCancel;
    std::weak_ptr<platform::display::DelayedCall> _shownLimit;
};

} // namespace bramble
