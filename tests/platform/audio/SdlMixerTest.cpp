/*
 * Drives the SDL mixer on SDL's dummy audio driver, from opening and decoding to playing,
 * stopping, growing channels and handing a sound on to a later mixer. The fixture opens a mixer in
 * SetUp with options a subclass can override, and a test passes bytes through load, play and
 * onComplete. Ends are noticed by polling, so waitFor alternates poll with short sleeps until a
 * flag set by a callback turns true. Only one mixer can be open at a time, which is why the last
 * test manages its own two mixers without the fixture.
 */
#include "platform/audio/SdlMixer.hpp"

#include "platform/audio/SilentMixer.hpp"

#include "TestSounds.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

using platform::audio::SdlMixer;
using platform::audio::SdlMixerOptions;
using platform::audio::SoundHandle;

namespace {

// The dummy driver consumes audio in real time, so these tests wait, in bounded loops.
class SdlMixerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The driver has to be chosen before this call, since SDL reads the variable when its
        // audio starts. SetUp runs after construction, so the virtual options() already reaches a
        // subclass override.
        auto opened = SdlMixer::open(options());
        // A fatal failure here leaves the mixer null, and GoogleTest then skips the test body that
        // would use it.
        ASSERT_TRUE(opened) << opened.error();
        mixer = std::move(opened.value());
    }

    virtual SdlMixerOptions options() const { return {}; }

    // A failed load is recorded without ending the test and comes back as null, so callers assert
    // the handle before they use it.
    SoundHandle load(const platform::Bytes& bytes)
    {
        auto sound = mixer->loadSound(bytes, "test");
        EXPECT_TRUE(sound) << sound.error();
        return sound ? sound.value() : nullptr;
    }

    // The condition is tested before the deadline, so one that already holds returns true without
    // a poll. On timeout the result is false, and the caller's EXPECT_TRUE reports it.
    bool waitFor(const std::function<bool()>& done, double seconds = 5)
    {
        // The steady clock keeps the limit right even if the system time is changed during the
        // wait.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            mixer->poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // Destroying the fixture after each test closes the mixer, without which the next SetUp would
    // be refused as already open.
    std::unique_ptr<SdlMixer> mixer;
};

// Starts with 2 channels and stops at 4, so a fifth simultaneous playback is enough to reach the
// limit.
class SmallSdlMixerTest : public SdlMixerTest {
protected:
    SdlMixerOptions options() const override
    {
        SdlMixerOptions o;
        o.mixingChannels = 2;
        o.maxMixingChannels = 4;
        return o;
    }
};

} // namespace

TEST_F(SdlMixerTest, OpensWithTheDecodersItNeeds)
{
    auto decoders = mixer->decoders();
    // The joined names serve both as a test property and as the message when a decoder is missing.
    std::string list;
    for (const auto& d : decoders)
        list += d + " ";
    RecordProperty("decoders", list);
    for (const char* needed : {"WAVE", "OGG"})
        EXPECT_NE(std::find(decoders.begin(), decoders.end(), needed), decoders.end()) << list;
    EXPECT_GT(mixer->outputFrequency(), 0);
    // Default options give 32 channels.
    EXPECT_EQ(mixer->mixingChannels(), 32);
    EXPECT_STREQ(mixer->kind(), "sdl");

    // The fixture's mixer is still open here, so this one must be refused with an error instead of
    // sharing the device.
    auto second = SdlMixer::open();
    ASSERT_FALSE(second);
    EXPECT_NE(second.error().find("already open"), std::string::npos);
}

TEST_F(SdlMixerTest, MeasuresDecodedSounds)
{
    auto wav = load(audio_test::monoWavMs(1000));
    ASSERT_TRUE(wav);
    EXPECT_NEAR(wav->lengthMs(), 1000, 1);
    auto ogg = load(audio_test::toneOgg());
    ASSERT_TRUE(ogg);
    // The fixture holds 5512 samples at 22050 Hz, about 249.98 ms; the tolerance leaves room for
    // the decoder's conversion.
    EXPECT_NEAR(ogg->lengthMs(), 250, 2);

    platform::Bytes truncated = audio_test::monoWavMs(100);
    // 100 ms is 2205 frames, so 4454 bytes with the header. Half of that is 2227 bytes, while the
    // data chunk still claims 4410.
    truncated.resize(truncated.size() / 2);
    platform::Bytes oggCut = audio_test::toneOgg();
    oggCut.resize(oggCut.size() - 100);
    // The inputs are a cut WAV, a cut Ogg, nothing at all, plain noise, and 601 frames at 1 Hz,
    // which would last over ten minutes from a tiny file.
    for (const auto& bad : {truncated, oggCut, platform::Bytes{}, platform::Bytes(100, 0xFF),
                            audio_test::makeWav(1, 1, 8, 601)}) {
        auto sound = mixer->loadSound(bad);
        EXPECT_FALSE(sound);
        EXPECT_FALSE(sound.error().empty());
    }
}

// Sounds at the device's rate take the one-pass widening, the others the decoder's conversion:
// either way the same length, and the sound plays to its end.
TEST_F(SdlMixerTest, WidenedAndConvertedSoundsLastAsLong)
{
    // The rows below depend on this rate: three of them match the device and the 22050 Hz one does
    // not.
    ASSERT_EQ(mixer->outputFrequency(), 44100);
    // 4410 frames at 44100 Hz and 2205 at 22050 Hz both last 100 ms, so rate, channel count and
    // sample width vary while the expected length stays the same.
    for (const auto& wav : {audio_test::makeWav(44100, 1, 16, 4410), audio_test::makeWav(44100, 2, 16, 4410),
                            audio_test::makeWav(22050, 1, 16, 2205), audio_test::makeWav(44100, 1, 8, 4410)}) {
        auto sound = load(wav);
        ASSERT_TRUE(sound);
        EXPECT_NEAR(sound->lengthMs(), 100, 0.5);
        auto id = mixer->play(sound);
        ASSERT_TRUE(id);
        bool ended = false;
        mixer->onComplete(*id, [&] { ended = true; });
        EXPECT_TRUE(waitFor([&] { return ended; }));
    }
}

TEST_F(SdlMixerTest, DecodesMp3WhenTheBuildCan)
{
    auto decoders = mixer->decoders();
    // MP3 support depends on how SDL_mixer was built, so a missing decoder skips the test instead
    // of failing it.
    if (std::find(decoders.begin(), decoders.end(), "MP3") == decoders.end())
        GTEST_SKIP() << "this SDL_mixer has no MP3 decoder";
    auto mp3 = load(audio_test::toneMp3());
    ASSERT_TRUE(mp3);
    EXPECT_EQ(mp3->format(), platform::audio::SoundFormat::Mp3);
    // The encoder's padding stretches the 250 ms tone to about 290 ms, hence a range and not an
    // exact length.
    EXPECT_GT(mp3->lengthMs(), 240);
    EXPECT_LT(mp3->lengthMs(), 320);
}

TEST_F(SdlMixerTest, PlaysAndReportsTheEndThroughPoll)
{
    auto sound = load(audio_test::monoWavMs(50));
    ASSERT_TRUE(sound);
    // The arguments after the sound are start position, repeats, volume and pan.
    auto id = mixer->play(sound, 0, 0, 0.8, 0.3);
    ASSERT_TRUE(id);
    EXPECT_EQ(mixer->volume(*id), 0.8);
    EXPECT_EQ(mixer->pan(*id), 0.3);
    int completions = 0;
    mixer->onComplete(*id, [&] { ++completions; });
    EXPECT_TRUE(waitFor([&] { return completions > 0; }));
    EXPECT_FALSE(mixer->isPlaying(*id));
    // One more poll shows that an end already reported is not reported again.
    mixer->poll();
    EXPECT_EQ(completions, 1);

    // From a position, with repeats: every round from 25 ms.
    auto looped = mixer->play(sound, 25, 2);
    ASSERT_TRUE(looped);
    // Audio is consumed in real time and may have moved on since play, so only the lower bound is
    // certain. The two repeats make three rounds of 25 ms.
    EXPECT_GE(mixer->positionMs(*looped), 25);
    bool ended = false;
    mixer->onComplete(*looped, [&] { ended = true; });
    EXPECT_TRUE(waitFor([&] { return ended; }));

    // Past the end: over at once.
    auto past = mixer->play(sound, 60);
    ASSERT_TRUE(past);
    // The looped playback has set the flag, so it is cleared before it can stand for this one.
    ended = false;
    mixer->onComplete(*past, [&] { ended = true; });
    EXPECT_FALSE(mixer->isPlaying(*past));
    mixer->poll();
    EXPECT_TRUE(ended);
}

TEST_F(SdlMixerTest, StopsWithoutReportingAndChangesARunningPlayback)
{
    auto sound = load(audio_test::monoWavMs(200));
    ASSERT_TRUE(sound);
    // With this many repeats of 200 ms the sound cannot run out during the test, so stop is what
    // ends it.
    auto id = mixer->play(sound, 0, 2147483647);
    ASSERT_TRUE(id);
    bool completed = false;
    mixer->onComplete(*id, [&] { completed = true; });
    EXPECT_TRUE(mixer->isPlaying(*id));
    mixer->setVolume(*id, 0.25);
    mixer->setPan(*id, -1);
    mixer->setGlobalVolume(0);
    mixer->setGlobalPan(0.5);
    // The global volume was just set to 0, yet the playback still reports its own 0.25: the two
    // are kept apart.
    EXPECT_EQ(mixer->volume(*id), 0.25);
    mixer->stop(*id);
    EXPECT_FALSE(mixer->isPlaying(*id));

    // A later playback runs to its end, and only its own end is reported.
    auto shortSound = load(audio_test::monoWavMs(30));
    auto next = mixer->play(shortSound);
    bool nextDone = false;
    mixer->onComplete(*next, [&] { nextDone = true; });
    // This wait polls many times, which gives a wrongly queued end of the stopped playback the
    // chance to show up in the check below.
    EXPECT_TRUE(waitFor([&] { return nextDone; }));
    EXPECT_FALSE(completed);
}

TEST_F(SdlMixerTest, RefusesSoundsItDidNotLoad)
{
    // Both mixers hand out the same SoundHandle type, so the compiler cannot tell their sounds
    // apart and play has to refuse at run time.
    platform::audio::SilentMixer silent;
    auto foreign = silent.loadSound(audio_test::monoWavMs(50));
    ASSERT_TRUE(foreign);
    EXPECT_FALSE(mixer->play(foreign.value()));
    EXPECT_FALSE(mixer->play(nullptr));
}

TEST_F(SmallSdlMixerTest, GrowsItsChannelsUpToTheLimit)
{
    // Two seconds is long enough for all four playbacks to be still running when the fifth is
    // tried.
    auto sound = load(audio_test::monoWavMs(2000));
    ASSERT_TRUE(sound);
    EXPECT_EQ(mixer->mixingChannels(), 2);
    std::vector<platform::audio::PlaybackId> ids;
    // The first two fit the starting channels and the third forces the mixer to grow.
    for (int i = 0; i < 4; ++i) {
        auto id = mixer->play(sound);
        ASSERT_TRUE(id) << i;
        ids.push_back(*id);
    }
    EXPECT_EQ(mixer->mixingChannels(), 4);
    EXPECT_FALSE(mixer->play(sound)) << "all channels busy";
    // A stopped channel is free again once its end has been taken.
    mixer->stop(ids[0]);
    mixer->poll();
    EXPECT_TRUE(mixer->play(sound));
}

TEST(SdlMixer, SoundsOutliveTheirMixer)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    SoundHandle kept;
    {
        auto first = SdlMixer::open();
        ASSERT_TRUE(first) << first.error();
        auto sound = first.value()->loadSound(audio_test::monoWavMs(40));
        ASSERT_TRUE(sound) << sound.error();
        kept = sound.value();
        // The mixer goes away right after this, with the playback just started; the end of the
        // block also makes room for the second one.
        EXPECT_TRUE(first.value()->play(kept));
    }
    auto second = SdlMixer::open();
    ASSERT_TRUE(second) << second.error();
    // The second mixer did not load this sound but must accept it, unlike one that comes from a
    // SilentMixer.
    auto id = second.value()->play(kept);
    ASSERT_TRUE(id);
    bool done = false;
    second.value()->onComplete(*id, [&] { done = true; });
    // The same bounded wait as waitFor, written out because the fixture's own mixer would keep
    // both of these from opening.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done && std::chrono::steady_clock::now() < deadline) {
        second.value()->poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(done);
}
