// The platform is the ground floor: the core stands on nothing else of it, nothing of it
// stands on the game, and no name of the game is written in it (the executable passes it in).
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One source file read whole, so the checks can search its text without touching the disk again.
struct Source {
    fs::path path;
    std::string folder; // below src/platform
    std::string text;
};

std::vector<Source> platformSources()
{
    // Climbs two levels from the fixtures folder to reach the source tree, so moving that folder
    // breaks this path.
    const fs::path root = testing_support::fixturesDir().parent_path().parent_path() / "src" / "platform";
    std::vector<Source> sources;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp"))
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The first part of the relative path: "core/Logger.hpp" gives "core". A file lying
        // directly in the root gives its own name.
        sources.push_back({entry.path(), fs::relative(entry.path(), root).begin()->string(), text.str()});
    }
    return sources;
}

std::string lower(std::string text)
{
    // Goes through unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 can be in a plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

TEST(PlatformLayers, TheCoreStandsAloneAndTheGameIsNeverNamed)
{
    const auto sources = platformSources();
    // With no files found the loops below would pass without checking anything.
    ASSERT_GT(sources.size(), 50u);
    const std::regex include(R"re(#include\s+"([^"]+)")re");
    for (const Source& source : sources) {
        // Quoted includes alone match, so system headers in angle brackets stay free.
        for (std::sregex_iterator it(source.text.begin(), source.text.end(), include), end; it != end; ++it) {
            const std::string header = (*it)[1];
            EXPECT_EQ(header.rfind("platform/", 0), 0u) << source.path << " includes " << header;
            if (source.folder == "core") {
                // Stricter than the check above: "platform/audio/Mixer.hpp" passes there but fails
                // here.
                EXPECT_EQ(header.rfind("platform/core/", 0), 0u) << source.path << " includes " << header;
            }
        }
        const std::string text = lower(source.text);
        // Must be written in lower case, as the text they are sought in is lowered. Comments and
        // strings count too.
        for (const char* name : {"bramble", "quorvel"})
            EXPECT_EQ(text.find(name), std::string::npos) << source.path << " names " << name;
    }
}
