/*
 * Checks when a loading list calls its completion callback, which happens once, after its entries
 * have all counted. Library entries, and file entries already loaded or loading, count during
 * loadList() itself; a file entry that starts its own load counts when that load succeeds or
 * fails. The tests compare the number of calls before and after runtime.step(), which lets the
 * pending loads finish.
 */
#include "fw/tools/audio/LoadingList.hpp"

#include "AudioFixture.hpp"

#include <gtest/gtest.h>

namespace {

using bramble::AudioEngine;

class LoadingListTest : public audio_test::AudioFixture {};

TEST_F(LoadingListTest, LibrarySoundsReportBeforeTheCallReturns)
{
    writeLibrary("sounds_music.lib", {{"musicMenu", audio_test::monoWavMs(200)}});
    writeLibrary("sounds_FX.lib", {{"sndUnavailable", audio_test::monoWavMs(200)}});
    auto list = AudioEngine::createLoadingList();
    list->addSound("musicMenu", "musicMenu", "library", "sounds_music");
    list->addSound("sndUnavailable", "sndUnavailable", "library", "sounds_FX");
    int calls = 0;
    list->loadList([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    // For library entries the callback means only that the loads have started: both libraries are
    // still on their way and arrive with the step below.
    EXPECT_TRUE(AudioEngine::getLibrary("sounds_music")->isLoading());
    EXPECT_TRUE(AudioEngine::getLibrary("sounds_FX")->isLoading());

    list.reset();
    runtime.step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(AudioEngine::getLibrary("sounds_music")->isLoaded());
    AudioEngine::playSound("musicMenu");
    EXPECT_EQ(playbacks(), 1u) << "the sound that asked for the library built its sound on arrival";
}

TEST_F(LoadingListTest, AnEmptyListReportsAtOnce)
{
    int calls = 0;
    AudioEngine::createLoadingList()->loadList([&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST_F(LoadingListTest, FileEntriesReportWhenLoadedOrFailed)
{
    // The id a resolves to sounds/a.mp3. The bytes are WAV data, and the load succeeds on the
    // content whatever the extension says.
    writeFile("sounds/a.mp3", audio_test::monoWavMs(100));
    auto list = AudioEngine::createLoadingList();
    list->addSound("a");
    // No such file is written, so this load fails. The failure has to count as well, or the list
    // would never call back.
    list->addSound("missing.mp3", "gone");
    int calls = 0;
    list->loadList([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    list.reset(); // its loads keep it
    runtime.step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(AudioEngine::getSound("a")->isLoaded());
    EXPECT_FALSE(AudioEngine::getSound("missing.mp3", "gone")->isLoaded());
}

// A loaded or loading file entry would never call back through its sound: it counts at once.
TEST_F(LoadingListTest, AnEntryAlreadyLoadedOrLoadingCountsAtOnce)
{
    readySound("ready");
    writeFile("sounds/busy.mp3", audio_test::monoWavMs(100));
    // Started but not stepped, so the sound is still loading when the list takes it.
    AudioEngine::loadSound("busy");
    ASSERT_TRUE(AudioEngine::getSound("busy")->loading());

    auto list = AudioEngine::createLoadingList();
    list->addSound("ready");
    list->addSound("busy");
    int calls = 0;
    list->loadList([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    // The load of busy finishes here and must not count a second time.
    runtime.step();
    EXPECT_EQ(calls, 1) << "and only once";
}

TEST_F(LoadingListTest, AFailingLibraryEntryStillCounts)
{
    // No library file is written, yet both entries count during loadList(); the library's error
    // shows only after the step.
    auto list = AudioEngine::createLoadingList();
    list->addSound("sndPress", "sndPress", "library", "sounds_FX");
    list->addSound("lost", "lost", "library", "");
    int calls = 0;
    list->loadList([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    runtime.step();
    EXPECT_TRUE(AudioEngine::getLibrary("sounds_FX")->isError());

    // A library in error is loaded again by the sound's own request, so it counts as loading.
    auto again = AudioEngine::createLoadingList();
    again->addSound("sndPress", "sndPress", "library", "sounds_FX");
    again->loadList([&] { ++calls; });
    // The counter is shared by both lists: one call came from the first list and one from this.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(AudioEngine::getLibrary("sounds_FX")->isLoading());
}

} // namespace
