#pragma once

#include "platform/audio/Mixer.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform::audio {

struct SdlMixerOptions {
    int frequency = 44100;
    int outputChannels = 2;
    int bufferFrames = 1024;
    int mixingChannels = 32;
    // The channel table doubles up to this when every channel is busy.
    int maxMixingChannels = 256;
};

// Sound through SDL2_mixer. Only one can be open at a time (SDL_mixer's state is global).
// Channel ends arrive on the audio thread and are queued until poll(). A channel stays reserved
// until its end has been taken, so a new playback never inherits an old one's end.
class SdlMixer final : public Mixer {
public:
    // Fails when the audio device cannot be opened; the caller then falls back to a SilentMixer.
    static Result<std::unique_ptr<SdlMixer>> open(const SdlMixerOptions& options = {});
    ~SdlMixer() override;

    const char* kind() const override { return "sdl"; }
    // WAV and Ogg Vorbis are checked and measured before decoding; MP3 is decoded when this
    // SDL_mixer build has the decoder.
    Result<SoundHandle> loadSound(std::span<const std::uint8_t> bytes, std::string name = {}) override;

    // The chunk decoders of this SDL_mixer build ("WAVE", "OGG", "MP3", ...).
    std::vector<std::string> decoders() const;
    int mixingChannels() const;
    int outputFrequency() const;
    int outputChannels() const;

    struct Device;
    struct Slot;

protected:
    bool startVoice(const Voice& voice) override;
    void stopVoice(const Voice& voice) override;
    void updateVoice(const Voice& voice) override;
    bool voiceEnded(const Voice& voice) const override;
    std::vector<PlaybackId> takeEnded() override;

private:
    SdlMixer(std::shared_ptr<Device> device, int maxChannels);
    int channelOf(PlaybackId id) const;
    int freeChannel();
    void applyGains(int channel, const Voice& voice);

    std::shared_ptr<Device> _device;
    std::vector<Slot> _slots;
    int _maxChannels;
    // Playbacks that started past the end of their sound: over before they began.
    std::vector<PlaybackId> _endedAtOnce;
};

} // namespace platform::audio
