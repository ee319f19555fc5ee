/*
 * Keeps the table of running playbacks and their timing, while the derived output does the
 * sounding. play() builds a voice, offers it to startVoice() and tables it only when accepted;
 * later calls look the id up and pass changes on through updateVoice() or stopVoice(). poll()
 * takes the ended ids from the output, removes those voices and then runs their callbacks. An id
 * that has left the table makes setters do nothing and getters return 0 or false.
 */
#include "platform/audio/Mixer.hpp"

#include "platform/audio/SoundProbe.hpp"
#include "platform/core/Clock.hpp"
#include "platform/storage/Files.hpp"

#include <algorithm>
#include <cmath>

namespace platform::audio {

namespace {

double unitVolume(double v)
{
    // NaN is caught first, since std::clamp would let it through.
    return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0);
}
double unitPan(double p)
{
    return std::isnan(p) ? 0.0 : std::clamp(p, -1.0, 1.0);
}

} // namespace

double Mixer::Voice::endsAtMs() const
{
    // Started at 1000 with 500 ms rounds and loops 2, this gives 1000 + 500 * 3 = 2500. Adding 1
    // as a double keeps the largest int from overflowing.
    return startedAtMs + roundMs * (static_cast<double>(loops) + 1.0);
}

double Mixer::Voice::positionAt(double nowMs) const
{
    // A playback started at the sound's very end has an empty round, and fmod by zero would give
    // NaN.
    if (roundMs <= 0)
        return startMs;
    double elapsed = std::max(0.0, nowMs - startedAtMs);
    // At the exact end fmod would wrap back to the start, so a finished voice reports the end of
    // its round. With startMs 200, roundMs 300 and loops 1, 450 ms elapsed gives 350, and 600 or
    // more gives 500.
    if (nowMs >= endsAtMs())
        return startMs + roundMs;
    return startMs + std::fmod(elapsed, roundMs);
}

Result<SoundHandle> Mixer::loadSoundFile(const std::filesystem::path& path)
{
    auto bytes = storage::Files::readFile(path, SoundProbe::kMaxInputBytes);
    if (!bytes)
        return Result<SoundHandle>::failure(bytes.error());
    auto sound = loadSound(bytes.value(), path.filename().string());
    if (!sound)
        return Result<SoundHandle>::failure(path.filename().string() + ": " + sound.error());
    return sound;
}

std::optional<PlaybackId> Mixer::play(const SoundHandle& sound, double startMs, int loops, double volume,
                                      double pan)
{
    if (!sound)
        return std::nullopt;
    Voice v;
    // The id is spent even when the output refuses the voice, so no later playback can get it.
    v.id = _nextId++;
    v.sound = sound;
    // Clamping to the length keeps roundMs from going negative; a start at the end gives a round
    // of 0.
    v.startMs = std::isfinite(startMs) ? std::clamp(startMs, 0.0, sound->lengthMs()) : 0.0;
    v.roundMs = sound->lengthMs() - v.startMs;
    v.loops = std::max(loops, 0);
    v.volume = unitVolume(volume);
    v.pan = unitPan(pan);
    v.startedAtMs = clock().sinceStartMs();
    if (!startVoice(v))
        return std::nullopt;
    PlaybackId id = v.id;
    _voices.emplace(id, std::move(v));
    return id;
}

void Mixer::stop(PlaybackId id)
{
    auto it = _voices.find(id);
    if (it == _voices.end())
        return;
    // The output gets a reference into the table, so this must come before the erase.
    stopVoice(it->second);
    _voices.erase(it);
}

void Mixer::setVolume(PlaybackId id, double volume)
{
    auto it = _voices.find(id);
    if (it == _voices.end())
        return;
    it->second.volume = unitVolume(volume);
    updateVoice(it->second);
}

void Mixer::setPan(PlaybackId id, double pan)
{
    auto it = _voices.find(id);
    if (it == _voices.end())
        return;
    it->second.pan = unitPan(pan);
    updateVoice(it->second);
}

double Mixer::volume(PlaybackId id) const
{
    const Voice* v = find(id);
    return v ? v->volume : 0.0;
}

double Mixer::pan(PlaybackId id) const
{
    const Voice* v = find(id);
    return v ? v->pan : 0.0;
}

bool Mixer::isPlaying(PlaybackId id) const
{
    const Voice* v = find(id);
    // An ended voice stays in the table until poll() removes it, so the output is asked as well.
    return v && !voiceEnded(*v);
}

double Mixer::positionMs(PlaybackId id) const
{
    const Voice* v = find(id);
    return v ? v->positionAt(clock().sinceStartMs()) : 0.0;
}

// Replaces an earlier callback. Once poll() or stop() has removed the voice, the callback is
// dropped without being called.
void Mixer::onComplete(PlaybackId id, std::function<void()> callback)
{
    auto it = _voices.find(id);
    if (it != _voices.end())
        it->second.onComplete = std::move(callback);
}

void Mixer::poll()
{
    std::vector<std::function<void()>> due;
    for (PlaybackId id : takeEnded()) {
        auto it = _voices.find(id);
        if (it == _voices.end())
            continue;
        if (it->second.onComplete)
            due.push_back(std::move(it->second.onComplete));
        _voices.erase(it);
    }
    // Only now, with the table settled: a callback may start or stop playbacks.
    for (auto& callback : due)
        callback();
}

void Mixer::setGlobalVolume(double volume)
{
    // Stored before the loop, because an output may read the global value back inside
    // updateVoice().
    _globalVolume = unitVolume(volume);
    for (auto& [id, v] : _voices)
        updateVoice(v);
}

void Mixer::setGlobalPan(double pan)
{
    _globalPan = unitPan(pan);
    for (auto& [id, v] : _voices)
        updateVoice(v);
}

// The two pans multiply rather than add: 0.5 under a global -0.5 gives {0.5, 1} times {1, 0.5}, so
// both sides end at 0.5.
PanGains Mixer::panGains(double pan, double globalPan)
{
    auto side = [](double p) { return PanGains{p > 0 ? 1 - p : 1.0, p < 0 ? 1 + p : 1.0}; };
    PanGains a = side(unitPan(pan));
    PanGains b = side(unitPan(globalPan));
    return {a.left * b.left, a.right * b.right};
}

// Belongs in the derived destructor: by the time ~Mixer runs, the stopVoice() override is gone.
void Mixer::dropAllVoices()
{
    for (auto& [id, v] : _voices)
        stopVoice(v);
    _voices.clear();
}

const Mixer::Voice* Mixer::find(PlaybackId id) const
{
    auto it = _voices.find(id);
    return it == _voices.end() ? nullptr : &it->second;
}

} // namespace platform::audio
