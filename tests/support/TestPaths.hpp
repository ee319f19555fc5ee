#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// Folders the build hands to the tests.
std::filesystem::path binDir();
std::filesystem::path appDir();
std::filesystem::path fixturesDir();
// The game's source data (assets/ of the source tree).
std::filesystem::path assetsDir();

// A fresh, empty folder under the system's temporary folder, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace testing_support
