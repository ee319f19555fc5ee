/*
 * Plays sounds through the engine and checks what bramble::stopSound leaves behind, reading the
 * last playback record for how it ended. A plain stop ends the record at once, a fading stop
 * leaves it playing until the clock moves on, and an id without a playing sound changes nothing
 * and logs nothing.
 */
#include "utils/sound/stopSound.hpp"

#include "game/fw/tools/audio/AudioFixture.hpp"

#include <gtest/gtest.h>

namespace {

using bramble::AudioEngine;
using platform::audio::PlaybackRecord;

class StopSoundTest : public audio_test::AudioFixture {};

TEST_F(StopSoundTest, StopsAPlayingSound)
{
    readySound("fx");
    AudioEngine::playSound("fx");
    bramble::stopSound("fx");
    EXPECT_EQ(lastPlayback()->end, PlaybackRecord::End::Stopped);
    EXPECT_FALSE(AudioEngine::isSoundPlaying("fx"));
}

TEST_F(StopSoundTest, AFadeOutEndsThePlaybackLater)
{
    readySound("music", 10000);
    AudioEngine::playSound("music", true);
    bramble::stopSound("music", true);
    EXPECT_EQ(lastPlayback()->end, PlaybackRecord::End::Playing) << "still fading";
    runtime.advance(5);
    EXPECT_EQ(lastPlayback()->end, PlaybackRecord::End::Stopped);
}

TEST_F(StopSoundTest, AnEmptyIdOrASilentSoundAsksTheEngineNothing)
{
    readySound("fx");
    AudioEngine::playSound("fx");
    bramble::stopSound("");
    bramble::stopSound("unknown");
    // The playing "fx" survives both calls, so neither id stops other sounds.
    EXPECT_EQ(running(), 1u);

    // A sound that is not playing: nothing to stop.
    readySound("idle");
    bramble::stopSound("idle");
    EXPECT_EQ(playbacks(), 1u);
    EXPECT_TRUE(log->lines.empty());
}

} // namespace
