/*
 * Follows a sound through loading, playing, fading, ending and disposal. A sound can have several
 * playbacks running at once, but its volume, pan, mute and playing state go with the newest. The
 * tests therefore keep playback ids to look at older records after a newer play, and move the
 * manual clock to reach fade ticks, ends and finished loads.
 */
#include "fw/tools/audio/SoundFile.hpp"

#include "AudioFixture.hpp"

#include <gtest/gtest.h>

namespace {

using bramble::AudioEngine;
using bramble::SoundFile;
using platform::audio::PlaybackRecord;

class SoundFileTest : public audio_test::AudioFixture {};

TEST_F(SoundFileTest, AFadingStopTakesTenTicksOfTwoHundredMilliseconds)
{
    struct Case {
        const char* name;
        const char* channel; // "" for none
        bool mutedChannel;
        // 0 stands for a stop that takes effect within stopSound() itself.
        double stoppedAfter; // seconds
    };
    // A fade from volume 1 loses 0.1 every 200 ms, so ten ticks take 2 s. On a muted channel the
    // stop skips the fade.
    const std::vector<Case> cases = {
        {"unmuted channel", "fx", false, 2.0},
        {"no channel", "", false, 2.0},
        {"muted channel", "fx", true, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the sound and channel of the case before, so that no mark or mute carries over.
        AudioEngine::reset();
        AudioEngine::installMixer(mixer);
        auto sound = readySound("music");
        if (*c.channel) {
            auto channel = AudioEngine::createChannel(c.channel);
            channel->addSound("music");
            channel->setMute(c.mutedChannel);
        }
        // Played in a loop: at 1000 ms long the sound would otherwise end by itself before the 2 s
        // fade is through.
        AudioEngine::playSound("music", true);
        const platform::audio::PlaybackId id = lastPlayback()->id;
        AudioEngine::stopSound("music", true);
        if (c.stoppedAfter == 0) {
            EXPECT_FALSE(sound->isPlaying());
            EXPECT_EQ(mixer->record(id)->end, PlaybackRecord::End::Stopped);
            continue;
        }
        runtime.advance(0.2);
        EXPECT_NEAR(mixer->record(id)->volume, 0.9, 1e-9);
        // 1.9 s in all, which is nine ticks: 1 - 9 * 0.1 leaves 0.1, and the sound plays on until
        // the tenth.
        runtime.advance(1.7);
        EXPECT_TRUE(sound->isPlaying());
        EXPECT_NEAR(mixer->record(id)->volume, 0.1, 1e-9);
        runtime.advance(0.1);
        EXPECT_FALSE(sound->isPlaying());
        EXPECT_EQ(mixer->record(id)->end, PlaybackRecord::End::Stopped);
        // The clock did not move between the play and the stop, so the whole length of the
        // playback is the length of the fade.
        EXPECT_NEAR(*mixer->record(id)->endedAtMs - mixer->record(id)->startedAtMs, 2000, 1e-6);
    }
}

TEST_F(SoundFileTest, ANewPlayEndsARunningFadeInsteadOfBeingFadedItself)
{
    // Long enough that the fades, and not the sound's own end, decide when it stops.
    auto sound = readySound("music", 10000);
    AudioEngine::playSound("music", true);
    const platform::audio::PlaybackId faded = lastPlayback()->id;
    AudioEngine::stopSound("music", true);
    runtime.advance(1);
    AudioEngine::playSound("music");
    // The new play cuts the half-faded playback off at once, five ticks before its fade would have
    // ended.
    EXPECT_EQ(mixer->record(faded)->end, PlaybackRecord::End::Stopped);
    const platform::audio::PlaybackId fresh = lastPlayback()->id;
    // Time for four more ticks of the old fade; had it gone on, the fresh playback would no longer
    // be at volume 1.
    runtime.advance(0.9);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_DOUBLE_EQ(mixer->record(fresh)->volume, 1);

    // A second fade starts the ticks again from the newest playback's volume.
    AudioEngine::stopSound("music", true);
    runtime.advance(1.9);
    EXPECT_TRUE(sound->isPlaying());
    runtime.advance(0.1);
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(SoundFileTest, OnlyTheNewestPlaybackEndingStopsTheSound)
{
    auto sound = readySound("fx", 1000);
    int ends = 0;
    sound->playSound(0, 0, 1, 0, [&] { ++ends; });
    runtime.advance(0.5);
    // Started at 0.5 s, so this playback runs to 1.5 s while the first ends at 1 s.
    sound->playSound(); // keeps the stored completion callback
    // At 1.1 s only the first playback has ended, and at 1.6 s both have. Each end runs the
    // callback stored in the sound, but only the second clears the playing state.
    runtime.advance(0.6);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(sound->isPlaying()) << "the newest still plays";
    runtime.advance(0.5);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(sound->isPlaying());

    int other = 0;
    sound->playSound(0, 0, 1, 0, [&] { ++other; });
    runtime.advance(1.1);
    EXPECT_EQ(ends, 2) << "a new callback replaces the stored one";
    EXPECT_EQ(other, 1);
}

TEST_F(SoundFileTest, VolumePanAndMuteAddressTheNewestPlayback)
{
    auto sound = readySound("fx", 5000);
    sound->setVolume(0.3); // before any play only remembered
    // The 0.8 given here replaces the remembered 0.3.
    sound->playSound(0, 0, 0.8, -0.5);
    const platform::audio::PlaybackId first = lastPlayback()->id;
    EXPECT_DOUBLE_EQ(sound->volume(), 0.8);
    EXPECT_DOUBLE_EQ(sound->panning(), -0.5);
    sound->playSound(0, 0, 0.6, 0);
    const platform::audio::PlaybackId second = lastPlayback()->id;

    sound->setVolume(0.4);
    sound->setPanning(0.75);
    EXPECT_DOUBLE_EQ(mixer->record(second)->volume, 0.4);
    EXPECT_DOUBLE_EQ(mixer->record(second)->pan, 0.75);
    // The older playback runs on at the volume it started with.
    EXPECT_DOUBLE_EQ(mixer->record(first)->volume, 0.8);

    sound->setMute(true);
    EXPECT_DOUBLE_EQ(mixer->record(second)->volume, 0);
    EXPECT_DOUBLE_EQ(sound->volume(), 0.4) << "mute keeps the stored volume";
    sound->setMute(false);
    EXPECT_DOUBLE_EQ(mixer->record(second)->volume, 0.4);
}

TEST_F(SoundFileTest, PlaysAskedWhileLoadingStartWhenTheBytesArrive)
{
    writeFile("sounds/jingle.mp3", audio_test::monoWavMs(400));
    auto sound = AudioEngine::createSound("jingle");
    sound->loadSound();
    // The load is under way, so both plays are kept with their own volumes until the step. The
    // later setVolume() reaches only the newest: 0.7 stays and 0.9 becomes 0.5.
    sound->playSound(0, 0, 0.7, 0);
    sound->playSound(0, 0, 0.9, 0);
    sound->setVolume(0.5);
    runtime.step();
    // Fatal on failure, because the history is indexed below.
    ASSERT_EQ(playbacks(), 2u);
    const auto history = mixer->history();
    EXPECT_DOUBLE_EQ(history[0].volume, 0.7);
    EXPECT_DOUBLE_EQ(history[1].volume, 0.5) << "the newest takes the changes made meanwhile";

    // A play stopped before the bytes came never starts.
    auto other = AudioEngine::createSound("other");
    writeFile("sounds/other.mp3", audio_test::monoWavMs(400));
    other->loadSound();
    other->playSound();
    other->stopSound();
    runtime.step();
    EXPECT_EQ(playbacks(), 2u);
    EXPECT_FALSE(other->isPlaying());
}

TEST_F(SoundFileTest, APlayOfASoundThatFailsToLoadEndsWithTheLoad)
{
    auto sound = AudioEngine::createSound("missing");
    int ends = 0, errors = 0;
    sound->loadSound({}, [&] { ++errors; });
    // Two separate reports are expected: the load gives its error and the waiting play gives its
    // end.
    sound->playSound(0, 0, 1, 0, [&] { ++ends; });
    // A play that waits for its bytes already counts as playing, though the mixer has no playback
    // for it.
    EXPECT_TRUE(sound->isPlaying());
    runtime.step();
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ(ends, 1) << "nothing waits for a playback that cannot come";
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(playbacks(), 0u);
}

TEST_F(SoundFileTest, AFileSoundNotAskedToLoadDoesNotPlay)
{
    auto sound = AudioEngine::createSound("idle");
    // With no load under way the play is dropped and not kept, so the step below starts nothing.
    sound->playSound();
    EXPECT_FALSE(sound->isPlaying());
    runtime.step();
    EXPECT_EQ(playbacks(), 0u);
}

TEST_F(SoundFileTest, AUrlSoundLoadsFromItsOwnAddress)
{
    writeFile("custom/voice.ogg", audio_test::monoWavMs(100));
    bool loaded = false;
    // For the url type the first argument is the path as it stands, with no sounds folder or
    // extension added; the second is the id to look the sound up by.
    AudioEngine::loadSound("custom/voice.ogg", "voice", "url", [&] { loaded = true; });
    runtime.step();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(AudioEngine::getSound("voice")->name(), "custom/voice.ogg");
}

TEST_F(SoundFileTest, DisposeForgetsTheSoundButNotItsPlayback)
{
    auto sound = readySound("fx");
    int ends = 0;
    sound->playSound(0, 0, 1, 0, [&] { ++ends; });
    // The sound gives up its playing state, its data and its callback, while the mixer's playback
    // runs to its end at 1 s. That is why it ends as Completed and not Stopped, and why the
    // callback stays uncalled.
    sound->dispose();
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_FALSE(sound->isLoaded());
    runtime.advance(1.1);
    EXPECT_EQ(mixer->history()[0].end, PlaybackRecord::End::Completed);
    EXPECT_EQ(ends, 0);
}

} // namespace
