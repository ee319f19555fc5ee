/*
 * Runs the audio engine on a silent mixer, with its sound files written to a temporary application
 * folder. SetUp points the static folder and settings there, resets the engine and the statics
 * around it, then installs the mixer and a recording logger; TearDown resets them and restores the
 * folder. Tests write files or take a ready sound, drive the engine, move the manual clock and
 * read the outcome from the mixer's history.
 */
#pragma once

#include "fw/tools/Consts.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loaders/managers/SWFManager.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "platform/audio/SilentMixer.hpp"
#include "platform/audio/SoundArchive.hpp"
#include "platform/net/UrlLoader.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/storage/Folders.hpp"

#include "platform/audio/TestSounds.hpp"
#include "support/ManualRuntime.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace audio_test {

using testing_support::RecordingLogger;

// The engine on a silent mixer and a manual clock, its sounds in a temporary application
// folder; everything static is set back afterwards.
class AudioFixture : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        _savedAppDir = platform::storage::Folders::appDir();
        platform::storage::Folders::setAppDir(_temp.path());
        // Settings read from the temporary folder must not outlive it.
        platform::storage::Settings::reload();
        bramble::Consts::reset();
        bramble::SWFManager::reset();
        bramble::AudioEngine::reset();
        // The mixer goes in after the engine's reset. A test that resets the engine midway has to
        // install it again, as SoundFileTest does for each case.
        bramble::AudioEngine::installMixer(mixer);
        bramble::Log::reset();
        bramble::Log::addLogger(log);
    }
    void TearDown() override
    {
        bramble::AudioEngine::reset();
        bramble::SWFManager::reset();
        bramble::Log::reset();
        bramble::Consts::reset();
        platform::net::UrlLoader::reset();
        platform::storage::Folders::setAppDir(_savedAppDir);
        // Comes after setAppDir, so that the settings are read from the restored folder.
        platform::storage::Settings::reload();
    }

    void writeFile(const std::string& relative, const platform::Bytes& bytes)
    {
        const std::filesystem::path path = _temp.path() / relative;
        // An ofstream creates no folders: without this the stream would fail to open and the bytes
        // would be lost.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A sound library in the sounds folder.
    void writeLibrary(const std::string& fileName, const std::map<std::string, platform::Bytes>& sounds)
    {
        platform::audio::SoundArchive archive;
        for (const auto& [name, bytes] : sounds)
            EXPECT_TRUE(archive.add(name, bytes));
        writeFile("sounds/" + fileName, archive.write());
    }

    // A file sound that is loaded already, of that length.
    std::shared_ptr<bramble::SoundFile> readySound(const std::string& id, std::uint32_t ms = 1000)
    {
        auto sound = bramble::AudioEngine::createSound(id);
        // Goes straight to the mixer, so no file and no clock step are needed. The id also becomes
        // the name seen in the playback history.
        auto loaded = mixer->loadSound(monoWavMs(ms), id);
        EXPECT_TRUE(loaded) << loaded.error();
        sound->setSound(loaded.value());
        return sound;
    }

    // The latest playback of the mixer.
    const platform::audio::PlaybackRecord* lastPlayback() const
    {
        auto history = mixer->history();
        // Null before the first playback, so a test may dereference the result only after a play
        // that started.
        return history.empty() ? nullptr : mixer->record(history.back().id);
    }
    std::size_t playbacks() const { return mixer->history().size(); }
    std::size_t running() const
    {
        std::size_t n = 0;
        for (const auto& r : mixer->history())
            n += r.end == platform::audio::PlaybackRecord::End::Playing;
        return n;
    }

    std::shared_ptr<platform::audio::SilentMixer> mixer = std::make_shared<platform::audio::SilentMixer>();
    std::shared_ptr<RecordingLogger> log = std::make_shared<RecordingLogger>();

private:
    testing_support::TempDir _temp;
    std::filesystem::path _savedAppDir;
};

} // namespace audio_test
