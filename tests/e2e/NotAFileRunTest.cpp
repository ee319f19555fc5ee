// Something that is not a file where the game keeps one (a FIFO, a folder) must not hold the
// start: the game names it in a warning and reaches the intro.
#include "config/ConfigApplication.hpp"
#include "platform/storage/KeyValueStore.hpp"

#include "e2e/BrambleRun.hpp"
#include "support/NotAFile.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The store's file name, as the platform makes it.
std::string keyValueFileName()
{
    testing_support::TempDir scratch;
    auto store =
        platform::storage::KeyValueStore::open(bramble::ConfigApplication::COOKIE_NAME, scratch.path());
    return store ? store.value()->path().filename().string() : std::string();
}

} // namespace

// On a storage folder that a first start has filled, so the entry is not replaced by a copy.
TEST(NotAFileRun, EachStartReachesTheIntroAndNamesTheEntry)
{
    const std::vector<std::string> places = {"xml/config.bin", "settings.json", keyValueFileName()};
    ASSERT_FALSE(places.back().empty());
    testing_support::TempDir played;
    ASSERT_EQ(e2e::bramble({"--headless", "--frames", "1", "--storage", played.path().string()}).exitCode, 0);
    for (const std::string& place : places) {
        for (auto kind : testing_support::allNotAFile()) {
            const std::string label = testing_support::nameOf(kind) + " at " + place;
            testing_support::TempDir storage;
            fs::copy(played.path(), storage.path(), fs::copy_options::recursive);
            const fs::path entry = storage.path() / place;
            ASSERT_TRUE(testing_support::placeNotAFile(kind, entry)) << label;

            e2e::Outcome run;
            EXPECT_TRUE(testing_support::returnsPromptly(
                [&] {
                    run = e2e::bramble({"--headless", "--seconds", "3", "--trace-events", "--log", "warning",
                                        "--storage", storage.path().string()});
                },
                {entry}, std::chrono::seconds(60)))
                << label << " held the start";
            EXPECT_EQ(run.exitCode, 0) << label << "\n" << run.err;
            const auto trace = e2e::lines(run.out);
            EXPECT_EQ(std::count(trace.begin(), trace.end(), "UIEvent.CMD_BUILD_INTRO"), 1) << label;
            const auto log = e2e::lines(run.err);
            EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                                    [&](const std::string& line) {
                                        return line.rfind("[warning]", 0) == 0 &&
                                               line.find(entry.string()) != std::string::npos &&
                                               line.find("not a regular file") != std::string::npos;
                                    }))
                << label << "\n"
                << run.err;
        }
    }
}
