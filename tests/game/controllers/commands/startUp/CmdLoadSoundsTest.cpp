/*
 * Runs CmdLoadSounds against sound lists built in memory and small library files written for the
 * test, then reads the outcome from the AudioEngine's static state, the log and the events heard.
 * The configuration has to be set before the step runs, because both the step and its list of
 * preloaded libraries come from it. Checks placed before settle() show what the step does at once,
 * and those after it show what the finished loads change. Stored switches in LocalStorage decide
 * whether a channel starts muted. Missing libraries, missing files and incomplete entries must
 * leave a log line and still let the start-up chain go on.
 */
#include "controllers/commands/startUp/CmdLoadSounds.hpp"

#include "fw/tools/audio/AudioEngine.hpp"
#include "platform/audio/SoundArchive.hpp"
#include "platform/net/ReadAhead.hpp"

#include "game/controllers/commands/startUp/LoadingFixture.hpp"
#include "platform/audio/TestSounds.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

class CmdLoadSoundsTest : public LoadingFixture {
protected:
    void SetUp() override
    {
        LoadingFixture::SetUp();
        LocalStorage::getInstance().initialize(ConfigApplication::COOKIE_NAME);
    }

    // Replaces the whole framework configuration with one that holds just these sound elements, so
    // nothing of an earlier configuration remains. It must come before the step runs and before
    // preloadedLibraryAddresses() is asked.
    static void configure(const std::string& sounds)
    {
        XMLManager::FW_CONFIG = parse("<root><sounds>" + sounds + "</sounds></root>");
    }

    // Packs one short wave per id into an archive under sounds/. The ids must be those of the
    // configured sounds, and the file name must be the text of their elements, or the library and
    // the declarations do not meet.
    void writeLibrary(const std::string& file, const std::vector<std::string>& ids)
    {
        platform::audio::SoundArchive archive;
        for (const auto& id : ids)
            EXPECT_TRUE(archive.add(id, audio_test::monoWavMs(100)));
        writeFile("sounds/" + file, archive.write());
    }

    // A channel that does not exist and one without sounds both give an empty list. Where the
    // difference matters, the tests ask getChannel() for nullptr themselves.
    static std::vector<std::string> channel(const std::string& name)
    {
        auto found = AudioEngine::getChannel(name);
        return found ? found->sounds() : std::vector<std::string>{};
    }
};

// As shipped: library sounds on two channels, two of them preloaded.
const char* kShipped =
    R"(<sound id="musicMenu" channel="music" preloaded="true" type="library">sounds_music.lib</sound>)"
    R"(<sound id="musicRaceWorld0-0" channel="music" preloaded="false" type="library">sounds_music.lib</sound>)"
    R"(<sound id="sndUnavailable" channel="fx" preloaded="true" type="library">sounds_FX.lib</sound>)"
    R"(<sound id="sndPress" channel="fx" preloaded="false" type="library">sounds_FX.lib</sound>)";

TEST_F(CmdLoadSoundsTest, DeclaresTheSoundsFillsTheChannelsAndGoesOnWithoutWaitingForTheLibraries)
{
    configure(std::string(kShipped) +
              R"(<sound id="sndWeb" channel="fx" type="url">https://cdn.example/web.mp3</sound>)"
              R"(<sound id="sndLoose" channel="" type="file">loose.mp3</sound>)"
              R"(<sound channel="fx" type="file">nameless.mp3</sound>)");
    writeLibrary("sounds_music.lib", {"musicMenu", "musicRaceWorld0-0"});
    writeLibrary("sounds_FX.lib", {"sndUnavailable", "sndPress"});
    // Read ahead as the configuration step does: the loads take exactly these.
    platform::net::ReadAhead::forget();
    // Two addresses are expected from four library sounds: musicMenu brings in sounds_music.lib
    // and sndUnavailable brings in sounds_FX.lib, while the other two are not preloaded.
    platform::net::ReadAhead::files(CmdLoadSounds::preloadedLibraryAddresses());
    EXPECT_EQ(platform::net::ReadAhead::waiting(), 2u);
    // The counter is compared by its growth, so hand-overs made before this point do not matter.
    const std::size_t handedOver = platform::net::ReadAhead::handedOver();
    ProcessTime::start("CMD_LOAD_SOUNDS");
    run<CmdLoadSounds>(EventStartUp::CMD_LOAD_SOUNDS);

    // Checked before settle(): preloaded libraries do not hold up the next step.
    EXPECT_EQ(heard, std::vector<std::string>{EventStartUp::CMD_LOAD_TEXTURES_BASE});
    expectMarks("CMD_LOAD_SOUNDS", {"CMD_LOAD_TEXTURES_BASE"});
    EXPECT_EQ(platform::audio::AudioSession::playbackMode(), "ambient");
    EXPECT_EQ(channel("music"), (std::vector<std::string>{"musicMenu", "musicRaceWorld0-0"}));
    // A file sound without an id is listed under its file name, and the channels keep the order of
    // the configuration.
    EXPECT_EQ(channel("fx"),
              (std::vector<std::string>{"sndUnavailable", "sndPress", "sndWeb", "nameless.mp3"}));
    // sndLoose names an empty channel, which must not create a channel with an empty name.
    EXPECT_EQ(AudioEngine::getChannel(""), nullptr);

    auto press = AudioEngine::getSound("sndPress");
    EXPECT_EQ(press->type(), "library");
    EXPECT_FALSE(AudioEngine::getLibrary("sounds_FX.lib")->isLoaded()) << "still on its way";
    EXPECT_EQ(AudioEngine::getSound("sndWeb")->name(), "https://cdn.example/web.mp3");
    EXPECT_FALSE(AudioEngine::getSound("sndWeb")->loading()) << "declared only, loaded on first play";

    settle();
    EXPECT_TRUE(AudioEngine::getLibrary("sounds_music.lib")->isLoaded());
    EXPECT_TRUE(AudioEngine::getLibrary("sounds_FX.lib")->isLoaded());
    // Both libraries came from the bytes read ahead; a load that went to the disk again would
    // leave the count short and something still waiting.
    EXPECT_EQ(platform::net::ReadAhead::handedOver(), handedOver + 2);
    EXPECT_EQ(platform::net::ReadAhead::waiting(), 0u);
    EXPECT_EQ(count(EventStartUp::CMD_LOAD_TEXTURES_BASE), 1u);
    EXPECT_EQ(log->count("w:"), 0u);
    EXPECT_EQ(log->count("e:"), 0u);
}

TEST_F(CmdLoadSoundsTest, StoredSwitchesMuteTheirChannelUnlessTheyReadOne)
{
    struct Row {
        std::optional<std::string> fx, music;
        bool fxMuted, musicMuted;
    };
    // A missing value leaves the channel audible and "1" does too, while any other text mutes it:
    // "off" mutes fx just as "0" does.
    const Row rows[] = {
        {std::nullopt, std::nullopt, false, false}, // first run
        {"0", "1", true, false},
        {"1", "0", false, true},
        {"off", std::nullopt, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fx.value_or("-") + "/" + row.music.value_or("-"));
        // Channels and stored switches outlive a run, so each row clears both; otherwise a mute
        // from the row before could pass for this row's result.
        AudioEngine::reset();
        AudioEngine::installMixer(mixer);
        auto& store = LocalStorage::getInstance();
        store.purge();
        // An absent value is not stored at all, which is a different case from storing "0".
        if (row.fx)
            store.addData("fx", *row.fx);
        if (row.music)
            store.addData("music", *row.music);
        configure(kShipped);
        restart();
        run<CmdLoadSounds>(EventStartUp::CMD_LOAD_SOUNDS);
        EXPECT_EQ(AudioEngine::getChannel("fx")->mute(), row.fxMuted);
        EXPECT_EQ(AudioEngine::getChannel("music")->mute(), row.musicMuted);
    }
}

TEST_F(CmdLoadSoundsTest, NoSoundDeclaredWarnsAndGoesOn)
{
    // A stored mute for a channel that no sound declares must neither fail nor create that
    // channel.
    LocalStorage::getInstance().addData("fx", "0");
    XMLManager::FW_CONFIG = parse("<root/>");
    run<CmdLoadSounds>(EventStartUp::CMD_LOAD_SOUNDS);
    EXPECT_EQ(heard, std::vector<std::string>{EventStartUp::CMD_LOAD_TEXTURES_BASE});
    EXPECT_EQ(log->count("w:CmdLoadSounds :: the configuration declares no sound"), 1u);
    EXPECT_EQ(AudioEngine::getChannel("fx"), nullptr);
}

TEST_F(CmdLoadSoundsTest, AMissingLibraryOrFileIsLoggedAndTheChainGoesOnOnce)
{
    // The effects library is not there, nor is the preloaded file.
    configure(std::string(kShipped) +
              R"(<sound id="sndGone" channel="fx" preloaded="true">gone.mp3</sound>)");
    writeLibrary("sounds_music.lib", {"musicMenu", "musicRaceWorld0-0"});
    run<CmdLoadSounds>(EventStartUp::CMD_LOAD_SOUNDS);
    // sndGone has no type and is preloaded, and it holds the hand-on back until its load ends,
    // even in failure. Preloaded libraries alone do not.
    EXPECT_TRUE(heard.empty()) << "a preloaded file is waited for";

    settle();
    EXPECT_EQ(heard, std::vector<std::string>{EventStartUp::CMD_LOAD_TEXTURES_BASE});
    // Two sounds share the missing library, yet its failure is logged once.
    EXPECT_EQ(log->count("e:Error : onLibraryError -> sounds_FX.lib"), 1u);
    EXPECT_EQ(log->count("e:Error : soundError -> "), 1u);
    EXPECT_TRUE(AudioEngine::getLibrary("sounds_FX.lib")->isError());
    EXPECT_TRUE(AudioEngine::getLibrary("sounds_music.lib")->isLoaded());
    // A sound whose file failed to load stays declared on its channel.
    EXPECT_EQ(channel("fx").back(), "sndGone");
}

TEST_F(CmdLoadSoundsTest, ALibrarySoundWithoutAnIdIsSkippedWithAWarning)
{
    configure(R"(<sound channel="fx" preloaded="true" type="library">sounds_FX.lib</sound>)"
              R"(<sound id="sndPress" channel="fx" type="library">sounds_FX.lib</sound>)");
    // The preloaded entry has no id and the entry with an id is not preloaded, so neither asks for
    // the library.
    EXPECT_TRUE(CmdLoadSounds::preloadedLibraryAddresses().empty()) << "no library is loaded by the step";
    run<CmdLoadSounds>(EventStartUp::CMD_LOAD_SOUNDS);
    EXPECT_EQ(heard, std::vector<std::string>{EventStartUp::CMD_LOAD_TEXTURES_BASE});
    EXPECT_EQ(log->count("w:CmdLoadSounds :: skipped a library sound without an id"), 1u);
    EXPECT_EQ(channel("fx"), std::vector<std::string>{"sndPress"});
}

} // namespace
} // namespace bramble::test
