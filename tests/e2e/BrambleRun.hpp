#pragma once

#include "e2e/LoopbackSettings.hpp"
#include "support/CArgs.hpp"
#include "support/TestPaths.hpp"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace e2e {

struct Outcome {
    int exitCode = -1; // -1 when killed by a signal or never started
    int signal = 0;    // the signal that ended it, if one did
    std::string out;
    std::string err;
    long peakKb = 0;  // the child's peak resident memory
    double cpuMs = 0; // the processor time the child used, on all its threads
};

// Told each whole line of output as it arrives, with the time since the start; true stops the run.
using LineWatcher = std::function<bool(const std::string& line, bool stdErr, std::chrono::nanoseconds since)>;

// How a child starts, beyond its arguments.
struct Launch {
    // A bare program name is looked for on the PATH (a tool of the system).
    bool searchPath = false;
    // Sent as soon as the child exists. It starts with SIGINT and SIGTERM blocked (bramble
    // unblocks them once its handlers are in), so the signal is neither lost nor fatal.
    int signal = 0;
    // A cap in bytes on every file the child writes, 0 for none: a write past it fails as on a
    // full disk. It is lifted once a line of output holds `liftCapOn`.
    rlim_t fileSizeCap = 0;
    std::string liftCapOn;
    // "NAME=value" entries added to the environment; one that names a loopback setting takes its
    // place (a test's own service).
    std::vector<std::string> env;
    // SIGKILL this long after the start, or after the first line holding `killOn` when that is
    // set: a crash or a pulled plug at a chosen moment. Negative: never.
    std::chrono::nanoseconds killAfter{-1};
    std::string killOn;
    // Asked every tenth of a second, from the reading thread: true stops the run as a line
    // watcher's true does, for a run that has gone quiet.
    std::function<bool()> stopWhen;
};

// Runs a bramble program with every service address on loopback and no sound device, so nothing
// it does needs a name looked up or a speaker.
inline Outcome run(const std::filesystem::path& program, std::vector<std::string> args,
                   const LineWatcher& watch, const Launch& launch)
{
    args.insert(args.begin(), program.string());
    testing_support::CArgs argv(std::move(args));

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    for (const auto& [name, value] : kLoopbackSettings) {
        const std::string prefix = std::string(name) + "=";
        if (std::none_of(launch.env.begin(), launch.env.end(),
                         [&](const std::string& own) { return own.starts_with(prefix); }))
            env.emplace_back(prefix + value);
    }
    env.emplace_back("SDL_AUDIODRIVER=dummy");
    env.insert(env.end(), launch.env.begin(), launch.env.end());
    testing_support::CArgs envp(std::move(env));

    Outcome outcome;
    int outPipe[2];
    int errPipe[2];
    if (pipe2(outPipe, O_CLOEXEC) != 0)
        return outcome;
    if (pipe2(errPipe, O_CLOEXEC) != 0) {
        close(outPipe[0]);
        close(outPipe[1]);
        return outcome;
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&files, errPipe[1], 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (launch.signal) {
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGINT);
        sigaddset(&blocked, SIGTERM);
        posix_spawnattr_setsigmask(&attributes, &blocked);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    }
    // The child inherits the cap, and writes past it fail instead of killing it.
    rlimit ownLimit{};
    struct sigaction ownXfsz {};
    if (launch.fileSizeCap) {
        getrlimit(RLIMIT_FSIZE, &ownLimit);
        rlimit capped = ownLimit;
        capped.rlim_cur = launch.fileSizeCap;
        setrlimit(RLIMIT_FSIZE, &capped);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &ownXfsz);
    }
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = (launch.searchPath ? posix_spawnp : posix_spawn)(&pid, argv.first(), &files, &attributes,
                                                                         argv.data(), envp.data());
    if (launch.fileSizeCap) {
        setrlimit(RLIMIT_FSIZE, &ownLimit);
        sigaction(SIGXFSZ, &ownXfsz, nullptr);
    }
    bool capped = launch.fileSizeCap != 0;
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    close(outPipe[1]);
    close(errPipe[1]);
    if (spawned != 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        outcome.err = "cannot start " + program.string();
        return outcome;
    }
    if (launch.signal)
        kill(pid, launch.signal);

    // Both streams are drained together, so a chatty one never blocks the child.
    pollfd streams[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* texts[2] = {&outcome.out, &outcome.err};
    std::size_t seen[2] = {0, 0};
    bool stopped = false;
    bool killed = false;
    std::optional<std::chrono::steady_clock::time_point> killAt;
    if (launch.killAfter.count() >= 0 && launch.killOn.empty())
        killAt = started + launch.killAfter;
    // The child is reaped as soon as it ends: a process it left behind (or one started beside
    // it) may hold its output open, and the run must not wait on that for ever.
    int status = 0;
    rusage usage{};
    std::optional<std::chrono::steady_clock::time_point> endedAt;
    int live = 2;
    while (live > 0) {
        timespec wait{};
        wait.tv_nsec = 100'000'000;
        timespec* timeout = &wait;
        if (killAt && !killed) {
            const auto left =
                std::max(std::chrono::nanoseconds(0), std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                          *killAt - std::chrono::steady_clock::now()));
            if (left < std::chrono::nanoseconds(wait.tv_nsec)) {
                wait.tv_sec = static_cast<time_t>(left.count() / 1'000'000'000);
                wait.tv_nsec = static_cast<long>(left.count() % 1'000'000'000);
            }
        }
        const int ready = ppoll(streams, 2, timeout, nullptr);
        if (ready < 0)
            break;
        if (!endedAt && wait4(pid, &status, WNOHANG, &usage) == pid)
            endedAt = std::chrono::steady_clock::now();
        // What it wrote before it ended has a second to arrive, a chatty holder five at most.
        if (endedAt) {
            const auto since = std::chrono::steady_clock::now() - *endedAt;
            if ((ready == 0 && since > std::chrono::seconds(1)) || since > std::chrono::seconds(5))
                break;
        }
        if (killAt && !killed && !endedAt && std::chrono::steady_clock::now() >= *killAt) {
            killed = true;
            kill(pid, SIGKILL);
        }
        if (launch.stopWhen && !stopped && !endedAt && launch.stopWhen()) {
            stopped = true;
            kill(pid, SIGTERM);
        }
        if (ready == 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            if (streams[i].fd < 0 || !(streams[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[4096];
            const ssize_t got = read(streams[i].fd, buffer, sizeof buffer);
            if (got <= 0) {
                close(streams[i].fd);
                streams[i].fd = -1;
                --live;
                continue;
            }
            texts[i]->append(buffer, static_cast<std::size_t>(got));
            const auto since = std::chrono::steady_clock::now() - started;
            for (std::size_t end; (end = texts[i]->find('\n', seen[i])) != std::string::npos;) {
                const std::string line = texts[i]->substr(seen[i], end - seen[i]);
                seen[i] = end + 1;
                if (capped && !launch.liftCapOn.empty() && line.find(launch.liftCapOn) != std::string::npos) {
                    capped = false;
                    prlimit(pid, RLIMIT_FSIZE, &ownLimit, nullptr);
                }
                if (!killAt && launch.killAfter.count() >= 0 && !launch.killOn.empty() &&
                    line.find(launch.killOn) != std::string::npos)
                    killAt = std::chrono::steady_clock::now() + launch.killAfter;
                if (watch && !stopped && watch(line, i == 1, since)) {
                    stopped = true;
                    if (!endedAt)
                        kill(pid, SIGTERM); // it stops at the end of its frame
                }
            }
        }
    }
    for (pollfd& stream : streams)
        if (stream.fd >= 0)
            close(stream.fd);
    if (!endedAt)
        wait4(pid, &status, 0, &usage);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    outcome.peakKb = usage.ru_maxrss;
    outcome.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                    (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return outcome;
}

inline Outcome run(const std::filesystem::path& program, std::vector<std::string> args,
                   const LineWatcher& watch = {})
{
    return run(program, std::move(args), watch, Launch{});
}

// The game built next to the tests.
inline Outcome bramble(std::vector<std::string> args)
{
    return run(testing_support::binDir() / "bramble", std::move(args));
}

inline std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> list;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        list.push_back(line);
    return list;
}

// The error lines of a run but the cloud client's own, which reports each call that found no
// service behind the runs' closed loopback port: the game plays on offline then.
inline std::string errorsBesideTheCloud(const std::string& err)
{
    std::string found;
    for (const std::string& line : lines(err))
        if (line.starts_with("[error]") && !line.starts_with(R"([error] {"msg":"ERROR","detail":)"))
            found += line + "\n";
    return found;
}

} // namespace e2e
