/*
 * Makes the sounds the audio tests share: WAV files computed in memory, and a short tone read as
 * Ogg or MP3 from the fixtures directory. The WAV header is written field by field and is always
 * 44 bytes long, which tests rely on when they patch or cut a file at fixed offsets.
 */
#pragma once

#include "platform/core/Value.hpp"

#include "support/TestPaths.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace audio_test {

// Writes the n low bytes of v, lowest first: 0x1234 with n = 2 gives 0x34, 0x12. n may be at most
// 4, since shifting a 32-bit value by 32 is undefined.
inline void putLe(platform::Bytes& out, std::uint32_t v, int n)
{
    for (int i = 0; i < n; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline void putTag(platform::Bytes& out, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A WAV file of a quiet tone, built in memory: integer PCM (tag 1) or float (tag 3).
inline platform::Bytes makeWav(std::uint32_t rate, int channels, int bits, std::uint32_t frames, int tag = 1)
{
    // Bytes per frame, for example 2 * 16 / 8 = 4 for 16-bit stereo.
    const int blockAlign = channels * bits / 8;
    platform::Bytes data;
    for (std::uint32_t f = 0; f < frames; ++f) {
        double s = 0.25 * std::sin(2 * 3.14159265358979 * 440.0 * f / rate);
        for (int c = 0; c < channels; ++c) {
            // Float samples are written as 4 bytes whatever bits says, so a float file meant to be
            // valid needs bits = 32.
            if (tag == 3) {
                float v = static_cast<float>(s);
                std::uint32_t u;
                static_assert(sizeof u == sizeof v);
                std::memcpy(&u, &v, 4);
                putLe(data, u, 4);
            } else if (bits == 8) {
                // 8-bit WAV samples are unsigned around 128, so the tone runs from 96 to 159.
                data.push_back(static_cast<std::uint8_t>(128 + s * 127));
            } else {
                // Scales to the largest value of the width: 16 bits give 32767, and the quarter
                // amplitude peaks near 8191. The cast below keeps the two's complement bytes of
                // negative samples.
                auto v = static_cast<std::int32_t>(s * ((1u << (bits - 1)) - 1));
                putLe(data, static_cast<std::uint32_t>(v), bits / 8);
            }
        }
    }
    platform::Bytes out;
    out.reserve(44 + data.size());
    putTag(out, "RIFF");
    // Counts everything after this field, 36 bytes of header and the samples: 4410 sample bytes
    // give 4446.
    putLe(out, static_cast<std::uint32_t>(4 + 8 + 16 + 8 + data.size()), 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLe(out, 16, 4);
    putLe(out, static_cast<std::uint32_t>(tag), 2);
    putLe(out, static_cast<std::uint32_t>(channels), 2);
    putLe(out, rate, 4);
    putLe(out, rate * static_cast<std::uint32_t>(blockAlign), 4);
    putLe(out, static_cast<std::uint32_t>(blockAlign), 2);
    putLe(out, static_cast<std::uint32_t>(bits), 2);
    putTag(out, "data");
    putLe(out, static_cast<std::uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Milliseconds of 22050 Hz mono 16-bit.
inline platform::Bytes monoWavMs(std::uint32_t ms)
{
    // The division drops part frames: 10 ms gives 220 frames, slightly under 10 ms, while 20 ms
    // gives exactly 441. The 32-bit product wraps above about 194 seconds.
    return makeWav(22050, 1, 16, 22050 * ms / 1000);
}

// A file that cannot be opened gives empty bytes and no error, so a test should check for that.
// Binary mode keeps the bytes unchanged on every platform.
inline platform::Bytes fixture(const char* name)
{
    std::ifstream in(testing_support::fixturesDir() / "audio" / name, std::ios::binary);
    return platform::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// 250 ms of 22050 Hz mono Ogg Vorbis, 5512 samples.
inline platform::Bytes toneOgg()
{
    return fixture("tone-250ms.ogg");
}
// The same tone as MP3; the encoder's padding makes it about 290 ms.
inline platform::Bytes toneMp3()
{
    return fixture("tone-250ms.mp3");
}

} // namespace audio_test
