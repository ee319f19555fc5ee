#pragma once

#include "platform/audio/Sound.hpp"
#include "platform/core/Result.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::audio {

// Names one playback of a sound. Ids are never reused, so one that has ended is simply unknown.
using PlaybackId = std::uint64_t;

struct PanGains {
    double left = 1;
    double right = 1;
};

// The runtime's sound output: loads sounds, plays them on channels with a volume and a pan, and
// reports each playback's end from poll(), on the loop's thread. A global volume and pan apply
// on top of every playback; a global volume of 0 mutes everything.
//
// Playback bookkeeping and timing live here, so both outputs behave alike; an output only
// starts, changes and stops its voices and says which of them have ended.
class Mixer {
public:
    virtual ~Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // "sdl" or "silent".
    virtual const char* kind() const = 0;

    // Checks, decodes and measures a sound; corrupt or unsupported bytes give a failure.
    // The name is kept for logs and tests.
    virtual Result<SoundHandle> loadSound(std::span<const std::uint8_t> bytes, std::string name = {}) = 0;
    Result<SoundHandle> loadSoundFile(const std::filesystem::path& path);

    // Plays loops + 1 rounds of the sound, each from startMs. None when the output cannot take it
    // (every channel busy, or a sound this mixer did not load).
    std::optional<PlaybackId> play(const SoundHandle& sound, double startMs = 0, int loops = 0,
                                   double volume = 1, double pan = 0);
    // Ends the playback at once; its completion is not reported.
    void stop(PlaybackId id);
    // Volume in [0, 1], pan in [-1, 1] (left to right); values outside are clamped.
    void setVolume(PlaybackId id, double volume);
    void setPan(PlaybackId id, double pan);
    // 0 for a playback that is over.
    double volume(PlaybackId id) const;
    double pan(PlaybackId id) const;
    bool isPlaying(PlaybackId id) const;
    // Milliseconds into the sound within the current round; 0 once the playback is over.
    double positionMs(PlaybackId id) const;
    // Called once, from poll(), when the playback has played to its end.
    void onComplete(PlaybackId id, std::function<void()> callback);

    // Delivers the completions of the playbacks that ended since the last call. The runtime's
    // loop calls it every frame; callbacks may play and stop sounds.
    void poll();

    void setGlobalVolume(double volume);
    double globalVolume() const { return _globalVolume; }
    void setGlobalPan(double pan);
    double globalPan() const { return _globalPan; }

    // Left and right gains of a pan on top of the global pan: each side only ever loses level.
    static PanGains panGains(double pan, double globalPan);

protected:
    Mixer() = default;

    struct Voice {
        PlaybackId id = 0;
        SoundHandle sound;
        double startMs = 0;
        double roundMs = 0;
        int loops = 0;
        double volume = 1;
        double pan = 0;
        double startedAtMs = 0;
        std::function<void()> onComplete;

        // When the last round is over, on the installed clock.
        double endsAtMs() const;
        double positionAt(double nowMs) const;
    };

    // False when the output cannot take the voice now.
    virtual bool startVoice(const Voice& voice) = 0;
    virtual void stopVoice(const Voice& voice) = 0;
    // The voice's volume or pan, or the global ones, changed.
    virtual void updateVoice(const Voice& voice) = 0;
    // The output finished the voice, though poll() may not have reported it yet.
    virtual bool voiceEnded(const Voice& voice) const = 0;
    // The voices that ended since the last call, in the order they ended. Stopped voices may
    // appear; they are skipped.
    virtual std::vector<PlaybackId> takeEnded() = 0;

    const std::map<PlaybackId, Voice>& voices() const { return _voices; }

    // Halts and forgets every voice without reporting; for an output that shuts down.
    void dropAllVoices();

private:
    const Voice* find(PlaybackId id) const;

    std::map<PlaybackId, Voice> _voices;
    PlaybackId _nextId = 1;
    double _globalVolume = 1;
    double _globalPan = 0;
};

} // namespace platform::audio
