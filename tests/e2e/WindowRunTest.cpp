// The game in a real window, on a virtual X display that each test starts for itself.
#include "platform/display/PngDecoder.hpp"

#include "e2e/BrambleRun.hpp"
#include "e2e/XvfbServer.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using e2e::Outcome;

const char* const kDeactivate = "EventApplication.CMD_DEACTIVATE";
const char* const kActivate = "EventApplication.CMD_ACTIVATE";


std::optional<platform::display::PngDecoder::Image> picture(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    auto image = platform::display::PngDecoder::decode(bytes, 4096);
    if (!image)
        return std::nullopt;
    return image.value();
}

// The game and xdotool on a display of their own.
class WindowRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!e2e::onPath("Xvfb"))
            GTEST_SKIP() << "Xvfb is not installed (Debian's xvfb): no display to open the window on";
        const std::string failed = _server.start(_dir.path());
        ASSERT_TRUE(failed.empty()) << failed;
        _display = _server.display();
    }

    Outcome game(std::vector<std::string> args, const e2e::LineWatcher& watch = {})
    {
        args.insert(args.end(),
                    {"--storage", (_dir.path() / ("storage" + std::to_string(++_runs))).string()});
        return e2e::run(testing_support::binDir() / "bramble", std::move(args), watch);
    }

    testing_support::TempDir _dir;
    e2e::XvfbServer _server;
    std::string _display;
    int _runs = 0;
};

TEST_F(WindowRunTest, TheWindowShowsWhatTheHeadlessRunShows)
{
    const fs::path windowed = _dir.path() / "windowed.png";
    const fs::path headless = _dir.path() / "headless.png";
    // Four seconds: the intro is up and still by then.
    const Outcome shown = game({"--seconds", "4", "--screenshot", windowed.string(), "--log", "info"});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.err.find("window: 960 x 640 on SDL's x11 video driver"), std::string::npos) << shown.err;
    const Outcome unseen = game({"--headless", "--seconds", "4", "--screenshot", headless.string()});
    ASSERT_EQ(unseen.exitCode, 0) << unseen.err;

    const auto a = picture(windowed);
    const auto b = picture(headless);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->width, 960);
    ASSERT_EQ(a->height, 640);
    ASSERT_EQ(b->width, a->width);
    ASSERT_EQ(b->height, a->height);
    // The window takes the best renderer SDL has (OpenGL here), which blends and filters with
    // its own rounding: a few edge pixels may be off by a shade, nothing more.
    std::size_t off = 0;
    int worst = 0;
    for (std::size_t i = 0; i < a->rgba.size(); i += 4) {
        int most = 0;
        for (std::size_t c = 0; c < 4; ++c)
            most = std::max(most, std::abs(int(a->rgba[i + c]) - int(b->rgba[i + c])));
        off += most > 0;
        worst = std::max(worst, most);
    }
    const std::size_t pixels = a->rgba.size() / 4;
    EXPECT_LE(worst, 8) << off << " pixels differ";
    EXPECT_LE(off, pixels / 100) << "the largest difference is " << worst;
}

// No window manager runs here, so the test does what one does: minimising unmaps the window,
// restoring maps it and gives it the focus back.
TEST_F(WindowRunTest, MinimiseAndFocusTellTheGameOnceEachChange)
{
    if (!e2e::onPath("xdotool"))
        GTEST_SKIP() << "xdotool is not installed (Debian's xdotool): nothing to minimise the window with";
    const auto root = e2e::shell("xdotool search --maxdepth 0 --name ''");
    ASSERT_TRUE(root && !root->empty()) << "no root window on " << _display;

    std::string window;
    std::vector<std::string> seen;
    std::vector<std::string> failed;
    auto xdotool = [&](const std::string& what) {
        if (!e2e::shell("xdotool " + what))
            failed.push_back(what);
    };
    // Each step waits for the game's answer to the one before.
    auto step = [&](const std::string& line, bool stdErr, std::chrono::nanoseconds) {
        if (stdErr)
            return false;
        if (line == "UIEvent.CMD_BUILD_INTRO" && window.empty()) {
            const auto found = e2e::shell("xdotool search --name '^Bramble Sprint$'");
            if (!found || found->empty() || found->find('\n') != std::string::npos) {
                failed.push_back("find one window named Bramble Sprint");
                return true;
            }
            window = *found;
            xdotool("windowunmap --sync " + window); // minimised
        }
        if (line != kDeactivate && line != kActivate)
            return false;
        seen.push_back(line);
        if (seen.size() == 1 && line == kDeactivate) {
            xdotool("windowmap --sync " + window); // restored
            xdotool("windowfocus " + window);
        } else if (seen.size() == 2 && line == kActivate) {
            xdotool("windowfocus " + *root); // the focus goes elsewhere
        } else if (seen.size() == 3 && line == kDeactivate) {
            xdotool("windowfocus " + window);
        }
        // The run goes on to its end, so that a second sign of one change would show. (Should a
        // change go unheard while in the background, the rest crawls at the background frame rate.)
        return false;
    };
    const Outcome run = game({"--seconds", "5", "--trace-events"}, step);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(failed.empty()) << "xdotool could not: " << failed.front();
    EXPECT_FALSE(window.empty()) << "the intro never came:\n" << run.out;
    EXPECT_EQ(seen, (std::vector<std::string>{kDeactivate, kActivate, kDeactivate, kActivate}));
}

// Where DISPLAY names a display nobody serves, SDL would run the game on its invisible offscreen
// driver; the game says there is no display instead.
TEST(WindowRun, NoWindowWhereTheDisplayDoesNotAnswer)
{
    int number = 6000;
    while (number < 6100 && (fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
                             fs::exists("/tmp/.X" + std::to_string(number) + "-lock")))
        ++number;
    const std::string display = ":" + std::to_string(number);
    e2e::ScopedEnv env;
    env.set("DISPLAY", display);
    env.set("WAYLAND_DISPLAY", std::nullopt);
    env.set("SDL_VIDEODRIVER", std::nullopt);
    testing_support::TempDir storage;
    const Outcome run =
        e2e::bramble({"--seconds", "1", "--log", "info", "--storage", storage.path().string()});
    if (run.exitCode == 0 && run.err.find("KMSDRM video driver") != std::string::npos)
        GTEST_SKIP() << "this machine has a console display to draw on";
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("no display answers at DISPLAY=" + display), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
}

} // namespace
