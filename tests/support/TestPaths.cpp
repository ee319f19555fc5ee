/*
 * Turns the folders named by build macros into paths, and gives each TempDir a folder of its own
 * for its lifetime.
 */
#include "support/TestPaths.hpp"

#include <atomic>
#include <random>
#include <system_error>
#include <unistd.h>

namespace testing_support {

std::filesystem::path binDir() { return BRAMBLE_BIN_DIR; }
std::filesystem::path appDir() { return BRAMBLE_APP_DIR; }
std::filesystem::path fixturesDir() { return BRAMBLE_FIXTURES_DIR; }
// tests/fixtures sits two levels below the source tree's root.
std::filesystem::path assetsDir() { return fixturesDir().parent_path().parent_path() / "assets"; }

TempDir::TempDir()
{
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto name = "bramble-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                    std::to_string(rd() % 100000);
        _path = base / name;
        std::error_code ec;
        // create_directory returns false when the name is already taken, so the loop goes on with
        // the next counter value.
        if (std::filesystem::create_directory(_path, ec))
            break;
    }
}

TempDir::~TempDir()
{
    std::error_code ec;
    // This overload reports a filesystem failure through ec instead of throwing out of the
    // destructor.
    std::filesystem::remove_all(_path, ec);
}

} // namespace testing_support
