/*
 * Lets tests put files on disk and have the game's loaders find them by relative address, with log
 * lines and playbacks captured in members. SetUp redirects the application folder, resets the
 * shared state and then installs the mixer and the logger. A derived fixture with its own SetUp
 * has to call this one before it loads or plays anything.
 */
#pragma once

#include "fw/tools/Consts.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "vantel/loader/LoaderManagement.hpp"
#include "vantel/loader/bin/BinManager.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/audio/SilentMixer.hpp"
#include "platform/device/Device.hpp"
#include "platform/display/Stage.hpp"
#include "platform/net/UrlLoader.hpp"
#include "platform/storage/Folders.hpp"

#include "support/ManualRuntime.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace vantel_test {

using testing_support::RecordingLogger;

// A runtime on a manual clock over a temporary application folder, the game's log recorded,
// the asset registry, the loader pools and the audio engine (on a silent mixer) fresh, and
// everything static set back afterwards.
class VantelFixture : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        // Saved before it is overwritten, so that TearDown can put the folder back for tests on
        // other fixtures.
        _savedAppDir = platform::storage::Folders::appDir();
        platform::storage::Folders::setAppDir(_temp.path());
        // Comes before the two installs below, which a later reset of the engine and the log could
        // undo.
        resetAll();
        bramble::AudioEngine::installMixer(mixer);
        bramble::Log::addLogger(log);
    }
    void TearDown() override
    {
        resetAll();
        platform::net::UrlLoader::reset();
        platform::storage::Folders::setAppDir(_savedAppDir);
    }

    // Runs on both sides of a test, so a test starts fresh even after one outside this fixture
    // that left state behind.
    static void resetAll()
    {
        bramble::GetVantelAssets::reset();
        bramble::LoaderManagement::getInstance().reset();
        bramble::BinManager::getInstance().reset();
        bramble::AudioEngine::reset();
        bramble::Log::reset();
        bramble::Consts::reset();
        bramble::SystemProperties::reset();
        platform::device::Device::reset();
        platform::display::Stage::setCurrent(nullptr);
    }

    const std::filesystem::path& appDir() const { return _temp.path(); }

    // Creates missing folders on the way and replaces a file that is already there.
    void writeFile(const std::string& relative, const platform::Bytes& bytes)
    {
        const std::filesystem::path path = _temp.path() / relative;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so the file is closed at the end of this statement, before a
        // loader can read it. Binary mode keeps line-feed bytes in pictures and sounds unchanged
        // on Windows.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void writeFile(const std::string& relative, const std::string& text)
    {
        writeFile(relative, platform::Bytes(text.begin(), text.end()));
    }

    std::shared_ptr<platform::audio::SilentMixer> mixer = std::make_shared<platform::audio::SilentMixer>();
    std::shared_ptr<RecordingLogger> log = std::make_shared<RecordingLogger>();

private:
    testing_support::TempDir _temp;
    std::filesystem::path _savedAppDir;
};

} // namespace vantel_test
