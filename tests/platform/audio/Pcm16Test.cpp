/*
 * Checks the direct path for sounds that need no decoder. Test WAV bytes go through the probe,
 * whose format facts decide whether Pcm16 serves the sound on a given device, and whose data
 * offset and size mark the bytes to widen into device samples. Widening does no arithmetic on the
 * values, so the tests compare for exact equality.
 */
#include "platform/audio/Pcm16.hpp"

#include "TestSounds.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using platform::audio::Pcm16;
using platform::audio::SoundInfo;
using platform::audio::SoundProbe;

namespace {

// A failed probe is reported here and yields an empty SoundInfo, because a gtest ASSERT cannot be
// used in a function that returns a value.
SoundInfo probed(const platform::Bytes& wav)
{
    auto info = SoundProbe::probe(wav);
    EXPECT_TRUE(info) << info.error();
    return info ? info.value() : SoundInfo{};
}

} // namespace

TEST(Pcm16, ServesOnlySixteenBitSamplesAtTheDeviceRateAndChannelsItCanSpread)
{
    struct Row {
        platform::Bytes wav;
        int deviceRate;
        int deviceChannels;
        bool served;
    };
    const Row rows[] = {
        {audio_test::makeWav(44100, 1, 16, 100), 44100, 2, true},
        {audio_test::makeWav(44100, 1, 16, 100), 44100, 1, true},
        {audio_test::makeWav(44100, 2, 16, 100), 44100, 2, true},
        {audio_test::makeWav(44100, 2, 16, 100), 44100, 1, false}, // a mix down is the decoder's
        {audio_test::makeWav(44100, 1, 16, 100), 44100, 6, false},
        {audio_test::makeWav(22050, 1, 16, 100), 44100, 2, false}, // a rate change too
        {audio_test::makeWav(44100, 1, 8, 100), 44100, 2, false},
        {audio_test::makeWav(44100, 1, 24, 100), 44100, 2, false},
        {audio_test::makeWav(44100, 1, 32, 100, 3), 44100, 2, false},
    };
    for (const Row& row : rows) {
        const SoundInfo info = probed(row.wav);
        EXPECT_EQ(Pcm16::serves(info, row.deviceRate, row.deviceChannels), row.served)
            << info.sampleRate << " Hz, " << info.channels << " channels, " << info.bitsPerSample
            << " bits to " << row.deviceChannels << " channels";
    }
    // Matches the first served row in everything but the format, so the format alone must cause
    // the refusal.
    SoundInfo ogg;
    ogg.format = platform::audio::SoundFormat::OggVorbis;
    ogg.sampleRate = 44100;
    ogg.channels = 1;
    ogg.bitsPerSample = 16;
    EXPECT_FALSE(Pcm16::serves(ogg, 44100, 2));
}

// The samples of the data chunk, whole frames only, each side the mono sample itself, full
// scale included.
TEST(Pcm16, WidensTheDataChunkSampleForSample)
{
    platform::Bytes wav = audio_test::makeWav(44100, 1, 16, 5000);
    // Full scale both ways, where a rounding would show most.
    const SoundInfo info = probed(wav);
    // Written low byte first, as WAV stores samples: -32768 becomes 0x00, 0x80. The probe ran
    // earlier, but its offsets still hold since the size does not change.
    for (std::int16_t extreme : {std::int16_t{32767}, std::int16_t{-32768}, std::int16_t{-1}}) {
        static std::size_t at = 0;
        wav[info.dataOffset + at] = static_cast<std::uint8_t>(extreme & 0xFF);
        wav[info.dataOffset + at + 1] = static_cast<std::uint8_t>((extreme >> 8) & 0xFF);
        at += 2;
    }
    // Decoded here by hand, so the expected values do not come from the code under test. The bytes
    // 0xFF, 0xFF join to 65535, which the cast turns into -1.
    std::vector<std::int16_t> mono(info.frames);
    for (std::size_t f = 0; f < mono.size(); ++f)
        mono[f] = static_cast<std::int16_t>(wav[info.dataOffset + 2 * f] | (wav[info.dataOffset + 2 * f + 1] << 8));
    EXPECT_EQ(mono[0], 32767);
    EXPECT_EQ(mono[1], -32768);

    const std::span<const std::uint8_t> data(wav.data() + info.dataOffset, info.dataBytes);
    std::vector<std::int16_t> stereo(info.frames * 2);
    Pcm16::widen(data, 1, 2, stereo.data());
    for (std::size_t f = 0; f < mono.size(); ++f) {
        ASSERT_EQ(stereo[2 * f], mono[f]) << f;
        ASSERT_EQ(stereo[2 * f + 1], mono[f]) << f;
    }

    // With equal channel counts the samples pass through unchanged.
    std::vector<std::int16_t> same(info.frames);
    Pcm16::widen(data, 1, 1, same.data());
    EXPECT_EQ(same, mono);

    // A stray byte after the last whole frame is not a sample.
    std::vector<std::int16_t> two(4, 7);
    // A stereo frame takes four bytes, so five bytes hold one frame, 1 and 2. The sevens that
    // remain show that nothing was written past it.
    const std::uint8_t odd[] = {1, 0, 2, 0, 3};
    Pcm16::widen(odd, 2, 2, two.data());
    EXPECT_EQ(two, (std::vector<std::int16_t>{1, 2, 7, 7}));
}
