#pragma once

#include "fw/tools/loggers/Log.hpp"
#include "utils/logger/ILogConsole.hpp"
#include "utils/logger/log.hpp"
#include "vantel/loader/bin/BinManager.hpp"
#include "vantel/loader/bin/PackedFile.hpp"
#include "platform/core/Logger.hpp"
#include "platform/net/UrlLoader.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "support/ManualRuntime.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace bin_test {

// Hears the information lines of the game's log and the in-app console.
class LineLog : public testing_support::RecordingLogger, public bramble::ILogConsole {
public:
    LineLog() : RecordingLogger("i", Form::Text) {}
    void log(const std::string& text) override { console.push_back(text); }
    // Clearing the log or the console keeps what they were given.
    void clear() override {}

    // The information lines, by the name the loader tests read them under.
    std::vector<std::string>& info = lines;
    std::vector<std::string> console;
};

inline platform::xml::XmlDocument xmlOf(const std::string& text)
{
    auto parsed = platform::xml::XmlDocument::parse(text);
    EXPECT_TRUE(parsed.ok()) << parsed.error();
    return parsed.ok() ? parsed.value() : platform::xml::XmlDocument();
}

// A runtime on a manual clock, the application folder in a temporary folder, an empty pool and
// the logs captured; all put back afterwards.
class BinFixture : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        _savedAppDir = platform::storage::Folders::appDir();
        platform::storage::Folders::setAppDir(_temp.path() / "app");
        std::filesystem::create_directories(_temp.path() / "app");
        bramble::BinManager::getInstance().reset();
        bramble::Log::reset();
        bramble::Log::addLogger(lines);
        bramble::installLogConsole(lines.get());
        platform::setLogSink(
            [this](platform::LogLevel, std::string_view text) { warnings.emplace_back(text); });
    }
    void TearDown() override
    {
        bramble::BinManager::getInstance().reset();
        platform::net::UrlLoader::reset();
        platform::setLogSink(nullptr);
        bramble::installLogConsole(nullptr);
        bramble::Log::reset();
        platform::storage::Folders::setAppDir(_savedAppDir);
    }

    std::filesystem::path appDir() const { return _temp.path() / "app"; }
    std::filesystem::path outsideDir() const { return _temp.path(); }

    void writeFile(const std::filesystem::path& path, const platform::Bytes& bytes)
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void writeApp(const std::string& relative, const platform::Bytes& bytes)
    {
        writeFile(appDir() / relative, bytes);
    }

    // A data file as the game ships it: one secure entry id + ".xml".
    static platform::Bytes dataFile(const std::string& id, const std::string& xml)
    {
        bramble::PackedFile file;
        file.add(id + ".xml", xmlOf(xml));
        return file.pack(true);
    }

    std::shared_ptr<LineLog> lines = std::make_shared<LineLog>();
    std::vector<std::string> warnings;

private:
    testing_support::TempDir _temp;
    std::filesystem::path _savedAppDir;
};

} // namespace bin_test
