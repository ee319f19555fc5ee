/*
 * Drives the sound engine through its static calls and checks the outcome in the mixer's playback
 * records and the log, without real audio output. Sounds, libraries, channels and playlists are
 * kept by id; a play of a loaded sound becomes a record in the mixer. Loading started by a call
 * completes later, so tests step or advance the runtime before they look at the result. The
 * engine's state is static, and the last test, which has no fixture, resets it by hand.
 */
#include "fw/tools/audio/AudioEngine.hpp"

#include "AudioFixture.hpp"
#include "support/LoopbackServer.hpp"

#include <gtest/gtest.h>

namespace {

using bramble::AudioEngine;
using bramble::Consts;
using bramble::SoundFile;
using platform::audio::PlaybackRecord;

class AudioEngineTest : public audio_test::AudioFixture {};

TEST_F(AudioEngineTest, AnIdKeepsItsFirstSound)
{
    // The second argument is the id. "x" is taken by the time "b" is offered, so the second call
    // returns the first sound and its name stays "a.mp3".
    auto first = AudioEngine::createSound("a", "x");
    auto second = AudioEngine::createSound("b", "x");
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->name(), "a.mp3");
    EXPECT_EQ(AudioEngine::getSound("x.mp3"), first) << "getSound drops the .mp3 ending to find the id";
    EXPECT_EQ(AudioEngine::createSound("", "y")->name(), "y.mp3") << "an empty file name is the id";
    EXPECT_EQ(AudioEngine::getSound("y"), AudioEngine::createSound("y"));
}

TEST_F(AudioEngineTest, NamesAndLibrariesAreCompletedByType)
{
    struct Case {
        std::string filename, type, library;
        std::string name, expectedType, expectedLibrary;
        bool loaded;
    };
    // A file gets its .mp3 ending once, an address is left as it is, and a library gets .lib once.
    // An unknown type falls back to "file" and is completed like one.
    const std::vector<Case> cases = {
        {"jingle", "file", "", "jingle.mp3", "file", "", false},
        {"jingle.mp3", "file", "", "jingle.mp3", "file", "", false},
        {"http://host/a.ogg", "url", "", "http://host/a.ogg", "url", "", false},
        {"sndPress", "library", "sounds_FX", "sndPress", "library", "sounds_FX.lib", true},
        {"sndPress", "library", "sounds_FX.lib", "sndPress", "library", "sounds_FX.lib", true},
        {"odd", "other", "", "odd.mp3", "file", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filename + " " + c.type);
        SoundFile sound(c.filename, c.type, c.library);
        EXPECT_EQ(sound.name(), c.name);
        EXPECT_EQ(sound.type(), c.expectedType);
        EXPECT_EQ(sound.library(), c.expectedLibrary);
        EXPECT_EQ(sound.isLoaded(), c.loaded) << "library sounds start as loaded";
    }
    EXPECT_EQ(AudioEngine::createLibrary("sounds_FX")->name(), "sounds_FX.lib");
    EXPECT_EQ(AudioEngine::createLibrary("sounds_FX.lib"), AudioEngine::createLibrary("sounds_FX"));
    // An empty name stands for no library, so nothing is created for it.
    EXPECT_EQ(AudioEngine::getLibrary(""), nullptr);
    EXPECT_EQ(AudioEngine::getLibrary("sounds_FX"), AudioEngine::createLibrary("sounds_FX"));
}

TEST_F(AudioEngineTest, AnUnregisteredIdLoadsFromTheSoundsFolderAndPlaysWhileLoading)
{
    writeFile("sounds/jingle.mp3", audio_test::monoWavMs(500));
    // Nothing has been registered under this id, so the play itself creates the sound and starts
    // the load. The play is held until the bytes are in, yet the sound already counts as playing.
    AudioEngine::playSound("jingle");
    auto sound = AudioEngine::getSound("jingle");
    EXPECT_EQ(sound->type(), "file");
    EXPECT_TRUE(sound->loading());
    EXPECT_TRUE(AudioEngine::isSoundPlaying("jingle"));
    EXPECT_EQ(playbacks(), 0u) << "the bytes are not in yet";

    runtime.step();
    EXPECT_TRUE(sound->isLoaded());
    ASSERT_EQ(playbacks(), 1u);
    EXPECT_EQ(lastPlayback()->loops, 0);
    EXPECT_EQ(lastPlayback()->startMs, 0);

    // The file lasts 500 ms, so 0.6 s runs past its end and the playback completes by itself
    // instead of being stopped.
    runtime.advance(0.6);
    EXPECT_FALSE(AudioEngine::isSoundPlaying("jingle"));
    EXPECT_EQ(lastPlayback()->end, PlaybackRecord::End::Completed);
}

TEST_F(AudioEngineTest, FileSoundsAreAskedForUnderTheBaseAddressWithTheSoundVersion)
{
    testing_support::LoopbackServer server;
    ASSERT_TRUE(server.running());
    server.serve("/game/sounds/jingle.mp3", audio_test::monoWavMs(100));
    Consts::BASE_URL = server.url("/game/");
    // The sound version travels as the query of the request, so a new version makes a new address.
    Consts::MP3_VERSION = "42";
    bool loaded = false;
    AudioEngine::loadSound("jingle", "", "file", [&] { loaded = true; });
    ASSERT_TRUE(testing_support::driveUntil(runtime, [&] { return loaded; }));
    EXPECT_EQ(server.targets(), std::vector<std::string>{"/game/sounds/jingle.mp3?version=42"});
    // Before the server goes, so that its kept-alive connections close.
    platform::net::UrlLoader::reset();
}

TEST_F(AudioEngineTest, LoopedPlaysStartOnceAndOneShotsOverlap)
{
    readySound("music");
    // After the id come looping, volume and pan.
    AudioEngine::playSound("music", true, 0.5, 0.25);
    ASSERT_EQ(playbacks(), 1u);
    const PlaybackRecord loop = *lastPlayback();
    // Looping is asked for as the largest 32-bit int, where a one-shot has 0. A looped play also
    // starts at 0.1 ms and not at 0.
    EXPECT_EQ(loop.loops, 2147483647);
    EXPECT_DOUBLE_EQ(loop.startMs, 0.1);
    EXPECT_DOUBLE_EQ(loop.volume, 0.5);
    EXPECT_DOUBLE_EQ(loop.pan, 0.25);

    AudioEngine::playSound("music", true);
    EXPECT_EQ(playbacks(), 1u) << "a looped play of a playing sound does nothing";

    readySound("fx");
    AudioEngine::playSound("fx");
    runtime.advance(0.5);
    AudioEngine::playSound("fx");
    // Three playbacks run now: the music loop and two overlapping plays of "fx". In the history
    // they stand at 0, 1 and 2 in the order they started.
    EXPECT_EQ(running(), 3u);
    const auto history = mixer->history();
    AudioEngine::stopSound("fx");
    EXPECT_EQ(mixer->record(history[2].id)->end, PlaybackRecord::End::Stopped) << "the newest stops";
    EXPECT_EQ(mixer->record(history[1].id)->end, PlaybackRecord::End::Playing) << "the earlier runs on";
    // The engine follows the newest playback of a sound, so "fx" counts as silent although its
    // first playback is still running in the mixer.
    EXPECT_FALSE(AudioEngine::isSoundPlaying("fx"));

    AudioEngine::stopAll();
    EXPECT_EQ(mixer->record(history[0].id)->end, PlaybackRecord::End::Stopped);
    EXPECT_FALSE(AudioEngine::isSoundPlaying("music"));
    // An id that was never registered reads as not playing.
    EXPECT_FALSE(AudioEngine::isSoundPlaying("nobody"));
}

TEST_F(AudioEngineTest, AMutedMusicChannelPlaysAtZeroUntilUnmuted)
{
    writeLibrary("sounds_music.lib", {{"musicMenu", audio_test::monoWavMs(300)}});
    AudioEngine::createSound("musicMenu", "musicMenu", "library", "sounds_music");
    auto music = AudioEngine::createChannel("music");
    music->addSound("musicMenu");
    // Muting comes before the library is loaded, so the first playback has to pick the mute up
    // from the channel.
    music->setMute(true);
    AudioEngine::getLibrary("sounds_music")->load({}, {});
    runtime.step();

    AudioEngine::playSound("musicMenu", true, 0.5);
    ASSERT_EQ(playbacks(), 1u);
    // The playback exists and runs at volume 0, so unmuting can raise it without starting the
    // sound again.
    EXPECT_DOUBLE_EQ(lastPlayback()->volume, 0);
    EXPECT_EQ(lastPlayback()->loops, 2147483647);

    music->setMute(false);
    EXPECT_DOUBLE_EQ(lastPlayback()->volume, 1) << "the channel's volume, not the 0.5 asked";
    // Two seconds are far more than the 300 ms of the sound; it still plays because it loops.
    runtime.advance(2);
    EXPECT_TRUE(AudioEngine::isSoundPlaying("musicMenu"));
}

TEST_F(AudioEngineTest, GlobalVolumeAndMuteGoToTheMixer)
{
    EXPECT_DOUBLE_EQ(AudioEngine::volume(), 1);
    AudioEngine::setVolume(0.5);
    EXPECT_DOUBLE_EQ(mixer->globalVolume(), 0.5);
    AudioEngine::setMute(true);
    EXPECT_TRUE(AudioEngine::mute());
    // While muted the engine reports 0, but a volume set in the meantime is remembered: 0.8 is
    // held back here and reaches the mixer on unmuting.
    EXPECT_DOUBLE_EQ(AudioEngine::volume(), 0);
    AudioEngine::setVolume(0.8);
    EXPECT_DOUBLE_EQ(mixer->globalVolume(), 0) << "a muted mixer stays silent";
    AudioEngine::setMute(false);
    EXPECT_DOUBLE_EQ(mixer->globalVolume(), 0.8);
    EXPECT_DOUBLE_EQ(mixer->globalPan(), 0);

    // A mixer installed later takes the engine's setting.
    AudioEngine::setMute(true);
    auto other = std::make_shared<platform::audio::SilentMixer>();
    AudioEngine::installMixer(other);
    EXPECT_DOUBLE_EQ(other->globalVolume(), 0);
}

TEST_F(AudioEngineTest, AFailedFileLoadIsLoggedAndLeavesTheSoundUnloaded)
{
    // These bytes can be read but are no sound, so "broken" fails on its content where "missing"
    // fails for want of a file. Both must end the same way.
    writeFile("sounds/broken.mp3", {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'});
    for (const char* id : {"missing", "broken"}) {
        SCOPED_TRACE(id);
        // Cleared per round, so that the single line expected below belongs to this id.
        log->lines.clear();
        int loaded = 0, errors = 0;
        AudioEngine::loadSound(
            id, "", "file", [&] { ++loaded; }, [&] { ++errors; });
        runtime.advance(0.2);
        EXPECT_EQ(loaded, 0);
        EXPECT_EQ(errors, 1);
        auto sound = AudioEngine::getSound(id);
        EXPECT_FALSE(sound->isLoaded());
        EXPECT_FALSE(sound->loading());
        ASSERT_EQ(log->lines.size(), 1u);
        EXPECT_EQ(log->lines[0].rfind("e:Error : soundError -> ", 0), 0u) << log->lines[0];
        EXPECT_GT(log->lines[0].size(), std::string("e:Error : soundError -> ").size()) << "with the reason";
    }
    // Not loaded again means a later play asks again.
    writeFile("sounds/missing.mp3", audio_test::monoWavMs(100));
    // "missing" has a file by now. The failed load left it neither loaded nor loading, which lets
    // this play start a new load.
    AudioEngine::playSound("missing");
    runtime.step();
    EXPECT_TRUE(AudioEngine::getSound("missing")->isLoaded());
    EXPECT_EQ(playbacks(), 1u);
}

TEST_F(AudioEngineTest, DeletingASoundForgetsItButLetsItsPlaybackRun)
{
    readySound("fx");
    AudioEngine::playSound("fx");
    AudioEngine::deleteSound("fx");
    // The engine has dropped the id, while the mixer keeps the playback it was given.
    EXPECT_FALSE(AudioEngine::isSoundPlaying("fx"));
    EXPECT_EQ(running(), 1u);
    EXPECT_FALSE(AudioEngine::getSound("fx")->isLoaded()) << "a new sound under the old id";

    AudioEngine::createChannel("fx");
    AudioEngine::deleteChannel("fx");
    // A deleted channel or playlist reads as null, unlike getSound(), which hands out a new
    // unloaded sound.
    EXPECT_EQ(AudioEngine::getChannel("fx"), nullptr);
    AudioEngine::createPlaylist("p");
    AudioEngine::deletePlaylist("p");
    EXPECT_EQ(AudioEngine::getPlaylist("p"), nullptr);
}

// A plain TEST, because this case needs a process without a current runtime.
TEST(AudioEngineWithoutRuntime, ALoadThatCannotStartIsLoggedAsDebug)
{
    // A runtime left over from elsewhere would let the load start and make the checks below
    // meaningless, so the test stops here if there is one.
    ASSERT_EQ(platform::Runtime::current(), nullptr);
    bramble::AudioEngine::reset();
    bramble::AudioEngine::installMixer(std::make_shared<platform::audio::SilentMixer>());
    auto log = std::make_shared<audio_test::RecordingLogger>();
    bramble::Log::reset();
    bramble::Log::addLogger(log);

    int errors = 0;
    AudioEngine::loadSound("jingle", "", "file", {}, [&] { ++errors; });
    // The error callback has run before loadSound() returned; no runtime exists that could deliver
    // it later.
    EXPECT_EQ(errors, 1);
    ASSERT_EQ(log->lines.size(), 1u);
    // The line is logged at debug level, "d:", whereas a load that started and then failed is
    // logged with "e:".
    EXPECT_EQ(log->lines[0].rfind("d:Loading Sound - ERROR - loadSound method : ", 0), 0u) << log->lines[0];
    EXPECT_FALSE(AudioEngine::getSound("jingle")->loading());

    // No fixture cleans up here, so the logger and the mixer are let go by hand for the tests that
    // follow.
    bramble::Log::reset();
    bramble::AudioEngine::reset();
}

} // namespace
