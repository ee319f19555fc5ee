/*
 * Checks the order in which a playlist plays its tracks, with and without looping, and when it
 * calls back. The tracks are ready sounds of 300 ms, so moving the clock a little further than
 * that ends one and starts the next. The order is read from the mixer's history, by the names that
 * readySound() gave the sounds.
 */
#include "fw/tools/audio/Playlist.hpp"

#include "AudioFixture.hpp"

#include <gtest/gtest.h>

namespace {

using bramble::AudioEngine;

class PlaylistTest : public audio_test::AudioFixture {
protected:
    // The sound names of the playbacks so far.
    std::vector<std::string> played() const
    {
        std::vector<std::string> names;
        for (const auto& r : mixer->history())
            names.push_back(r.sound->name());
        return names;
    }
};

TEST_F(PlaylistTest, PlaysItsTracksInTurnThenCallsBack)
{
    readySound("one", 300);
    readySound("two", 300);
    auto list = AudioEngine::createPlaylist("menu");
    EXPECT_EQ(AudioEngine::getPlaylist("menu"), list);
    // The track's own volume and pan, which its playback must carry.
    list->addTrack("one", 0.5, -1);
    list->addTrack("two");
    int done = 0;
    list->startPlaylist(false, [&] { ++done; });
    EXPECT_DOUBLE_EQ(lastPlayback()->volume, 0.5);
    EXPECT_DOUBLE_EQ(lastPlayback()->pan, -1);
    // At 350 ms the first track has ended and the second is playing; the next 350 ms take the
    // clock to 700 ms, past both.
    runtime.advance(0.35);
    EXPECT_EQ(played(), (std::vector<std::string>{"one", "two"}));
    runtime.advance(0.35);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(played().size(), 2u);
}

TEST_F(PlaylistTest, LoopsAndStepsBackAroundTheEnds)
{
    readySound("one", 300);
    readySound("two", 300);
    auto list = AudioEngine::createPlaylist("race");
    list->addTrack("one");
    list->addTrack("two");
    list->startPlaylist(true);
    // Both tracks together take 600 ms, so at 700 ms the list has wrapped and plays the first
    // again.
    runtime.advance(0.7);
    EXPECT_EQ(played(), (std::vector<std::string>{"one", "two", "one"}));

    list->previousTrack(); // before the first: the last, when looping
    EXPECT_EQ(played().back(), "two");
    // Stepping to another track also stops the one that was playing.
    EXPECT_FALSE(AudioEngine::isSoundPlaying("one"));

    auto plain = AudioEngine::createPlaylist("plain");
    plain->addTrack("one");
    plain->addTrack("two");
    plain->startPlaylist(false);
    plain->previousTrack(); // without looping it restarts the first
    EXPECT_EQ(played().back(), "one");
    plain->stopPlaylist();
    EXPECT_FALSE(AudioEngine::isSoundPlaying("one"));
}

TEST_F(PlaylistTest, RemoveTrackDropsEveryTrackOfTheId)
{
    readySound("one", 300);
    readySound("two", 300);
    auto list = AudioEngine::createPlaylist("p");
    list->addTrack("one");
    list->addTrack("two");
    list->addTrack("one");
    // One call drops both entries of the id. The single track left ends at 300 ms, so the list is
    // done by 350 ms.
    list->removeTrack("one");
    int done = 0;
    list->startPlaylist(false, [&] { ++done; });
    runtime.advance(0.35);
    EXPECT_EQ(played(), std::vector<std::string>{"two"});
    EXPECT_EQ(done, 1);
}

} // namespace
