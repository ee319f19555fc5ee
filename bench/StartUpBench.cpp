// The game's start as a player waits for it: the real program, headless, from its launch to the
// intro and to the end of the loading, on a first start and on a second one.
#include "e2e/BrambleRun.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path game()
{
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec).parent_path() / "bramble";
}

fs::path freshFolder()
{
    std::string pattern = (fs::temp_directory_path() / "bramble-start-XXXXXX").string();
    return mkdtemp(pattern.data());
}

struct Start {
    double introSeconds = 0;
    double loadedSeconds = 0;
    long peakKb = 0;
    // Every thread's processor time, to the end of the loading and the exit after it: on a busy
    // machine the wall times above grow, this much less.
    double cpuMs = 0;
    bool complete = false;
};

// The intro request is in the event trace; the loading's own timer closes as the loading ends.
Start startOnce(const fs::path& storage)
{
    Start start;
    const e2e::Outcome run = e2e::run(
        game(),
        {"--headless", "--seconds", "10", "--trace-events", "--log", "info", "--storage", storage.string()},
        [&](const std::string& line, bool stdErr, std::chrono::nanoseconds since) {
            const double seconds = std::chrono::duration<double>(since).count();
            if (!stdErr && line == "UIEvent.CMD_BUILD_INTRO")
                start.introSeconds = seconds;
            if (stdErr && line.find("ProcessTime : PRELOADER ->") != std::string::npos)
                start.loadedSeconds = seconds;
            return start.introSeconds > 0 && start.loadedSeconds > 0;
        });
    start.peakKb = run.peakKb;
    start.cpuMs = run.cpuMs;
    start.complete = run.exitCode == 0 && start.introSeconds > 0 && start.loadedSeconds > 0;
    return start;
}

// The timed starts of one benchmark.
struct Totals {
    double intro = 0;
    double loaded = 0;
    double cpuMs = 0;
    long peakKb = 0;
    int runs = 0;

    // Times the start; false, with the benchmark's error, when it did not complete.
    bool add(benchmark::State& state, const Start& start)
    {
        if (!start.complete) {
            state.SkipWithError("the start did not reach the intro and the end of the loading");
            return false;
        }
        state.SetIterationTime(start.introSeconds);
        intro += start.introSeconds;
        loaded += start.loadedSeconds;
        cpuMs += start.cpuMs;
        peakKb = std::max(peakKb, start.peakKb);
        ++runs;
        return true;
    }

    void report(benchmark::State& state) const
    {
        if (runs == 0)
            return;
        state.counters["intro_ms"] = benchmark::Counter(intro * 1000 / runs);
        state.counters["loaded_ms"] = benchmark::Counter(loaded * 1000 / runs);
        state.counters["cpu_ms"] = benchmark::Counter(cpuMs / runs);
        state.counters["peak_rss_MB"] = benchmark::Counter(static_cast<double>(peakKb) / 1024);
    }
};

void BM_StartUpFirstStart(benchmark::State& state)
{
    Totals totals;
    for (auto _ : state) {
        const fs::path storage = freshFolder();
        const Start start = startOnce(storage);
        fs::remove_all(storage);
        if (!totals.add(state, start))
            break;
    }
    totals.report(state);
}
BENCHMARK(BM_StartUpFirstStart)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_StartUpSecondStart(benchmark::State& state)
{
    const fs::path storage = freshFolder();
    // The first start copies the database and the data files; every timed one finds them.
    const bool primed = startOnce(storage).complete;
    Totals totals;
    for (auto _ : state) {
        if (!primed) {
            state.SkipWithError("the first start did not complete");
            break;
        }
        if (!totals.add(state, startOnce(storage)))
            break;
    }
    fs::remove_all(storage);
    totals.report(state);
}
BENCHMARK(BM_StartUpSecondStart)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
