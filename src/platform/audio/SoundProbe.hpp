#pragma once

#include "platform/audio/Sound.hpp"
#include "platform/core/Result.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace platform::audio {

struct SoundInfo {
    SoundFormat format = SoundFormat::Wav;
    int sampleRate = 0;
    int channels = 0;
    std::uint64_t frames = 0;
    double lengthMs = 0;
    // WAV only: how each sample is stored, and where the whole frames of the data chunk lie.
    int bitsPerSample = 0;
    bool floatSamples = false;
    std::size_t dataOffset = 0;
    std::size_t dataBytes = 0;
};

// Checks and measures sound bytes without decoding them: the RIFF chunks of a WAV file, the
// pages of an Ogg Vorbis stream. The bytes come from outside, so every length is checked
// against the input and the sound's length is capped before anything decodes it.
class SoundProbe {
public:
    static constexpr std::size_t kMaxInputBytes = 128u * 1024u * 1024u;
    // Decoded sounds stay in memory whole; this keeps a forged header from asking for gigabytes.
    static constexpr double kMaxLengthMs = 10.0 * 60.0 * 1000.0;

    // The container by its first bytes, or none.
    static std::optional<SoundFormat> sniff(std::span<const std::uint8_t> bytes);

    // WAV (integer PCM or 32-bit float) and Ogg Vorbis; MP3 cannot be measured without a decoder.
    static Result<SoundInfo> probe(std::span<const std::uint8_t> bytes);
};

} // namespace platform::audio
