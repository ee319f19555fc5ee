/*
 * Downloads a sound, decodes it once all bytes are there, and plays it on the audio engine's
 * mixer. _paused records what the caller wants and _channel what is actually playing, so a play
 * request made during the download just clears _paused and loaded() starts the sound later. Starts
 * go through playAt(), which also hooks the end of the playback and the per-frame progress event;
 * playbackEnded() then repeats or finishes. _position holds the place to start from while nothing
 * plays, in milliseconds, whereas _duration and the public times are in seconds.
 */
#include "vantel/loader/audio/MP3LoaderCustom.hpp"

#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "platform/loading/LoaderEvent.hpp"
#include "platform/loading/LoaderTypes.hpp"

#include <algorithm>
#include <cmath>

namespace bramble {

void MP3LoaderCustom::activate()
{
    platform::loading::LoaderTypes::registerFileType(
        "mp3", TYPE_NAME, [](const std::string& url, const platform::loading::LoaderVars& vars) {
            return std::make_shared<MP3LoaderCustom>(url, vars);
        });
}

MP3LoaderCustom::MP3LoaderCustom(std::string url, platform::loading::LoaderVars vars)
    : LoaderItem(std::move(url), std::move(vars))
{
    activate();
    const platform::loading::LoaderVars& settings = this->vars();
    if (settings.has("volume")) {
        const double volume = settings.get("volume").toNumber();
        _volume = std::isfinite(volume) ? volume : 1.0;
    }
    if (settings.has("initThreshold")) {
        const double threshold = settings.get("initThreshold").toNumber();
        // Negative, zero and non-finite settings all become 0, so the first progress with at least
        // one byte sends INIT.
        initThreshold = std::isfinite(threshold) && threshold > 0 ? static_cast<std::uint64_t>(threshold) : 0;
    }
}

MP3LoaderCustom::~MP3LoaderCustom()
{
    // The request's callbacks hold a plain this pointer, so the request is cancelled before the
    // object goes.
    _request.cancel();
    if (_channel)
        if (auto owner = _channelMixer.lock())
            owner->stop(*_channel);
    stopWatching();
}

std::shared_ptr<platform::audio::Mixer> MP3LoaderCustom::mixer() const
{
    // Asked for at each use; a running playback is instead reached through _channelMixer, the
    // mixer that started it.
    return AudioEngine::mixer();
}

void MP3LoaderCustom::startLoad()
{
    _position = 0;
    _duration = 0;
    _complete = false;
    _initPhase = 0;
    _sound.reset();
    _request.cancel();

    // Each callback carries this number, and a report whose number no longer matches transfer() is
    // dropped as belonging to an earlier load.
    const std::uint64_t serial = transfer();
    _request = platform::net::UrlLoader::load(
        url(), [this, serial](platform::Bytes bytes) { loaded(serial, std::move(bytes)); },
        [this, serial](const std::string& message) {
            if (serial == transfer())
                reportFailure(message);
        },
        [this, serial](std::uint64_t done, std::uint64_t total) { progressed(serial, done, total); });

    const platform::Value& autoPlay = vars().get("autoPlay");
    // No sound exists yet, so this only clears _paused; playAt() returns false and SOUND_PLAY
    // waits for loaded().
    if (autoPlay.isNullish() || autoPlay.toBool())
        setSoundPaused(false);
}

void MP3LoaderCustom::progressed(std::uint64_t serial, std::uint64_t done, std::uint64_t total)
{
    if (serial != transfer())
        return;
    // Keeps the item alive through the events below, whose listeners may release the last owner.
    auto self = weak_from_this().lock();
    reportProgress(done, total);
    // The status is read after reportProgress() because a listener may have ended the load. With
    // the default threshold, 102400 bytes do not send INIT but 102401 do.
    if (_initPhase == 0 && done > initThreshold && status() == platform::loading::LoaderStatus::Loading)
        sendInit();
}

void MP3LoaderCustom::loaded(std::uint64_t serial, platform::Bytes bytes)
{
    if (serial != transfer())
        return;
    auto self = weak_from_this().lock();
    auto sound = mixer()->loadSound(bytes, url());
    if (!sound) {
        reportFailure(url() + ": " + sound.error());
        return;
    }
    _sound = std::move(sound).value();
    _duration = _sound->lengthMs() / 1000.0;
    // A file too small to pass the threshold gets its INIT here, ahead of completion.
    if (_initPhase != 1)
        sendInit();
    if (status() != platform::loading::LoaderStatus::Loading)
        return;
    reportComplete();
    // A playback asked for while the sound was on its way.
    if (!_paused && !_channel && !_complete && playAt(_position))
        dispatchSimple(SOUND_PLAY);
}

void MP3LoaderCustom::sendInit()
{
    _initPhase = 1;
    platform::loading::LoaderEvent event(platform::loading::LoaderEvent::INIT);
    dispatchEvent(event);
}

void MP3LoaderCustom::dump()
{
    _request.cancel();
    // Pausing stores the playback's position, so it has to come before _position is set to 0.
    setSoundPaused(true);
    _sound.reset();
    _position = 0;
    _duration = 0;
    _repeatCount = 0;
    _complete = false;
    _initPhase = -1;
}

std::optional<platform::audio::PlaybackId> MP3LoaderCustom::playSound()
{
    setSoundPaused(false);
    return _channel;
}

void MP3LoaderCustom::pauseSound()
{
    setSoundPaused(true);
}

void MP3LoaderCustom::setSoundPaused(bool paused)
{
    if (paused == _paused)
        return;
    _paused = paused;
    if (paused) {
        if (_channel) {
            if (auto owner = _channelMixer.lock()) {
                // Read before stop(), while the playback still exists; resuming starts from this
                // value.
                _position = owner->positionMs(*_channel);
                owner->stop(*_channel);
            }
            _channel.reset();
        }
        stopWatching();
        dispatchSimple(SOUND_PAUSE);
    } else if (playAt(_position)) {
        dispatchSimple(SOUND_PLAY);
    }
}

bool MP3LoaderCustom::playAt(double positionMs, bool stopSelfSound)
{
    if (!_sound)
        return false;
    if (_channel) {
        // The old playback is no longer watched; it plays on unless asked to stop.
        if (stopSelfSound)
            if (auto owner = _channelMixer.lock())
                owner->stop(*_channel);
        // Once forgotten here, an old playback left running can no longer trigger a repeat or
        // completion, as playbackEnded() compares ids.
        _channel.reset();
    }
    auto output = mixer();
    std::optional<platform::audio::PlaybackId> id = output->play(_sound, positionMs, 0, _volume);
    if (!id) {
        Log::e("Error : _playSound", this);
        stopWatching();
        return false;
    }
    _channel = id;
    _channelMixer = output;
    std::weak_ptr<platform::loading::LoaderItem> weak = weak_from_this();
    const platform::audio::PlaybackId playback = *id;
    // The weak pointer is locked before this is used, so a late report after destruction does
    // nothing.
    output->onComplete(playback, [weak, this, playback] {
        if (auto self = weak.lock())
            playbackEnded(playback);
    });
    // One hook serves successive playbacks and stays until stopWatching().
    if (!_frameRuntime)
        if (platform::Runtime* runtime = platform::Runtime::current()) {
            _frameRuntime = runtime;
            _frameHook = runtime->addFrameHook([weak, this](double) {
                if (auto self = weak.lock())
                    everyFrame();
            });
        }
    return true;
}

void MP3LoaderCustom::stopWatching()
{
    // The stored runtime is only compared, and used just when it is still the current one, since
    // an earlier runtime may be gone.
    if (_frameRuntime && platform::Runtime::current() == _frameRuntime)
        _frameRuntime->removeFrameHook(_frameHook);
    _frameRuntime = nullptr;
    _frameHook = 0;
}

void MP3LoaderCustom::everyFrame()
{
    if (_channel && hasEventListener(PLAY_PROGRESS))
        dispatchSimple(PLAY_PROGRESS);
}

void MP3LoaderCustom::playbackEnded(platform::audio::PlaybackId id)
{
    if (!_channel || *_channel != id)
        return;
    _channel.reset();
    const double setting = vars().get("repeat").toNumber();
    // Clamping before the cast keeps the value within int. With repeat 2 the count goes 0, 1, 2
    // and the third end finishes, so the sound plays three times.
    const int repeat = std::isfinite(setting) ? static_cast<int>(std::clamp(setting, -1.0, 1e9)) : 0;
    if (repeat == -1 || repeat > _repeatCount) {
        ++_repeatCount;
        if (playAt(0))
            return;
    }
    _repeatCount = 0;
    _complete = true;
    // _channel is already empty, so no position is read; SOUND_PAUSE goes out before
    // SOUND_COMPLETE.
    setSoundPaused(true);
    stopWatching();
    _position = _duration * 1000.0;
    if (hasEventListener(PLAY_PROGRESS))
        dispatchSimple(PLAY_PROGRESS);
    dispatchSimple(SOUND_COMPLETE);
}

void MP3LoaderCustom::gotoSoundTime(double time, bool forcePlay, bool resetRepeatCount, bool stopSelfSound)
{
    if (!std::isfinite(time) || time < 0)
        time = 0;
    // With a duration of 4, a time of 9 becomes 4. Before loading the duration is 0 and there is
    // no upper limit to apply.
    if (_duration > 0 && time > _duration)
        time = _duration;
    _position = time * 1000.0;
    _complete = false;
    if (resetRepeatCount)
        _repeatCount = 0;
    // A paused sound without forcePlay only remembers the new position. A seek during playback
    // restarts it there without another SOUND_PLAY.
    if (!_paused || forcePlay) {
        const bool started = playAt(_position, stopSelfSound);
        if (_paused && started) {
            _paused = false;
            dispatchSimple(SOUND_PLAY);
        } else if (_paused && forcePlay) {
            // Not loaded yet: it plays from there once the sound has arrived.
            _paused = false;
        }
    }
}

double MP3LoaderCustom::soundTime() const
{
    // The mixer knows the live position; _position is not updated during playback.
    if (_channel)
        if (auto owner = _channelMixer.lock())
            return owner->positionMs(*_channel) / 1000.0;
    return _position / 1000.0;
}

void MP3LoaderCustom::setSoundTime(double time)
{
    gotoSoundTime(time);
}

double MP3LoaderCustom::playProgress() const
{
    if (_complete)
        return 1;
    // Avoids dividing by zero before the sound has loaded.
    if (_duration <= 0)
        return 0;
    return soundTime() / _duration;
}

void MP3LoaderCustom::setPlayProgress(double progress)
{
    // A fraction means nothing without a duration, so the call is ignored until then; later, 0.5
    // of 4 seconds seeks to 2.
    if (_duration <= 0)
        return;
    gotoSoundTime(progress * _duration);
}

void MP3LoaderCustom::setVolume(double volume)
{
    // Stored for later playbacks as well, since playAt() passes it to the mixer at each start.
    _volume = volume;
    if (_channel)
        if (auto owner = _channelMixer.lock())
            owner->setVolume(*_channel, volume);
}

void MP3LoaderCustom::dispatchSimple(const char* type)
{
    platform::Event event(type);
    dispatchEvent(event);
}

} // namespace bramble
