/*
 * Takes one interstitial advert from request to removal. showInterstitial creates it and starts
 * loading, its listener leads to onLoaded, which shows it or rejects it as late, and
 * dropInterstitial is the common way out for a failed load, a close, a removal and both time
 * limits. onComplete means the advert was put on screen, not that it was closed; onCancel means it
 * was refused or dropped before that. Stored callbacks are emptied before one is run, so a
 * callback may ask for the next advert.
 */
#include "managers/pub/ManagerMoPub.hpp"

#include "controllers/commands/CmdVantelBase.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "utils/logger/log.hpp"
#include "utils/tween/removeDelayVantel.hpp"
#include "platform/core/Clock.hpp"
#include "platform/device/InterstitialAdExtension.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/display/DelayedCall.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Stage.hpp"

#include <utility>

namespace bramble {

using platform::device::InterstitialAd;

namespace {

// Calling an empty std::function throws, and both callbacks are optional.
void runIfAny(const ManagerMoPub::Callback& callback)
{
    if (callback)
        callback();
}

} // namespace

ManagerMoPub::ManagerMoPub(Token token)
    : SingleInstance(token, "ManagerMoPub is a Singleton. Use getInstance method.")
{
}

ManagerMoPub::~ManagerMoPub()
{
    // The listener and the delayed call both capture this, so both must be detached before the
    // manager goes.
    if (_interstitial)
        _interstitial->setListener({});
    removeDelayVantel(_shownLimit.lock());
}

bool ManagerMoPub::isSupported() const
{
    return SystemProperties::isMobileDevice();
}

void ManagerMoPub::initialize(const std::string& appid, bool debugMode)
{
    debug = debugMode;
    if (_initialized) {
        trace("ManagerMoPub :: already initialised");
        return;
    }
    // Unlike a repeated call, this refusal leaves _initialized false, so showInterstitial keeps
    // refusing.
    if (!isSupported()) {
        trace("ManagerMoPub :: not a mobile device, refused");
        return;
    }
    _adUnitId = appid;
    _initialized = true;
    trace("ManagerMoPub :: initialised");
}

void ManagerMoPub::showInterstitial(Callback onComplete, Callback onCancel, int timeOut)
{
    // Stored before the checks, so even a refused call replaces the callbacks of an advert already
    // held; that advert then carries on with none.
    _onComplete = onComplete;
    _onCancel = onCancel;
    if (!_initialized || !isSupported() || _interstitial) {
        trace(_interstitial ? "ManagerMoPub :: an interstitial is already held, refused"
                            : "ManagerMoPub :: not initialised, refused");
        // Emptied before the parameter copy runs: if onCancel calls showInterstitial again, the
        // callbacks stored by that inner call must not be wiped afterwards.
        _onComplete = nullptr;
        _onCancel = nullptr;
        runIfAny(onCancel);
        return;
    }
    auto extension = platform::device::NativeExtensions::find<platform::device::InterstitialAdExtension>();
    std::shared_ptr<InterstitialAd> ad = extension ? extension->createInterstitial(_adUnitId) : nullptr;
    if (!ad) {
        trace("ManagerMoPub :: no interstitial network, refused");
        _onComplete = nullptr;
        _onCancel = nullptr;
        runIfAny(onCancel);
        return;
    }
    _timeOut = timeOut;
    _askedMs = platform::clock().sinceStartMs();
    // Held, and the listener set, before load(), so a notice raised inside load() already matches.
    // The listener captures a raw pointer for comparison, since a shared one would make the advert
    // own itself.
    _interstitial = ad;
    InterstitialAd* held = ad.get();
    ad->setListener([this, held](InterstitialAd::Notice notice) {
        // A notice of an advert already dropped is late news.
        if (_interstitial.get() != held)
            return;
        switch (notice) {
        case InterstitialAd::Notice::Loaded:
            onLoaded();
            break;
        case InterstitialAd::Notice::LoadFailed:
            trace("ManagerMoPub :: load failed");
            dropInterstitial();
            break;
        // By now onLoaded has emptied the callbacks of a shown advert, so this drop gives touch
        // back without running onCancel.
        case InterstitialAd::Notice::Closed:
            trace("ManagerMoPub :: closed");
            dropInterstitial();
            break;
        case InterstitialAd::Notice::Expired:
            trace("ManagerMoPub :: expired");
            break;
        }
    });
    trace("ManagerMoPub :: loading");
    ad->load();
}

void ManagerMoPub::onLoaded()
{
    _arrivedMs = platform::clock().sinceStartMs();
    // The time-out is in milliseconds and is checked on arrival; no timer cuts a slow load short.
    // With 3000, an advert arriving after 3000 ms is shown and one after 3001 ms is dropped. Zero
    // or less means no limit.
    if (_timeOut > 0 && _arrivedMs - _askedMs > _timeOut) {
        trace("ManagerMoPub :: loaded too late");
        dropInterstitial();
        return;
    }
    // A repeated Loaded notice must not lock touch, schedule the limit or show the advert a second
    // time.
    if (_showing)
        return;
    trace("ManagerMoPub :: shown");
    // Through the commands' switch, so a command's pending re-enable cannot give touch back
    // while the advert is on screen.
    CmdVantelBase::deactivateTouchable();
    _showing = true;
    // Scheduled before show(), so a close reported inside show() finds the call and cancels it.
    // Without a current stage there is no such limit.
    if (platform::display::Stage* stage = platform::display::Stage::current()) {
        InterstitialAd* held = _interstitial.get();
        _shownLimit = stage->juggler().delayCall(
            [this, held] {
                if (_interstitial.get() != held)
                    return;
                trace("ManagerMoPub :: no close reported, touch given back");
                dropInterstitial();
            },
            SHOWN_TIME_LIMIT);
    }
    // A close reported during show() resets _interstitial; this copy keeps the advert alive until
    // show() has returned.
    std::shared_ptr<InterstitialAd> shown = _interstitial;
    shown->show();
    // Dropping onCancel here makes the two outcomes exclusive: once the advert is shown, its later
    // close calls nothing.
    Callback onComplete = std::move(_onComplete);
    _onComplete = nullptr;
    _onCancel = nullptr;
    runIfAny(onComplete);
}

void ManagerMoPub::removeInterstitial()
{
    if (!isSupported() || !_interstitial)
        return;
    trace("ManagerMoPub :: interstitial removed");
    dropInterstitial();
}

void ManagerMoPub::dropInterstitial()
{
    if (!_interstitial)
        return;
    // Detached first, so the advert being let go cannot report back into the manager.
    _interstitial->setListener({});
    _interstitial.reset();
    removeDelayVantel(_shownLimit.lock());
    _shownLimit.reset();
    // Remembered because _showing is cleared before touch is restored; an advert dropped while
    // loading took no lock and must release none.
    const bool tookTouch = _showing;
    _showing = false;
    if (tookTouch)
        CmdVantelBase::activateTouchable();
    // Run last, when no advert is held and touch is settled, so onCancel may start a new request
    // without being refused for the old one.
    Callback onCancel = std::move(_onCancel);
    _onComplete = nullptr;
    _onCancel = nullptr;
    runIfAny(onCancel);
}

void ManagerMoPub::trace(const std::string& line) const
{
    if (debug)
        log(line);
}

} // namespace bramble
