/*
 * Checks how a web address is handed to the xdg-open command found on PATH, and what happens when
 * there is none. Each test points PATH at a temporary directory, which is either empty or holds a
 * small script that records its arguments. The log sink gathers warnings for the tests to read.
 */
#include "platform/device/Browser.hpp"

#include "platform/core/Logger.hpp"

#include "support/ScopedVariables.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

class BrowserOpenerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::device::Browser::setOpener(nullptr);
        platform::setLogSink([this](platform::LogLevel level, std::string_view text) {
            if (level == platform::LogLevel::Warning)
                warnings.emplace_back(text);
        });
    }
    void TearDown() override { platform::setLogSink(nullptr); }

    std::vector<std::string> warnings;
    testing_support::ScopedVariables variables;
    testing_support::TempDir bin;
};

TEST_F(BrowserOpenerTest, WithoutXdgOpenTheAddressIsLoggedForThePlayer)
{
    // The directory is empty, so no xdg-open can be found, whatever the machine has installed.
    variables.set("PATH", bin.path().string());
    EXPECT_FALSE(platform::device::Browser::open("https://store.test/game?id=7"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("https://store.test/game?id=7"), std::string::npos) << warnings[0];
}

TEST_F(BrowserOpenerTest, XdgOpenGetsTheAddressAsItsOneArgument)
{
    const fs::path seen = bin.path() / "seen.txt";
    const fs::path script = bin.path() / "xdg-open";
    {
        // The inner block closes the file before it is run: the text is flushed, and Linux refuses
        // to execute a file still open for writing.
        std::ofstream out(script);
        // The script writes to a .part file and renames it, so once seen.txt exists its content is
        // complete.
        out << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen.string() << ".part' && mv '"
            << seen.string() << ".part' '" << seen.string() << "'\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    // The system directories stay on PATH because the script itself needs mv.
    variables.set("PATH", bin.path().string() + ":/usr/bin:/bin");
    EXPECT_TRUE(platform::device::Browser::open("https://store.test/a;b&c"));
    // The opener runs detached: wait for it a little.
    for (int i = 0; i < 100 && !fs::exists(seen); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(seen);
    const std::string said{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // One argument, with the ; and & intact, shows that no shell split the address.
    EXPECT_EQ(said, "1|https://store.test/a;b&c");
    EXPECT_TRUE(warnings.empty());
}

} // namespace
