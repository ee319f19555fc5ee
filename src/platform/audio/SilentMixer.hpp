#pragma once

#include "platform/audio/Mixer.hpp"

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace platform::audio {

// What became of one playback; the silent mixer keeps these so tests can check what played.
struct PlaybackRecord {
    enum class End { Playing, Completed, Stopped };

    PlaybackId id = 0;
    SoundHandle sound;
    double startMs = 0;
    int loops = 0;
    // The latest values set on the playback.
    double volume = 1;
    double pan = 0;
    // On the installed clock.
    double startedAtMs = 0;
    std::optional<double> endedAtMs;
    End end = End::Playing;
};

// A mixer that outputs nothing but keeps time exactly: playbacks run on the installed clock and
// end when (length - start) x (loops + 1) has passed. Used in tests and where no audio device
// opens. Sounds are checked and measured but never decoded.
class SilentMixer final : public Mixer {
public:
    // Records beyond this are dropped oldest first, so a long run without a device stays small.
    static constexpr std::size_t kMaxRecords = 4096;

    SilentMixer() = default;
    ~SilentMixer() override;

    const char* kind() const override { return "silent"; }
    Result<SoundHandle> loadSound(std::span<const std::uint8_t> bytes, std::string name = {}) override;

    // In the order the playbacks started.
    std::vector<PlaybackRecord> history() const;
    const PlaybackRecord* record(PlaybackId id) const;
    void clearHistory() { _records.clear(); }

protected:
    bool startVoice(const Voice& voice) override;
    void stopVoice(const Voice& voice) override;
    void updateVoice(const Voice& voice) override;
    bool voiceEnded(const Voice& voice) const override;
    std::vector<PlaybackId> takeEnded() override;

private:
    PlaybackRecord* mutableRecord(PlaybackId id);

    std::map<PlaybackId, PlaybackRecord> _records;
};

} // namespace platform::audio
