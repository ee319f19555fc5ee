#pragma once

#include "support/CArgs.hpp"
#include <array>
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

namespace e2e {

namespace fs = std::filesystem;

// What a shell command printed, or nothing when it failed. Every command is time-limited, so a
// display that stops answering fails the test instead of hanging it.
inline std::optional<std::string> shell(const std::string& command)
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

inline bool onPath(const std::string& program)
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

// An Xvfb server on the first free display, reachable only with its own cookie; whatever this
// process and its children open afterwards is pointed at it through DISPLAY and XAUTHORITY, and
// SDL picks its driver itself. The environment is put back when the server goes.
class XvfbServer {
public:
    XvfbServer() = default;
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;
    ~XvfbServer()
    {
        if (_server > 0) {
            kill(_server, SIGTERM);
            waitpid(_server, nullptr, 0);
        }
    }

    // Empty when the display is up; otherwise what went wrong. Its files go to the folder.
    std::string start(const std::filesystem::path& folder)
    {
        _folder = folder;
        writeCookie();
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0)
            return "no pipe for Xvfb";
        // The server writes its display number to fd 3 once it takes clients.
        const std::string log = (_folder / "xvfb.log").string();
        std::vector<std::string> args = {"Xvfb",  "-displayfd", "3",       "-nolisten", "tcp",
                                         "-auth", _cookie,      "-screen", "0",         "1280x800x24"};
        testing_support::CArgs argv(std::move(args));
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
            return "cannot start Xvfb";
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
            return "Xvfb gave no display number; it said:\n" +
                   std::string(std::istreambuf_iterator<char>(said), std::istreambuf_iterator<char>());
        }
        _display = ":" + number.substr(0, number.find('\n'));
        _env.set("DISPLAY", _display);
        _env.set("XAUTHORITY", _cookie);
        // Left to itself SDL would choose X11 anyway; nothing from the caller's desktop may steer it.
        _env.set("WAYLAND_DISPLAY", std::nullopt);
        _env.set("SDL_VIDEODRIVER", std::nullopt);
        _env.set("SDL_RENDER_DRIVER", std::nullopt);
        return {};
    }

    const std::string& display() const { return _display; }

private:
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
        _cookie = (_folder / "cookie").string();
        // Only its owner may read it, as with any X cookie.
        std::ofstream(_cookie).close();
        fs::permissions(_cookie, fs::perms::owner_read | fs::perms::owner_write);
        std::ofstream out(_cookie, std::ios::binary);
        out << std::string("\xFF\xFF", 2) << field("") << field("") << field("MIT-MAGIC-COOKIE-1")
            << field(secret);
    }

    std::filesystem::path _folder;
    std::string _cookie;
    std::string _display;
    pid_t _server = 0;
    ScopedEnv _env;
};

} // namespace e2e
