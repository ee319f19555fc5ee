/*
 * Checks how sounds get their data from a library file they share. Playing a sound whose library
 * is not loaded starts the library's load and drops that play; once the library has arrived,
 * sounds are built from it by name. The tests write the file or leave it out, play, step the
 * runtime, then look at the library's state and the mixer's history.
 */
#include "fw/tools/audio/SoundLibrary.hpp"

#include "AudioFixture.hpp"

#include <gtest/gtest.h>

namespace {

using bramble::AudioEngine;
using bramble::SWFManager;

class SoundLibraryTest : public audio_test::AudioFixture {
protected:
    // Ties two sounds to one library, so that a load started by either serves both.
    void declare()
    {
        AudioEngine::createSound("sndPress", "sndPress", "library", "sounds_FX");
        AudioEngine::createSound("sndPopupOpen", "sndPopupOpen", "library", "sounds_FX");
    }
    void writeFx()
    {
        writeLibrary("sounds_FX.lib", {{"sndPress", audio_test::monoWavMs(200)},
                                       {"sndPopupOpen", audio_test::monoWavMs(300)}});
    }
};

TEST_F(SoundLibraryTest, APlayBeforeTheLibraryArrivesIsDroppedAndStartsItsLoad)
{
    writeFx();
    declare();
    auto library = AudioEngine::getLibrary("sounds_FX");
    AudioEngine::playSound("sndPress");
    EXPECT_TRUE(library->isLoading());
    EXPECT_FALSE(AudioEngine::isSoundPlaying("sndPress"));

    runtime.step();
    EXPECT_TRUE(library->isLoaded());
    EXPECT_FALSE(library->isLoading());
    EXPECT_EQ(playbacks(), 0u) << "dropped, not queued";
    // The cache key is the requested path with its version query, not the bare file name.
    EXPECT_TRUE(SWFManager::SWF.contains("sounds/sounds_FX.lib?version=debug"));

    // The requesting sound built its sound then; the other one builds at its first play.
    AudioEngine::playSound("sndPress");
    AudioEngine::playSound("sndPopupOpen");
    ASSERT_EQ(playbacks(), 2u);
    EXPECT_EQ(mixer->history()[0].sound->name(), "sndPress");
    // 300 ms is the length written for sndPopupOpen, so the sound was built from its own entry and
    // not from the 200 ms one.
    EXPECT_NEAR(mixer->history()[1].sound->lengthMs(), 300, 1);
}

TEST_F(SoundLibraryTest, AFailingLibraryIsInErrorAndTheNextPlayLoadsItAgain)
{
    // The library file is not written yet, so the first load fails.
    declare();
    auto library = AudioEngine::getLibrary("sounds_FX");
    AudioEngine::playSound("sndPress");
    runtime.step();
    EXPECT_TRUE(library->isError());
    EXPECT_FALSE(library->isLoaded());
    EXPECT_FALSE(library->isLoading());
    EXPECT_EQ(log->lines, std::vector<std::string>{"e:Error : onLibraryError -> sounds_FX.lib"});

    writeFx();
    // An error is not final: this play clears it and starts a new load. The play itself is dropped
    // like the first, so the single playback at the end comes from the last call.
    AudioEngine::playSound("sndPress");
    EXPECT_TRUE(library->isLoading());
    EXPECT_FALSE(library->isError());
    runtime.step();
    EXPECT_TRUE(library->isLoaded());
    AudioEngine::playSound("sndPress");
    EXPECT_EQ(playbacks(), 1u);
}

TEST_F(SoundLibraryTest, CallbacksOfALoadThatIsAlreadyUnderWayAreNotKept)
{
    writeFx();
    auto library = AudioEngine::createLibrary("sounds_FX");
    std::vector<std::string> calls;
    library->load([&] { calls.push_back("first"); }, [&] { calls.push_back("first error"); });
    // Callers are not queued. This one comes during the load and the third after it, and neither
    // callback runs, so a late caller has to look at the library's state.
    library->load([&] { calls.push_back("second"); }, {});
    runtime.step();
    library->load([&] { calls.push_back("third"); }, {});
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_TRUE(library->content());

    // A library already in the cache arrives inside load().
    auto again = std::make_shared<bramble::SoundLibrary>("sounds_FX.lib");
    again->load([&] { calls.push_back("cached"); }, {});
    EXPECT_TRUE(again->isLoaded());
    EXPECT_EQ(calls.back(), "cached");
}

TEST_F(SoundLibraryTest, ASoundMissingFromItsLibraryStaysSilent)
{
    // Two ways to have no sound: sndAbsent has no entry in the library, and sndBad has three
    // bytes, too few for a WAV header. Playing either gives no playback.
    writeLibrary("sounds_FX.lib", {{"sndPress", audio_test::monoWavMs(200)}, {"sndBad", {1, 2, 3}}});
    AudioEngine::createSound("sndAbsent", "sndAbsent", "library", "sounds_FX");
    AudioEngine::createSound("sndBad", "sndBad", "library", "sounds_FX");
    AudioEngine::getLibrary("sounds_FX")->load({}, {});
    runtime.step();
    AudioEngine::playSound("sndAbsent");
    AudioEngine::playSound("sndBad");
    EXPECT_EQ(playbacks(), 0u);
    EXPECT_FALSE(AudioEngine::isSoundPlaying("sndAbsent"));
}

} // namespace
