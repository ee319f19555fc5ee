/*
 * Tests built on this fixture get an application folder of their own that they can fill with
 * files, and a runtime whose clock they move by hand. The folder setting is process-wide, so it is
 * saved at the start and put back at the end.
 */
#pragma once

#include "platform/core/Value.hpp"
#include "platform/net/UrlLoader.hpp"
#include "platform/storage/Folders.hpp"

#include "support/ManualRuntime.hpp"
#include "support/TestPaths.hpp"

#include <filesystem>
#include <fstream>
#include <string>

namespace loading_test {

// A runtime on a manual clock over a temporary application folder.
class LoadingFixture : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        _savedAppDir = platform::storage::Folders::appDir();
        platform::storage::Folders::setAppDir(_temp.path());
    }
    void TearDown() override
    {
        platform::net::UrlLoader::reset();
        platform::storage::Folders::setAppDir(_savedAppDir);
    }

    void writeFile(const std::string& relative, const platform::Bytes& bytes)
    {
        const std::filesystem::path path = _temp.path() / relative;
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps the bytes free of newline translation. The temporary stream closes at
        // the end of the statement, so a load started next finds the complete file.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void writeFile(const std::string& relative, const std::string& text)
    {
        writeFile(relative, platform::Bytes(text.begin(), text.end()));
    }

private:
    testing_support::TempDir _temp;
    std::filesystem::path _savedAppDir;
};

} // namespace loading_test
