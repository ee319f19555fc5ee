/*
 * Checks the code that recognizes a sound's format and reads its rate, channels, frame count and
 * length from the bytes. Most tests take a good file from audio_test, patch it at known offsets or
 * cut it short, and look for a piece of the error text, so that a refusal counts only for the
 * intended reason. WAV and Ogg Vorbis are measured, while MP3 is recognized by sniff but refused
 * by probe.
 */
#include "platform/audio/SoundProbe.hpp"

#include "TestSounds.hpp"

#include <gtest/gtest.h>

using audio_test::makeWav;
using platform::Bytes;
using platform::audio::SoundFormat;
using platform::audio::SoundProbe;

TEST(SoundProbe, MeasuresWavFiles)
{
    struct Row {
        std::uint32_t rate;
        int channels, bits, tag;
        std::uint32_t frames;
        double ms;
    };
    // The length is frames * 1000 / rate, and a frame covers all channels: 4410 stereo frames at
    // 44100 Hz last 100 ms, not 50. The row with tag 3 holds float samples, and the one with a
    // single frame shows that lengths are not rounded to whole milliseconds.
    const Row rows[] = {
        {22050, 1, 16, 1, 22050, 1000},       {44100, 2, 16, 1, 4410, 100}, {8000, 1, 8, 1, 4000, 500},
        {48000, 2, 24, 1, 12000, 250},        {32000, 1, 32, 1, 1600, 50},  {48000, 2, 32, 3, 24000, 500},
        {22050, 1, 16, 1, 1, 1000.0 / 22050},
    };
    for (const auto& r : rows) {
        auto info = SoundProbe::probe(makeWav(r.rate, r.channels, r.bits, r.frames, r.tag));
        ASSERT_TRUE(info) << r.rate << "/" << r.bits << ": " << info.error();
        EXPECT_EQ(info.value().format, SoundFormat::Wav);
        EXPECT_EQ(info.value().sampleRate, static_cast<int>(r.rate));
        EXPECT_EQ(info.value().channels, r.channels);
        EXPECT_EQ(info.value().frames, r.frames);
        EXPECT_DOUBLE_EQ(info.value().lengthMs, r.ms);
    }
}

TEST(SoundProbe, SkipsOtherChunksAndReadsExtensibleFormat)
{
    Bytes wav = makeWav(22050, 1, 16, 2205);
    // An odd-sized LIST chunk (with its pad byte) between fmt and data.
    Bytes list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is where the data chunk begins, after 12 bytes of RIFF header and 24 of fmt chunk.
    wav.insert(wav.begin() + 36, list.begin(), list.end());
    auto info = SoundProbe::probe(wav);
    ASSERT_TRUE(info) << info.error();
    EXPECT_DOUBLE_EQ(info.value().lengthMs, 100);
    // The samples start past the LIST chunk and its pad, and a stray byte at the end is no frame.
    EXPECT_EQ(info.value().dataOffset, 44u + list.size());
    EXPECT_EQ(info.value().dataBytes, 2205u * 2);
    EXPECT_EQ(info.value().bitsPerSample, 16);
    EXPECT_FALSE(info.value().floatSamples);
    Bytes odd = wav;
    odd.push_back(0x7F);
    // The length field has moved from 40 to 52. It grows from 4410 to 4411 bytes, with no carry
    // out of its low byte.
    odd[40 + list.size()] += 1; // the data chunk's length
    odd[4] += 1;
    info = SoundProbe::probe(odd);
    ASSERT_TRUE(info) << info.error();
    // Rounded down to whole 2-byte frames, 4411 becomes 4410 again.
    EXPECT_EQ(info.value().dataBytes, 2205u * 2);

    // WAVE_FORMAT_EXTENSIBLE: 40-byte fmt whose sub-format names PCM.
    Bytes ext = makeWav(22050, 2, 16, 2205);
    // The fmt chunk grows from 16 to 40 bytes, which the 24 bytes of tail inserted at its end make
    // true.
    ext[16] = 40;
    // Together with the next byte this is the little-endian tag 0xFFFE, which sends the reader to
    // the sub-format for the real encoding.
    ext[20] = 0xFE;
    ext[21] = 0xFF;
    Bytes tail = {22, 0, 16, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    ext.insert(ext.begin() + 36, tail.begin(), tail.end());
    info = SoundProbe::probe(ext);
    ASSERT_TRUE(info) << info.error();
    EXPECT_EQ(info.value().channels, 2);
    EXPECT_DOUBLE_EQ(info.value().lengthMs, 100);
}

TEST(SoundProbe, RejectsBrokenWavFiles)
{
    const Bytes good = makeWav(22050, 1, 16, 100);
    // Returns a copy of the good file with some bytes overwritten, its size unchanged. In the
    // header makeWav writes, the fmt length is at 16, the tag at 20, channels at 22, rate at 24,
    // block size at 32, bits at 34 and the data length at 40.
    auto with = [&](std::size_t at, std::initializer_list<std::uint8_t> bytes) {
        Bytes b = good;
        std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
        return b;
    };
    // The RIFF header comes first, then the data chunk from offset 36, and the fmt chunk from
    // offset 12 last, so the samples arrive before anything says how to read them.
    Bytes dataFirst(good.begin(), good.begin() + 12);
    dataFirst.insert(dataFirst.end(), good.begin() + 36, good.end());
    dataFirst.insert(dataFirst.end(), good.begin() + 12, good.begin() + 36);
    // Ends right after the fmt chunk.
    Bytes noData(good.begin(), good.begin() + 36);
    struct Row {
        const char* what;
        Bytes bytes;
        const char* message;
    };
    // The rows differ from a good file in one respect where possible. The block size row, for
    // example, claims 4 bytes although one 16-bit channel takes 2.
    const Row rows[] = {
        {"empty", {}, "not a WAV"},
        {"noise", Bytes(64, 0x5A), "not a WAV"},
        {"not WAVE", with(8, {'A', 'V', 'I', ' '}), "not a WAV"},
        {"ADPCM", with(20, {2, 0}), "unsupported encoding 2"},
        {"12 bits", with(34, {12, 0}), "unsupported encoding"},
        {"64-bit float", makeWav(8000, 1, 64, 10, 3), "unsupported encoding"},
        {"no channels", with(22, {0, 0}), "channels"},
        {"nine channels", with(22, {9, 0}), "channels"},
        {"rate 0", with(24, {0, 0, 0, 0}), "sample rate"},
        {"block size", with(32, {4, 0}), "block size"},
        {"short fmt", with(16, {14, 0, 0, 0}), "fmt chunk is too short"},
        {"huge data", with(40, {0xFF, 0xFF, 0xFF, 0xFF}), "truncated"},
        {"data before fmt", dataFirst, "before the fmt"},
        {"no data", noData, "no data chunk"},
        {"no frames", makeWav(22050, 1, 16, 0), "no audio"},
        // 601 one-byte frames at 1 Hz: over ten minutes from a tiny file.
        {"too long", makeWav(1, 1, 8, 601), "longer than"},
    };
    for (const auto& r : rows) {
        auto info = SoundProbe::probe(r.bytes);
        ASSERT_FALSE(info) << r.what;
        EXPECT_NE(info.error().find(r.message), std::string::npos) << r.what << ": " << info.error();
    }
    // The good file is 244 bytes, so this tries the lengths 0 to 243, cutting through the header
    // and the samples alike.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(SoundProbe::probe(std::span(good).first(n))) << "prefix " << n;
}

TEST(SoundProbe, MeasuresOggVorbis)
{
    Bytes ogg = audio_test::toneOgg();
    // An unreadable fixture comes back as empty bytes, so this tells a missing file from a parser
    // fault.
    ASSERT_FALSE(ogg.empty()) << "fixture missing";
    auto info = SoundProbe::probe(ogg);
    ASSERT_TRUE(info) << info.error();
    EXPECT_EQ(info.value().format, SoundFormat::OggVorbis);
    EXPECT_EQ(info.value().sampleRate, 22050);
    EXPECT_EQ(info.value().channels, 1);
    EXPECT_EQ(info.value().frames, 5512u);
    // 5512 * 1000 / 22050 is 249.977.
    EXPECT_NEAR(info.value().lengthMs, 249.977, 0.001);
}

TEST(SoundProbe, RejectsBrokenOggStreams)
{
    const Bytes good = audio_test::toneOgg();
    ASSERT_FALSE(good.empty());
    // Two complete streams one after the other, each valid by itself.
    Bytes chained = good;
    chained.insert(chained.end(), good.begin(), good.end());
    Bytes flipped = good;
    // A single changed bit in the middle is enough to break a page's checksum.
    flipped[good.size() / 2] ^= 0x01;
    Bytes notVorbis = good;
    notVorbis[29] = 'X'; // "vorbis" -> "vXrbis" (the checksum fails first, which is fine too)
    Bytes garbageAfter = good;
    // Even one byte behind the end page counts as further content, hence the same message as for a
    // chained file.
    garbageAfter.push_back(0);
    struct Row {
        const char* what;
        Bytes bytes;
        const char* message;
    };
    const Row rows[] = {
        {"chained", chained, "chained"},
        {"bit flip", flipped, "checksum"},
        {"not vorbis", notVorbis, "Ogg"},
        {"trailing byte", garbageAfter, "chained"},
        {"bad version",
         [&] {
             Bytes b = good;
             // The byte after the "OggS" tag is the page's version. Changing it spoils the
             // checksum too, so the expected message also requires the version to be looked at
             // first.
             b[4] = 1;
             return b;
         }(),
         "version"},
    };
    for (const auto& r : rows) {
        auto info = SoundProbe::probe(r.bytes);
        ASSERT_FALSE(info) << r.what;
        EXPECT_NE(info.error().find(r.message), std::string::npos) << r.what << ": " << info.error();
    }
    // Every cut fails, also one at a page boundary: the end page is missing then.
    for (std::size_t n = 0; n < good.size(); ++n)
        ASSERT_FALSE(SoundProbe::probe(std::span(good).first(n))) << "prefix " << n;
}

TEST(SoundProbe, SniffsContainers)
{
    EXPECT_EQ(SoundProbe::sniff(makeWav(8000, 1, 8, 8)), SoundFormat::Wav);
    EXPECT_EQ(SoundProbe::sniff(audio_test::toneOgg()), SoundFormat::OggVorbis);
    // An MP3 file may begin with an ID3 tag or directly with a frame, and both have to be
    // recognized.
    const Bytes id3 = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0};
    const Bytes frame = {0xFF, 0xFB, 0x90, 0x64};
    EXPECT_EQ(SoundProbe::sniff(id3), SoundFormat::Mp3);
    EXPECT_EQ(SoundProbe::sniff(frame), SoundFormat::Mp3);
    EXPECT_EQ(SoundProbe::sniff(Bytes{0xFF, 0xE0}), std::nullopt); // no layer
    EXPECT_EQ(SoundProbe::sniff(Bytes{}), std::nullopt);
    // Recognizing a format does not mean it can be measured: probe refuses the frame that sniff
    // accepted, and its message names the format.
    auto mp3 = SoundProbe::probe(frame);
    ASSERT_FALSE(mp3);
    EXPECT_NE(mp3.error().find("MP3"), std::string::npos);
}
