#include "utils/sound/playSound.hpp"

#include "game/fw/tools/audio/AudioFixture.hpp"

#include <gtest/gtest.h>

namespace {

using bramble::AudioEngine;
using platform::audio::PlaybackRecord;

class PlaySoundTest : public audio_test::AudioFixture {};

TEST_F(PlaySoundTest, PassesItsArgumentsToTheEngine)
{
    readySound("fx", 500);
    int completed = 0;
    bramble::playSound("fx", false, 0.5, -0.25, [&] { ++completed; });
    ASSERT_EQ(playbacks(), 1u);
    const PlaybackRecord* played = lastPlayback();
    EXPECT_EQ(played->loops, 0);
    EXPECT_DOUBLE_EQ(played->volume, 0.5);
    EXPECT_DOUBLE_EQ(played->pan, -0.25);
    runtime.advance(1);
    EXPECT_EQ(completed, 1);

    readySound("music");
    bramble::playSound("music", true);
    EXPECT_EQ(lastPlayback()->loops, 2147483647) << "looped";
}

TEST_F(PlaySoundTest, CheckIfPlayingLeavesAPlayingSoundAlone)
{
    readySound("fx");
    bramble::playSound("fx", false, 1, 0, {}, true);
    EXPECT_EQ(playbacks(), 1u) << "not playing yet: it plays";
    bramble::playSound("fx", false, 1, 0, {}, true);
    EXPECT_EQ(playbacks(), 1u) << "playing: nothing happens";
    bramble::playSound("fx");
    EXPECT_EQ(playbacks(), 2u) << "without the check one-shots overlap";

    runtime.advance(2);
    EXPECT_FALSE(AudioEngine::isSoundPlaying("fx"));
    bramble::playSound("fx", false, 1, 0, {}, true);
    EXPECT_EQ(playbacks(), 3u) << "finished: it plays again";
}

} // namespace
