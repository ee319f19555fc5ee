#pragma once

#include "platform/audio/SoundProbe.hpp"

#include <cstdint>
#include <span>

namespace platform::audio {

// 16-bit integer WAV samples put straight into a 16-bit device's native layout, in one pass:
// the decoder's general conversion goes through floats and back, several passes over a sound
// that, at the start-up, is most of a minute of music.
class Pcm16 {
public:
    // Whether widen serves this sound for a device of that rate and channel count: 16-bit
    // integer samples at the device's rate, with the device's channels or one channel to spread
    // over at most two. Anything else is left to the decoder.
    static bool serves(const SoundInfo& info, int deviceRate, int deviceChannels);

    // The probed data chunk's frames of little-endian samples, `from` channels each, into
    // frames * `to` native samples at `out`; a single channel goes to every side unchanged.
    static void widen(std::span<const std::uint8_t> samples, int from, int to, std::int16_t* out);
};

} // namespace platform::audio
