/*
 * Checks how a channel steers the sounds listed in it by id. Adding a sound marks it with the
 * channel's name, and the channel's volume, mute and stop are passed on to the sounds in its list.
 * The tests change the channel and read the effect from the mixer's records or from the sound the
 * engine finds by id.
 */
#include "fw/tools/audio/Channel.hpp"

#include "AudioFixture.hpp"

#include <gtest/gtest.h>

namespace {

using bramble::AudioEngine;
using platform::audio::PlaybackRecord;

class ChannelTest : public audio_test::AudioFixture {};

TEST_F(ChannelTest, ListsSoundsAndMarksTheirChannel)
{
    auto fx = AudioEngine::createChannel("fx");
    EXPECT_EQ(AudioEngine::createChannel("fx"), fx);
    fx->addSound("a");
    fx->addSound("b");
    // The repeated add must leave nothing extra: after one removeSound the list is just b.
    fx->addSound("a");
    EXPECT_EQ(AudioEngine::getSound("a")->channel(), "fx");
    fx->removeSound("a");
    EXPECT_EQ(fx->sounds(), std::vector<std::string>{"b"});
    EXPECT_EQ(AudioEngine::getSound("a")->channel(), "fx") << "removing keeps the mark";

    AudioEngine::createChannel("music")->addSound("b");
    EXPECT_EQ(AudioEngine::getSound("b")->channel(), "music") << "the last channel wins";
}

TEST_F(ChannelTest, VolumeAndMuteReachEveryListedSound)
{
    auto fx = AudioEngine::createChannel("fx");
    readySound("a", 5000);
    readySound("b", 5000);
    fx->addSound("a");
    fx->addSound("b");
    AudioEngine::playSound("a", false, 0.2);
    // The id is kept because lastPlayback() moves on to b's record once b plays.
    const platform::audio::PlaybackId a = lastPlayback()->id;
    EXPECT_DOUBLE_EQ(mixer->record(a)->volume, 1) << "a channel's sound plays at the channel's volume";

    // Covers both orders: a is playing already and follows the change, while b starts later and
    // takes 0.6 from the channel.
    fx->setVolume(0.6);
    EXPECT_DOUBLE_EQ(mixer->record(a)->volume, 0.6);
    AudioEngine::playSound("b");
    EXPECT_DOUBLE_EQ(lastPlayback()->volume, 0.6);

    fx->setMute(true);
    EXPECT_DOUBLE_EQ(fx->volume(), 0);
    EXPECT_DOUBLE_EQ(mixer->record(a)->volume, 0);
    EXPECT_TRUE(AudioEngine::getSound("a")->mute());

    // A muted channel stays silent when its volume changes; unmuting brings the new one.
    fx->setVolume(0.8);
    EXPECT_DOUBLE_EQ(fx->volume(), 0);
    EXPECT_DOUBLE_EQ(mixer->record(a)->volume, 0);
    fx->setMute(false);
    EXPECT_DOUBLE_EQ(fx->volume(), 0.8);
    EXPECT_DOUBLE_EQ(mixer->record(a)->volume, 0.8);
    EXPECT_FALSE(AudioEngine::getSound("a")->mute());
}

TEST_F(ChannelTest, StopAllStopsEveryListedSound)
{
    auto fx = AudioEngine::createChannel("fx");
    readySound("a");
    readySound("b");
    // In no channel, so it shows that stopAll() keeps to its own list.
    readySound("other");
    fx->addSound("a");
    fx->addSound("b");
    AudioEngine::playSound("a", true);
    AudioEngine::playSound("b", true);
    AudioEngine::playSound("other", true);
    fx->stopAll();
    EXPECT_FALSE(AudioEngine::isSoundPlaying("a"));
    EXPECT_FALSE(AudioEngine::isSoundPlaying("b"));
    EXPECT_TRUE(AudioEngine::isSoundPlaying("other"));

    AudioEngine::deleteSound("a");
    fx->setMute(true); // a deleted sound is skipped, not made again
    fx->stopAll();
    // Had the channel made the sound again while muting, it would be muted here.
    EXPECT_FALSE(AudioEngine::getSound("a")->mute());
}

} // namespace
