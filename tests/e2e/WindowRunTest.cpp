// The game in a real window, on a virtual X display that each test starts for itself.
#include "platform/display/PngDecoder.hpp"

#include "e2e/BrambleRun.hpp"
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

bool onPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    for (std::size_t from = 0; from <= folders.size();) {
        std::size_t to = folders.find(':', from);
        if (to == std::string::npos)
            to = folders.size();
        const fs::path candidate = fs::path(folders.substr(from, to - from)) / program;
        if (to > from && access(candidate.c_str(), X_OK) == 0)
            return true;
        from = to + 1;
    }
    return false;
}

// What a shell command printed, or nothing when it failed. Every command is time-limited, so a
// display that stops answering fails the test instead of hanging it.
std::optional<std::string> shell(const std::string& command)
{
    FILE* pipe = ::popen(("timeout 20 " + command + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return std::nullopt;
    std::string out;
    std::array<char, 256> buffer{};
    for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        out.append(buffer.data(), got);
    const int status = ::pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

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

// Environment variables set for one test and put back after it.
class ScopedEnv {
public:
    ~ScopedEnv()
    {
        for (const auto& [name, old] : _saved) {
            if (old)
                ::setenv(name.c_str(), old->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    void set(const std::string& name, const std::optional<std::string>& value)
    {
        if (!_saved.count(name)) {
            const char* old = std::getenv(name.c_str());
            _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> _saved;
};

// An Xvfb server on the first free display, reachable only with its own cookie; the game and
// xdotool are pointed at it through DISPLAY and XAUTHORITY. SDL picks its driver itself.
class WindowRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!onPath("Xvfb"))
            GTEST_SKIP() << "Xvfb is not installed (Debian's xvfb): no display to open the window on";
        writeCookie();
        int ready[2];
        ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
        // The server writes its display number to fd 3 once it takes clients.
        const std::string log = (_dir.path() / "xvfb.log").string();
        std::vector<std::string> args = {"Xvfb",  "-displayfd", "3",       "-nolisten", "tcp",
                                         "-auth", _cookie,      "-screen", "0",         "1280x800x24"};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&files, ready[1], 3);
        const int spawned = posix_spawnp(&_server, "Xvfb", &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        close(ready[1]);
        if (spawned != 0) {
            close(ready[0]);
            _server = 0;
            FAIL() << "cannot start Xvfb";
        }
        std::string number;
        pollfd wait{ready[0], POLLIN, 0};
        while (number.find('\n') == std::string::npos && poll(&wait, 1, 30000) > 0) {
            char buffer[32];
            const ssize_t got = read(ready[0], buffer, sizeof buffer);
            if (got <= 0)
                break;
            number.append(buffer, static_cast<std::size_t>(got));
        }
        close(ready[0]);
        if (number.find('\n') == std::string::npos) {
            std::ifstream said(log);
            FAIL() << "Xvfb gave no display number; it said:\n" << said.rdbuf();
        }
        _display = ":" + number.substr(0, number.find('\n'));
        _env.set("DISPLAY", _display);
        _env.set("XAUTHORITY", _cookie);
        // Left to itself SDL would choose X11 anyway; nothing from the caller's desktop may steer it.
        _env.set("WAYLAND_DISPLAY", std::nullopt);
        _env.set("SDL_VIDEODRIVER", std::nullopt);
        _env.set("SDL_RENDER_DRIVER", std::nullopt);
    }

    void TearDown() override
    {
        if (_server > 0) {
            kill(_server, SIGTERM);
            waitpid(_server, nullptr, 0);
        }
    }

    // A cookie for any display number: the number is known only once the server runs.
    void writeCookie()
    {
        std::random_device random;
        std::string secret;
        for (int i = 0; i < 16; ++i)
            secret.push_back(static_cast<char>(random() & 0xFF));
        auto field = [](const std::string& bytes) {
            return std::string{static_cast<char>(bytes.size() >> 8), static_cast<char>(bytes.size() & 0xFF)} +
                   bytes;
        };
        _cookie = (_dir.path() / "cookie").string();
        // Only its owner may read it, as with any X cookie.
        std::ofstream(_cookie).close();
        fs::permissions(_cookie, fs::perms::owner_read | fs::perms::owner_write);
        std::ofstream out(_cookie, std::ios::binary);
        out << std::string("\xFF\xFF", 2) << field("") << field("") << field("MIT-MAGIC-COOKIE-1")
            << field(secret);
    }

    Outcome game(std::vector<std::string> args, const e2e::LineWatcher& watch = {})
    {
        args.insert(args.end(),
                    {"--storage", (_dir.path() / ("storage" + std::to_string(++_runs))).string()});
        return e2e::run(testing_support::binDir() / "bramble", std::move(args), watch);
    }

    testing_support::TempDir _dir;
    std::string _cookie;
    std::string _display;
    pid_t _server = 0;
    int _runs = 0;
    ScopedEnv _env;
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
    if (!onPath("xdotool"))
        GTEST_SKIP() << "xdotool is not installed (Debian's xdotool): nothing to minimise the window with";
    const auto root = shell("xdotool search --maxdepth 0 --name ''");
    ASSERT_TRUE(root && !root->empty()) << "no root window on " << _display;

    std::string window;
    std::vector<std::string> seen;
    std::vector<std::string> failed;
    auto xdotool = [&](const std::string& what) {
        if (!shell("xdotool " + what))
            failed.push_back(what);
    };
    // Each step waits for the game's answer to the one before.
    auto step = [&](const std::string& line, bool stdErr, std::chrono::nanoseconds) {
        if (stdErr)
            return false;
        if (line == "UIEvent.CMD_BUILD_INTRO" && window.empty()) {
            const auto found = shell("xdotool search --name '^Bramble Sprint$'");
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
    ScopedEnv env;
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
