/*
 * Pins down a mixer that makes no sound and works out playback from the platform clock. The
 * fixture installs a manual clock, so tests move time themselves and can expect exact positions
 * and end times. What isPlaying and positionMs return follows the clock at once, while completion
 * callbacks wait for the next poll. Records keep how and when playbacks ended, up to a fixed
 * number.
 */
#include "platform/audio/SilentMixer.hpp"

#include "platform/core/Clock.hpp"

#include "TestSounds.hpp"

#include <gtest/gtest.h>

#include <vector>

using platform::audio::PlaybackId;
using platform::audio::PlaybackRecord;
using platform::audio::SilentMixer;
using platform::audio::SoundHandle;

namespace {

class SilentMixerTest : public ::testing::Test {
protected:
    // The mixer member already exists when this runs, so the tests rely on it looking the clock up
    // when used and not when constructed.
    void SetUp() override { platform::installClock(&clock); }
    // The installed pointer refers to a member of this fixture, so it has to be withdrawn before
    // the fixture is destroyed.
    void TearDown() override { platform::installClock(nullptr); }

    // Returns null after recording a failure, so a test that goes on to use the handle should
    // assert it first.
    SoundHandle load(platform::Bytes bytes, std::string name = "snd")
    {
        auto sound = mixer.loadSound(bytes, std::move(name));
        EXPECT_TRUE(sound) << sound.error();
        return sound ? sound.value() : nullptr;
    }

    // Declared before the mixer and therefore destroyed after it.
    platform::ManualClock clock;
    SilentMixer mixer;
};

} // namespace

TEST_F(SilentMixerTest, LoadsAndMeasuresSounds)
{
    auto wav = load(audio_test::monoWavMs(1000), "second");
    ASSERT_TRUE(wav);
    EXPECT_DOUBLE_EQ(wav->lengthMs(), 1000);
    EXPECT_EQ(wav->name(), "second");
    auto ogg = load(audio_test::toneOgg());
    ASSERT_TRUE(ogg);
    // 5512 samples at 22050 Hz last 249.977 ms, which is within 0.05 of 250.
    EXPECT_NEAR(ogg->lengthMs(), 250, 0.05);

    // Just the opening tag, with no size or chunks behind it.
    auto bad = mixer.loadSound(platform::Bytes{'R', 'I', 'F', 'F'});
    ASSERT_FALSE(bad);
    EXPECT_FALSE(bad.error().empty());
}

TEST_F(SilentMixerTest, PlaysEveryRoundFromTheStartPosition)
{
    auto sound = load(audio_test::monoWavMs(1000));
    // Two repeats from 200 ms: three rounds of 800 ms each.
    auto id = mixer.play(sound, 200, 2, 0.5, -0.25);
    ASSERT_TRUE(id);
    int completions = 0;
    mixer.onComplete(*id, [&] { ++completions; });

    struct Step {
        double advanceMs;
        bool playing;
        double positionMs;
    };
    // The advances add up to 0, 300, 799, 800, 1600, 2399 and 2400 ms. At 800 and 1600 a round
    // ends and the position jumps back to 200, the start position and not 0. At 2400 the last
    // round is over, so the position rests at the sound's full 1000.
    const Step steps[] = {
        {0, true, 200},   {300, true, 500}, {499, true, 999}, {1, true, 200},
        {800, true, 200}, {799, true, 999}, {1, false, 1000},
    };
    for (const auto& s : steps) {
        clock.advanceMs(s.advanceMs);
        EXPECT_EQ(mixer.isPlaying(*id), s.playing) << clock.sinceStartMs();
        EXPECT_DOUBLE_EQ(mixer.positionMs(*id), s.positionMs) << clock.sinceStartMs();
        EXPECT_EQ(completions, 0) << "reported before poll";
    }
    mixer.poll();
    EXPECT_EQ(completions, 1);
    mixer.poll();
    clock.advance(10);
    mixer.poll();
    EXPECT_EQ(completions, 1) << "reported once";
    // Once its end has been delivered the playback is forgotten by positionMs, which now gives 0
    // and no longer 1000. The record below still has its details.
    EXPECT_EQ(mixer.positionMs(*id), 0);

    const PlaybackRecord* r = mixer.record(*id);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->end, PlaybackRecord::End::Completed);
    EXPECT_EQ(r->startedAtMs, 0);
    // Three rounds of 800 ms, counted from a start at 0.
    EXPECT_EQ(r->endedAtMs, 2400);
    EXPECT_EQ(r->volume, 0.5);
    EXPECT_EQ(r->pan, -0.25);
    // The record keeps the repeats as passed to play, not the three rounds they lead to.
    EXPECT_EQ(r->loops, 2);
    EXPECT_EQ(r->sound, sound);
}

TEST_F(SilentMixerTest, DeliversCompletionsInTheOrderPlaybacksEnded)
{
    auto longer = load(audio_test::monoWavMs(300));
    auto shorter = load(audio_test::monoWavMs(100));
    std::vector<std::string> order;
    // Started in the order a, b, c but ending at 300, 200 and 100 ms, so start order and end order
    // are exact opposites.
    auto a = mixer.play(longer);
    auto b = mixer.play(shorter, 0, 1); // 200 ms
    auto c = mixer.play(shorter);       // 100 ms
    mixer.onComplete(*a, [&] { order.push_back("a"); });
    // This runs inside poll, which therefore has to cope with play and onComplete being called
    // while it delivers ends.
    mixer.onComplete(*b, [&] {
        order.push_back("b");
        // A callback may start the next sound.
        auto next = mixer.play(shorter);
        // In a lambda a failed assertion leaves just the lambda, so the test itself would run on.
        ASSERT_TRUE(next);
        mixer.onComplete(*next, [&] { order.push_back("next"); });
    });
    mixer.onComplete(*c, [&] { order.push_back("c"); });
    // A single jump passes all three ends, so the one poll has to sort them by the time each was
    // due.
    clock.advanceMs(1000);
    mixer.poll();
    // The sound started by the callback is absent: it began at 1000 ms and is due at 1100, which
    // the next advance reaches.
    EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a"}));
    clock.advanceMs(100);
    mixer.poll();
    EXPECT_EQ(order.back(), "next");
}

TEST_F(SilentMixerTest, StopEndsAPlaybackWithoutReportingIt)
{
    auto sound = load(audio_test::monoWavMs(1000));
    // Repeats that cannot run out here, so nothing but stop can end this playback.
    auto first = mixer.play(sound, 0, 2147483647);
    auto second = mixer.play(sound);
    bool completed = false;
    mixer.onComplete(*first, [&] { completed = true; });
    clock.advanceMs(250);
    mixer.stop(*first);
    EXPECT_FALSE(mixer.isPlaying(*first));
    EXPECT_TRUE(mixer.isPlaying(*second)) << "an overlapping playback runs on";
    mixer.stop(*first); // twice, and unknown ids, do nothing
    mixer.stop(9999);
    // Changing a playback that has ended has no effect, so its record still shows the volume 1 it
    // was started with.
    mixer.setVolume(*first, 0.3);
    clock.advanceMs(5000);
    mixer.poll();
    EXPECT_FALSE(completed);
    EXPECT_EQ(mixer.record(*first)->end, PlaybackRecord::End::Stopped);
    // The time of the stop, unchanged by the second stop or by the clock moving on to 5250.
    EXPECT_EQ(mixer.record(*first)->endedAtMs, 250);
    EXPECT_EQ(mixer.record(*first)->volume, 1);
    EXPECT_EQ(mixer.record(*second)->end, PlaybackRecord::End::Completed);
}

TEST_F(SilentMixerTest, VolumeAndPanOfARunningPlayback)
{
    auto sound = load(audio_test::monoWavMs(1000));
    // Both values are out of range: volume is held to at most 1 and pan to at least -1.
    auto id = mixer.play(sound, 0, 0, 2.0, -3.0);
    ASSERT_TRUE(id);
    EXPECT_EQ(mixer.volume(*id), 1) << "clamped";
    EXPECT_EQ(mixer.pan(*id), -1);
    // A fade as the audio engine does it, in steps of 0.1; one step too many goes below 0.
    double v = 1;
    // Eleven steps take v from 1 to about -0.1. The local value is not clamped, only what the
    // mixer stores.
    for (int i = 0; i < 11; ++i)
        mixer.setVolume(*id, v -= 0.1);
    EXPECT_EQ(mixer.volume(*id), 0);
    mixer.setPan(*id, 0.75);
    mixer.setVolume(*id, 0.4);
    EXPECT_EQ(mixer.record(*id)->pan, 0.75);
    EXPECT_EQ(mixer.record(*id)->volume, 0.4);
    // NaN compares false with everything, so an ordinary range check can let it through. The
    // volume was 0.4 just before, so reading 0 shows that NaN means silence and is not simply
    // ignored.
    mixer.setVolume(*id, std::nan(""));
    EXPECT_EQ(mixer.volume(*id), 0);
}

TEST_F(SilentMixerTest, GlobalVolumeAndPan)
{
    EXPECT_EQ(mixer.globalVolume(), 1);
    EXPECT_EQ(mixer.globalPan(), 0);
    mixer.setGlobalVolume(0);
    EXPECT_EQ(mixer.globalVolume(), 0);
    // Muting does not stop anything: time runs on and playbacks still end.
    auto sound = load(audio_test::monoWavMs(100));
    auto id = mixer.play(sound, 0, 0, 0.8);
    bool completed = false;
    mixer.onComplete(*id, [&] { completed = true; });
    clock.advanceMs(100);
    mixer.poll();
    EXPECT_TRUE(completed);
    // The global volume has the same upper limit of 1 as a single playback.
    mixer.setGlobalVolume(1.5);
    EXPECT_EQ(mixer.globalVolume(), 1);
    mixer.setGlobalPan(-0.5);
    EXPECT_EQ(mixer.globalPan(), -0.5);
}

TEST_F(SilentMixerTest, StartsAtOrPastTheEndEndAtOnce)
{
    auto sound = load(audio_test::monoWavMs(100));
    // Endless loops of nothing must not keep the playback alive.
    for (double start : {100.0, 5000.0}) {
        // From 100 or 5000 ms into a 100 ms sound each round lasts 0 ms, so no number of repeats
        // adds any time.
        auto id = mixer.play(sound, start, 2147483647);
        ASSERT_TRUE(id);
        bool completed = false;
        mixer.onComplete(*id, [&] { completed = true; });
        // The clock has not moved since play: the playback is over from the start, but its
        // callback still waits for poll.
        EXPECT_FALSE(mixer.isPlaying(*id));
        mixer.poll();
        EXPECT_TRUE(completed) << start;
    }
    // A start before the beginning is taken as 0.
    auto negative = mixer.play(sound, -50);
    EXPECT_EQ(mixer.positionMs(*negative), 0);
    EXPECT_FALSE(mixer.play(nullptr));
}

TEST_F(SilentMixerTest, HistoryIsBounded)
{
    auto sound = load(audio_test::monoWavMs(10));
    PlaybackId last = 0;
    // Plays ten more sounds than the history holds, ending and polling each before the next so
    // that finished records pile up.
    for (std::size_t i = 0; i < SilentMixer::kMaxRecords + 10; ++i) {
        last = *mixer.play(sound);
        clock.advanceMs(10);
        mixer.poll();
    }
    auto history = mixer.history();
    ASSERT_EQ(history.size(), SilentMixer::kMaxRecords);
    EXPECT_EQ(history.back().id, last);
    // Ids rise by one with each play. The ten oldest records have been dropped, so the front is
    // the eleventh playback and the range ends at the last one.
    EXPECT_EQ(history.front().id, last - SilentMixer::kMaxRecords + 1);
    mixer.clearHistory();
    EXPECT_TRUE(mixer.history().empty());
}
