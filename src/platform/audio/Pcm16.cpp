/*
 * Decides whether a WAV's samples already suit the device and, if so, copies or spreads them
 * without conversion. Callers must check serves() first, as widen() does no checks of its own.
 */
#include "platform/audio/Pcm16.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform::audio {

bool Pcm16::serves(const SoundInfo& info, int deviceRate, int deviceChannels)
{
    if (info.format != SoundFormat::Wav || info.bitsPerSample != 16 || info.floatSamples)
        return false;
    if (info.sampleRate != deviceRate || info.channels < 1 || deviceChannels < 1)
        return false;
    // Mono fits a mono or stereo device; stereo on a mono device is refused, as it would need
    // mixing down.
    return info.channels == deviceChannels || (info.channels == 1 && deviceChannels <= 2);
}

void Pcm16::widen(std::span<const std::uint8_t> samples, int from, int to, std::int16_t* out)
{
    // Division drops a trailing partial frame: 10 bytes of stereo make 2 frames and the last 2
    // bytes are ignored. `from` must be at least 1.
    const std::size_t frames = samples.size() / (2 * static_cast<std::size_t>(from));
    const std::uint8_t* in = samples.data();
    if (from == to) {
        const std::size_t bytes = frames * 2 * static_cast<std::size_t>(from);
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(out, in, bytes);
        } else {
            for (std::size_t i = 0; i < bytes / 2; ++i)
                out[i] = static_cast<std::int16_t>(in[2 * i] | (in[2 * i + 1] << 8));
        }
        return;
    }
    // One channel to `to` sides.
    for (std::size_t f = 0; f < frames; ++f) {
        // Built byte by byte, so neither alignment nor the host's byte order matters: 0x00, 0x80
        // gives -32768.
        const auto sample = static_cast<std::int16_t>(in[2 * f] | (in[2 * f + 1] << 8));
        if (to == 2) {
            out[2 * f] = sample;
            out[2 * f + 1] = sample;
        } else {
            std::fill_n(out + f * static_cast<std::size_t>(to), to, sample);
        }
    }
}

} // namespace platform::audio
