#pragma once

// What the benchmarks of the game's screens share: the whole game in this process on a manual
// clock, as the end-to-end tests run it, in a child forked before any game exists.
//
// The game's globals belong to the process and are never set back (a second game in the same
// process starts with the first one's loading done and its assets cached), so each benchmark
// forks a child and the child builds one game, reused for all of the benchmark's iterations. The
// child sends its figures back through a pipe and the benchmark reports them as manual times;
// the CPU column is the parent's, which only waits.
#include "controllers/events/EventApplication.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/Renderer.hpp"

#include "e2e/InProcessGame.hpp"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace gamebench {

using e2e::InProcessGame;

inline const std::string kStartViews = bramble::EventApplication::CMD_START_VIEWS;

inline double seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline void require(bool condition, const std::string& what)
{
    if (!condition)
        throw std::runtime_error(what);
}

// Kilobytes of a line of /proc/self/status ("VmRSS", "VmHWM"); 0 when it cannot be read.
inline long statusKb(const std::string& name)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.starts_with(name + ":"))
            return std::stol(line.substr(name.size() + 1));
    return 0;
}

inline double megabytes(long kb) { return static_cast<double>(kb) / 1024; }

// What a child measured: one time per iteration, in seconds, and the counters.
struct Figures {
    std::vector<double> times;
    std::map<std::string, double> counters;
};

// The body runs in a child with the game's globals fresh; an exception in it is the error.
inline Figures inChild(const std::function<Figures()>& body, std::string& error)
{
    int fds[2];
    if (::pipe(fds) != 0) {
        error = "no pipe";
        return {};
    }
    // What the parent has buffered is not written twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        error = "no fork";
        return {};
    }
    if (pid == 0) {
        ::close(fds[0]);
        std::ostringstream out;
        out.precision(17);
        try {
            const Figures figures = body();
            for (double t : figures.times)
                out << "t " << t << '\n';
            for (const auto& [name, value] : figures.counters)
                out << "c " << name << ' ' << value << '\n';
            out << "done\n";
        } catch (const std::exception& e) {
            out << "e " << e.what() << '\n';
        }
        const std::string text = out.str();
        for (std::size_t sent = 0; sent < text.size();) {
            const ssize_t n = ::write(fds[1], text.data() + sent, text.size() - sent);
            if (n <= 0)
                break;
            sent += static_cast<std::size_t>(n);
        }
        ::close(fds[1]);
        // The parent's benchmark state and exit handlers are not the child's.
        std::fflush(nullptr);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);

    Figures figures;
    bool done = false;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "t") {
            double t = 0;
            fields >> t;
            figures.times.push_back(t);
        } else if (kind == "c") {
            std::string name;
            double value = 0;
            fields >> name >> value;
            figures.counters[name] = value;
        } else if (kind == "e") {
            error = line.substr(2);
        } else if (kind == "done") {
            done = true;
        }
    }
    if (error.empty() && !done)
        error = WIFSIGNALED(status) ? "the game's process died of signal " + std::to_string(WTERMSIG(status))
                                    : "the game's process ended before its figures";
    return figures;
}

// The child's times as the iterations' own; false, with the benchmark's error, when it failed.
inline bool report(benchmark::State& state, const Figures& figures, const std::string& error)
{
    if (!error.empty() || static_cast<benchmark::IterationCount>(figures.times.size()) < state.max_iterations) {
        state.SkipWithError(error.empty() ? "the game measured fewer iterations than asked" : error.c_str());
        return false;
    }
    std::size_t next = 0;
    for (auto _ : state)
        state.SetIterationTime(figures.times[next++]);
    for (const auto& [name, value] : figures.counters)
        state.counters[name] = benchmark::Counter(value);
    return true;
}

// The game seeded, with a window or without, on the manual clock.
inline InProcessGame::Options gameOptions(bool window, std::uint64_t seed)
{
    InProcessGame::Options options;
    options.seed = seed;
    options.window = window;
    // The loop as a player who has been through the tutorial plays it, without its overlay.
    options.tutorialDone = true;
    return options;
}

// Intro, Play, the views started: where a player is before choosing anything. The game must
// record "EventApplication.CMD_START_VIEWS".
inline void startGame(InProcessGame& game, bool window)
{
    require(game.setUpError().empty(), game.setUpError());
    require(!window || game.window(), "no window");
    require(game.runUntil([&] {
        return InProcessGame::loadingFinished() && game.intro() && game.takesTouch() && game.playButtonCentre();
    }),
            "the intro never took touch after the loading");
    const auto centre = game.playButtonCentre();
    game.tap(centre->x, centre->y);
    require(game.runUntil([&] { return game.count(kStartViews) > 0; }), "the views never started");
    game.frames(40);
}

// The window's render timed into drawing on each frame. The stage layer's render hook draws its
// stage with the installed renderer; the window draws the same stage with the same renderer, so
// its render is the hook, timed. drawing must outlive the game.
inline void timeDrawing(InProcessGame& game, double& drawing)
{
    auto* desktop = game.window();
    require(&desktop->stage() == game.stage() && platform::display::Renderer::installed() == &desktop->renderer(),
            "the window does not draw the game's stage");
    platform::Runtime::current()->setRenderHook([desktop, &drawing] {
        const double start = seconds();
        desktop->renderFrame();
        drawing = seconds() - start;
    });
}

// Frames timed one by one, as many as asked, while next() prepares each (a request, a touch) and
// says whether the frame after it is one to time. Without a window a time is the whole step; with
// one it is the drawing alone, the rest of the step being the "update_ms" counter.
inline Figures timedFrames(InProcessGame& game, bool window, benchmark::IterationCount count,
                           const std::function<bool()>& next)
{
    double drawing = 0;
    if (window)
        timeDrawing(game, drawing);
    Figures figures;
    double worst = 0;
    double updates = 0;
    while (static_cast<benchmark::IterationCount>(figures.times.size()) < count) {
        const bool timed = next();
        drawing = 0;
        const double start = seconds();
        game.frame();
        const double step = seconds() - start;
        if (!timed)
            continue;
        const double time = window ? drawing : step;
        figures.times.push_back(time);
        worst = std::max(worst, time);
        updates += step - drawing;
    }
    platform::Runtime::current()->setRenderHook(nullptr);
    figures.counters["worst_ms"] = worst * 1000;
    if (window)
        figures.counters["update_ms"] = updates / static_cast<double>(count) * 1000;
    return figures;
}

} // namespace gamebench
