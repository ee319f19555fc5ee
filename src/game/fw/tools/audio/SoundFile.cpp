/*
 * Loads one sound, from an address or out of a library, and plays it through the engine's mixer.
 * loadSound fetches the bytes, loaded turns them into a mixer sound and starts the playbacks
 * queued meanwhile, and failed ends those instead. Playbacks carry rising serial numbers, and
 * _playbackSerial holds the newest, which is how a completion or a queued start tells it from
 * older ones. Callbacks given to the loader, the library and the mixer hold weak references, so
 * the object must be owned by a shared_ptr and may go away while they are pending.
 */
#include "fw/tools/audio/SoundFile.hpp"

#include "fw/tools/Consts.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "platform/core/Logger.hpp"
#include "platform/core/TimerEvent.hpp"

#include <algorithm>
#include <exception>
#include <utility>

namespace bramble {

namespace {

// Ten ticks of 200 ms, each lowering the volume by 0.1: a sound at volume 1 fades out in two
// seconds.
constexpr double kFadeTickMs = 200;
constexpr int kFadeTicks = 10;
constexpr double kFadeStep = 0.1;

std::string normalType(const std::string& type)
{
    if (type == SoundFile::TYPE_URL || type == SoundFile::TYPE_LIBRARY)
        return type;
    return SoundFile::TYPE_FILE;
}

} // namespace

SoundFile::SoundFile(std::string name, std::string type, std::string library)
    : _name(std::move(name)), _type(normalType(type)), _library(std::move(library))
{
    // "click" becomes "click.mp3"; url and library names stay as given.
    if (_type == TYPE_FILE && _name.find(".mp3") == std::string::npos)
        _name += ".mp3";
    if (!_library.empty())
        _library = AudioEngine::libraryFileName(_library);
    // Library sounds count as loaded: their library is asked for at the first play.
    _loaded = _type == TYPE_LIBRARY && !_library.empty();
}

SoundFile::~SoundFile() = default;

std::shared_ptr<Channel> SoundFile::channelObject() const
{
    return _channel.empty() ? nullptr : AudioEngine::getChannel(_channel);
}

std::shared_ptr<SoundLibrary> SoundFile::libraryObject() const
{
    return AudioEngine::getLibrary(_library);
}

// A playback id belongs to the mixer that gave it, so after a change of mixer the old id must not
// be used on the new one. The local reference ends here and the engine's own keeps the mixer
// alive, so use the pointer at once and do not store it.
platform::audio::Mixer* SoundFile::playbackMixer() const
{
    std::shared_ptr<platform::audio::Mixer> mixer = _playbackMixer.lock();
    return mixer && mixer == AudioEngine::currentMixer() ? mixer.get() : nullptr;
}

void SoundFile::setSound(platform::audio::SoundHandle sound)
{
    _sound = std::move(sound);
    _loaded = true;
    _loading = false;
}

void SoundFile::requestLibrary()
{
    std::shared_ptr<SoundLibrary> library = libraryObject();
    if (!library)
        return;
    std::weak_ptr<SoundFile> weak = weak_from_this();
    library->load(
        [weak] {
            // If several requests are pending, the first to succeed builds the sound and the
            // others find _sound set. No playback starts here.
            if (auto self = weak.lock(); self && !self->_sound)
                self->buildFromLibrary();
        },
        [weak] {
            if (auto self = weak.lock())
                Log::e("Error : onLibraryError -> " + self->_library, self.get());
        });
}

// Returns false when the library has no content, has no entry called _name, or the mixer rejects
// the bytes; the sound's state is then unchanged.
bool SoundFile::buildFromLibrary()
{
    std::shared_ptr<SoundLibrary> library = libraryObject();
    if (!library || !library->content())
        return false;
    const auto bytes = library->content()->find(_name);
    if (!bytes) {
        platform::logWarning("audio: the library " + _library + " has no sound " + _name);
        return false;
    }
    auto sound = AudioEngine::mixer()->loadSound(*bytes, _name);
    if (!sound) {
        platform::logWarning("audio: " + _library + ": " + _name + ": " + sound.error());
        return false;
    }
    setSound(std::move(sound).value());
    return true;
}

void SoundFile::loadSound(Callback onLoaded, Callback onError)
{
    // Neither callback is kept or called for a library sound, so a caller that must know of its
    // arrival watches the library, as LoadingList does.
    if (_type == TYPE_LIBRARY) {
        if (_sound)
            return;
        std::shared_ptr<SoundLibrary> library = libraryObject();
        if (!library)
            return;
        if (!library->isLoaded())
            requestLibrary();
        else
            buildFromLibrary();
        return;
    }
    if (_loaded || _loading)
        return;

    _loading = true;
    _onLoaded = std::move(onLoaded);
    _onError = std::move(onError);
    const std::string address = _type == TYPE_URL ? _name
                                                  : Consts::BASE_URL + Consts::SOUNDS_PATH + _name +
                                                        "?version=" + Consts::MP3_VERSION;
    std::weak_ptr<SoundFile> weak = weak_from_this();
    try {
        _load = platform::net::UrlLoader::load(
            address,
            [weak](platform::Bytes bytes) {
                if (auto self = weak.lock())
                    self->loaded(std::move(bytes));
            },
            [weak](const std::string& message) {
                if (auto self = weak.lock())
                    self->failed(message);
            });
    } catch (const std::exception& error) {
        _loading = false;
        _onLoaded = nullptr;
        // Both callbacks are cleared before the report, so it can call loadSound again without its
        // new callbacks being wiped.
        Callback report = std::move(_onError);
        _onError = nullptr;
        Log::d(std::string("Loading Sound - ERROR - loadSound method : ") + error.what(), this);
        if (report)
            report();
    }
}

void SoundFile::loaded(platform::Bytes bytes)
{
    auto sound = AudioEngine::mixer()->loadSound(bytes, _name);
    if (!sound) {
        failed(sound.error());
        return;
    }
    setSound(std::move(sound).value());
    // setSound must come first, as start plays _sound. Queued playbacks begin before the load is
    // reported.
    startWaiting();
    Callback report = std::move(_onLoaded);
    _onLoaded = nullptr;
    _onError = nullptr;
    if (report)
        report();
}

void SoundFile::failed(const std::string& message)
{
    Log::e("Error : soundError -> " + message, this);
    _loading = false;
    _loaded = false;
    Callback report = std::move(_onError);
    _onLoaded = nullptr;
    _onError = nullptr;
    // Runs after the state is set back, as ending a queued playback calls _onComplete, which may
    // use this sound again.
    dropWaiting();
    if (report)
        report();
}

// A file or url sound must be loaded or loading already, or the call does nothing; no download is
// started from here.
void SoundFile::playSound(double startTime, int loops, double vol, double pan, Callback onComplete)
{
    if (_type == TYPE_LIBRARY && !_sound) {
        std::shared_ptr<SoundLibrary> library = libraryObject();
        if (!library)
            return;
        // Dropped, not queued: the library arrives later.
        if (!library->isLoaded()) {
            requestLibrary();
            return;
        }
        if (!buildFromLibrary())
            return;
    } else if (_type != TYPE_LIBRARY && !_loaded && !_loading) {
        return;
    }

    if (onComplete)
        _onComplete = std::move(onComplete);
    double volume = vol;
    // The channel's volume replaces vol and does not scale it: vol 0.8 in a channel at 0.5 plays
    // at 0.5, and at 0 while the channel is muted.
    if (std::shared_ptr<Channel> channel = channelObject())
        volume = channel->volume();
    _transform = Transform{volume, pan};
    _volume = volume;
    _panning = pan;

    // A fade still running belongs to the playback this one replaces: that one ends now
    // rather than living on unaddressed, and the fade must not reach the new playback.
    if (_fadeTimer && _fadeTimer->running()) {
        _fadeTimer->reset();
        if (_playing)
            stopNow();
    }

    const std::uint64_t serial = ++_lastSerial;
    if (_loading && !_sound) {
        // The runtime would stream it; here it starts once the bytes are in.
        _waiting.push_back({serial, startTime, loops, volume, pan});
        _playback.reset();
        // A queued playback already counts as playing, so stopSound can withdraw it by its serial
        // before the bytes arrive.
        _playbackSerial = serial;
        _playing = true;
        return;
    }
    // The output may give no playback (every channel busy): then the sound is not playing,
    // though an earlier playback may run on.
    _playback = _sound ? start(serial, startTime, loops, volume, pan) : std::nullopt;
    _playbackSerial = _playback ? serial : 0;
    _playing = _playback.has_value();
}

std::optional<platform::audio::PlaybackId> SoundFile::start(std::uint64_t serial, double startMs, int loops,
                                                            double volume, double pan)
{
    std::shared_ptr<platform::audio::Mixer> mixer = AudioEngine::mixer();
    auto id = mixer->play(_sound, startMs, loops, volume, pan);
    if (!id)
        return std::nullopt;
    _playbackMixer = mixer;
    std::weak_ptr<SoundFile> weak = weak_from_this();
    // The callback carries the serial, so the end of an older playback can be told from that of
    // the one that replaced it.
    mixer->onComplete(*id, [weak, serial] {
        if (auto self = weak.lock())
            self->playbackEnded(serial);
    });
    return id;
}

void SoundFile::startWaiting()
{
    std::vector<Waiting> waiting = std::move(_waiting);
    _waiting.clear();
    for (const Waiting& w : waiting) {
        // Volume and pan changes made during the wait went into _transform only, as applyTransform
        // needs a playback. The newest entry picks them up here, while older ones keep the values
        // they were queued with: queued at 1 and set to 0.3 meanwhile, the newest starts at 0.3.
        const bool newest = w.serial == _playbackSerial;
        const Transform applied = newest && _transform ? *_transform : Transform{w.volume, w.pan};
        auto id = start(w.serial, w.startMs, w.loops, applied.volume, applied.pan);
        if (newest) {
            _playback = id;
            if (!id) {
                _playbackSerial = 0;
                _playing = false;
            }
        }
    }
}

void SoundFile::dropWaiting()
{
    // Playbacks of a sound that never arrived end at once, so nothing waits for their end.
    std::vector<Waiting> waiting = std::move(_waiting);
    _waiting.clear();
    for (const Waiting& w : waiting)
        playbackEnded(w.serial);
}

void SoundFile::playbackEnded(std::uint64_t serial)
{
    // Only the newest playback's end means the sound has stopped; earlier ones ran on alone.
    if (serial == _playbackSerial) {
        _playing = false;
        _playbackSerial = 0;
        _playback.reset();
    }
    // Called for older playbacks as well as the newest. A copy, since the callback may replace
    // _onComplete through playSound or clear it through dispose.
    if (Callback report = _onComplete)
        report();
}

void SoundFile::stopNow()
{
    if (_playback) {
        if (platform::audio::Mixer* mixer = playbackMixer())
            mixer->stop(*_playback);
    }
    // A playback still queued has no id to stop; dropping its entry keeps startWaiting from
    // starting it later.
    std::erase_if(_waiting, [&](const Waiting& w) { return w.serial == _playbackSerial; });
    _playback.reset();
    _playbackSerial = 0;
    _playing = false;
}

void SoundFile::stopSound(bool fadeOut)
{
    if (!_playing)
        return;
    std::shared_ptr<Channel> channel = channelObject();
    if (!fadeOut || (channel && channel->mute())) {
        stopNow();
        return;
    }
    if (!_fadeTimer) {
        _fadeTimer = std::make_unique<platform::Timer>(kFadeTickMs, kFadeTicks);
        SoundFile* self = this; // the timer is ours and goes with us
        _fadeTimer->addEventListener(platform::TimerEvent::TIMER,
                                     [self](platform::Event&) { self->fadeStep(); });
    }
    _fadeTimer->reset();
    _fadeTimer->start();
}

void SoundFile::fadeStep()
{
    // The timer can outlast the playback, if that ends or is stopped during the fade.
    if (!_playing)
        return;
    setVolume(_volume - kFadeStep);
    if (_fadeTimer && _fadeTimer->currentCount() >= kFadeTicks)
        stopNow();
}

void SoundFile::applyTransform()
{
    if (!_transform || !_playback)
        return;
    if (platform::audio::Mixer* mixer = playbackMixer()) {
        mixer->setVolume(*_playback, _transform->volume);
        mixer->setPan(*_playback, _transform->pan);
    }
}

void SoundFile::setVolume(double volume)
{
    if (volume == _volume)
        return;
    _volume = volume;
    if (_transform) {
        _transform->volume = volume;
        applyTransform();
    }
}

void SoundFile::setPanning(double panning)
{
    if (panning == _panning)
        return;
    _panning = panning;
    if (_transform) {
        _transform->pan = panning;
        applyTransform();
    }
}

void SoundFile::setMute(bool mute)
{
    _mute = mute;
    if (_transform) {
        // _volume is left alone, so unmuting brings it back: 0.6 is applied as 0, then as 0.6
        // again.
        _transform->volume = mute ? 0.0 : _volume;
        applyTransform();
    }
}

void SoundFile::dispose()
{
    _load.cancel();
    _load = {};
    _sound.reset();
    _playback.reset();
    _playbackMixer.reset();
    // _lastSerial is not set back: if the playback left running has serial 3, the next one gets 4,
    // so the late end of 3 cannot pass for the end of the new one.
    _playbackSerial = 0;
    _waiting.clear();
    _transform.reset();
    _fadeTimer.reset();
    _loading = false;
    _loaded = false;
    _playing = false;
    _onLoaded = nullptr;
    _onError = nullptr;
    _onComplete = nullptr;
}

} // namespace bramble
