// The whole loop's cost per screen, as a player's machine pays it: process CPU time per second of
// game time on each screen, and the peak resident memory.
//
// The real binary (headless, fixed seed, paced to real time) plays the whole loop by presses
// over a save whose animal is adopted. For a new player it shows the intro and, after Play,
// home waiting; a screen's figure is the difference of two runs that differ only by seconds
// spent on it, so the loading cancels out. The same on Xvfb for the windowed home. The map, the
// race replay and the result also come from the game in a child process
// (GameInChild.hpp) on the bus, its window hidden and its frames not kept, as the headless
// binary runs: CPU time of the child over game time.
#include "controllers/events/EventRace.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelUser.hpp"
#include "views/components/ViewHome.hpp"
#include "views/components/ViewMaps.hpp"
#include "views/components/ViewRace.hpp"
#include "views/components/race/UIRace.hpp"
#include "views/mediators/StageMediator.hpp"

#include "GameInChild.hpp"
#include "e2e/LoopSave.hpp"
#include "e2e/XvfbServer.hpp"
#include "support/CArgs.hpp"
#include "support/TestPaths.hpp"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using gamebench::Figures;
using gamebench::InProcessGame;
using gamebench::require;

constexpr std::uint64_t kSeed = 1;
constexpr double kFps = 30;
// Where the intro's Play button stands, and when it is tapped.
const std::string kPlayTap = "370,588@3";
// Home's seconds: the first few settle the screen in, the rest are timed.
constexpr double kHomeShort = 8;
constexpr double kHomeLong = 18;
// Frames timed on each in-process screen.
constexpr int kScreenFrames = 150;
constexpr int kRaceId = 3;

struct Run {
    double cpuSeconds = 0;
    double peakMb = 0;
};

// The binary started on the storage folder (a fresh one of its own when empty).
pid_t spawnBinary(const std::vector<std::string>& extra, bool headless, const std::filesystem::path& storage,
                  std::uint64_t seed = kSeed)
{
    std::vector<std::string> args = {(testing_support::binDir() / "bramble").string(), "--seed",
                                     std::to_string(seed), "--storage", storage.string()};
    if (headless)
        args.push_back("--headless");
    args.insert(args.end(), extra.begin(), extra.end());
    const std::string program = args.front();
    testing_support::CArgs argv(std::move(args));
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv.first(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    require(spawned == 0, "cannot start " + program);
    return pid;
}

// A started binary to its end, with its own CPU time and peak memory.
Run waitBinary(pid_t pid)
{
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    require(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the binary failed");
    Run run;
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024;
    return run;
}

// The binary to its end on a fresh folder of its own.
Run runBinary(const std::vector<std::string>& extra, bool headless)
{
    const std::filesystem::path storage =
        std::filesystem::temp_directory_path() / ("bramble-loop-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(storage);
    const pid_t pid = spawnBinary(extra, headless, storage);
    Run run;
    try {
        run = waitBinary(pid);
    } catch (...) {
        std::filesystem::remove_all(storage);
        throw;
    }
    std::filesystem::remove_all(storage);
    return run;
}

std::vector<std::string> homeFor(double seconds)
{
    return {"--tap", kPlayTap, "--seconds", std::to_string(seconds)};
}

// The binary's intro and home, headless or on a private Xvfb. Percent of one core.
void loopOfTheBinary(benchmark::State& state, bool headless)
{
    e2e::XvfbServer server;
    if (!headless) {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("bramble-loop-xvfb-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        if (const std::string failed = server.start(folder); !failed.empty()) {
            state.SkipWithError(failed.c_str());
            return;
        }
    }
    try {
        double peak = 0;
        for (auto _ : state) {
            const double start = gamebench::seconds();
            const Run intro = runBinary({"--seconds", "3"}, headless);
            const Run shortHome = runBinary(homeFor(kHomeShort), headless);
            const Run longHome = runBinary(homeFor(kHomeLong), headless);
            state.SetIterationTime(gamebench::seconds() - start);
            state.counters["intro_cpu_pct"] = intro.cpuSeconds / 3 * 100;
            state.counters["home_idle_cpu_pct"] =
                (longHome.cpuSeconds - shortHome.cpuSeconds) / (kHomeLong - kHomeShort) * 100;
            peak = std::max({peak, intro.peakMb, shortHome.peakMb, longHome.peakMb});
        }
        state.counters["peak_rss_mb"] = peak;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void BM_LoopBinaryHeadless(benchmark::State& state)
{
    loopOfTheBinary(state, true);
}
BENCHMARK(BM_LoopBinaryHeadless)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_LoopBinaryWindowedXvfb(benchmark::State& state)
{
    loopOfTheBinary(state, false);
}
BENCHMARK(BM_LoopBinaryWindowedXvfb)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The whole loop by presses, as the end-to-end test plays it, over a save whose animal is
// adopted: intro, home, map, the bronze race replayed to its finish, the result, home again.
// Each screen's span ends at a moment of the loop; one run stops at each of those moments (all
// at once, each on a copy of the save), and a span's figure is the difference of two runs.
struct Span {
    const char* screen;
    double ends; // game seconds
};
// The seed the end-to-end test plays the loop with: its race is settled at about 42 s.
constexpr std::uint64_t kLoopSeed = 31;
constexpr Span kSpans[] = {{"intro", 3},   {"home", 7},   {"map", 11},
                           {"race", 42},   {"result", 50}, {"home_again", 54}};
const std::vector<std::string> kPresses = {"--tap",   "370,588@3",     "--press", "race@7",
                                           "--press", "race_bronze@9", "--press", "race_ranked_run@11",
                                           "--press", "race_continue@50"};

void BM_LoopByPressesHeadless(benchmark::State& state)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bramble-loop-presses-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const std::filesystem::path prepared = folder / "prepared";
    try {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        require(child >= 0, "no fork");
        if (child == 0)
            e2e::prepareRacingSave(prepared);
        int status = 0;
        ::waitpid(child, &status, 0);
        require(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the save could not be prepared");
        for (auto _ : state) {
            const double start = gamebench::seconds();
            std::vector<pid_t> runs;
            for (const Span& span : kSpans) {
                const std::filesystem::path storage = folder / span.screen;
                std::filesystem::remove_all(storage);
                e2e::copyFolder(prepared, storage);
                std::vector<std::string> args = kPresses;
                args.insert(args.end(), {"--seconds", std::to_string(span.ends)});
                runs.push_back(spawnBinary(args, true, storage, kLoopSeed));
            }
            double before = 0;
            double from = 0;
            double peak = 0;
            for (std::size_t i = 0; i < runs.size(); ++i) {
                const Run run = waitBinary(runs[i]);
                // The first span holds the loading as well.
                state.counters[std::string(kSpans[i].screen) + "_cpu_pct"] =
                    (run.cpuSeconds - before) / (kSpans[i].ends - from) * 100;
                before = run.cpuSeconds;
                from = kSpans[i].ends;
                peak = std::max(peak, run.peakMb);
            }
            state.SetIterationTime(gamebench::seconds() - start);
            state.counters["peak_rss_mb"] = peak;
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoopByPressesHeadless)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

double processCpuSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

template <class View> std::shared_ptr<View> screenOf()
{
    auto stack = bramble::StageMediator::getInstance();
    return stack ? std::dynamic_pointer_cast<View>(stack->findView(View::viewClass(), false)) : nullptr;
}

// Percent of one core over the frames, as game time goes, and the share of them drawn.
void timeScreen(InProcessGame& game, Figures& figures, const std::string& screen)
{
    auto& renderer = game.window()->renderer();
    const int drawn = renderer.framesDrawn();
    const double start = processCpuSeconds();
    game.frames(kScreenFrames);
    figures.counters[screen + "_cpu_pct"] = (processCpuSeconds() - start) / (kScreenFrames / kFps) * 100;
    figures.counters[screen + "_drawn_pct"] =
        static_cast<double>(renderer.framesDrawn() - drawn) / kScreenFrames * 100;
}

// Home, map, race and result one after the other in one game, each timed while it runs by
// itself. Kept, each frame that changed is drawn by the software renderer, as a window shows it.
Figures loopInProcess(bool kept)
{
    const std::string finish = bramble::EventRace::CMD_FINISH;
    InProcessGame game(gamebench::gameOptions(true, kSeed), {gamebench::kStartViews, finish});
    gamebench::startGame(game, true);
    // Not kept: as the headless binary, a hidden window whose frames nobody sees.
    game.window()->renderer().setKeepLastFrame(kept);
    Figures figures;
    require(game.runUntil([] { return screenOf<bramble::ViewHome>() != nullptr; }), "home never showed");
    game.frames(60);
    timeScreen(game, figures, "home_idle");

    bramble::EventUI build(bramble::EventUI::CMD_BUILD_MAPS, nullptr, bramble::ViewClass("ViewMaps"), nullptr,
                           "screen", "RightToLeft");
    game.dispatch(build);
    require(game.runUntil([] { return screenOf<bramble::ViewMaps>() != nullptr; }), "the map never showed");
    game.frames(60);
    timeScreen(game, figures, "map_idle");

    auto context = game.context();
    auto users = context->injector().getInstance<bramble::ModelUser>();
    require(users && users->user(), "no user");
    users->user()->setTicketsCount(users->user()->maxTickets());
    auto races = context->injector().getInstance<bramble::ModelRaces>();
    auto race = races ? races->getRaceById(kRaceId, true) : nullptr;
    require(race != nullptr, "no race");
    bramble::EventRace launch(bramble::EventRace::CMD_LAUNCH, nullptr, race);
    game.dispatch(launch);
    require(game.runUntil([] {
        auto screen = screenOf<bramble::ViewRace>();
        return screen && screen->replay() && screen->replay()->isStarted();
    }),
            "the race never started");
    const std::size_t finishes = game.count(finish);
    timeScreen(game, figures, "race_replay");
    require(game.runUntil([&] { return game.count(finish) > finishes; }, InProcessGame::kFrameSeconds, 3000),
            "the race was never settled");
    bramble::EventUI result(bramble::EventUI::SHOW, nullptr, bramble::ViewClass("ViewRaceResult"), nullptr,
                            "screen", "none");
    game.dispatch(result);
    require(game.runUntil([] { return screenOf<bramble::ViewRace>() == nullptr; }), "the race stayed");
    game.frames(60);
    timeScreen(game, figures, "result_idle");
    figures.counters["peak_rss_mb"] = gamebench::megabytes(gamebench::statusKb("VmHWM"));
    figures.times.push_back(processCpuSeconds());
    return figures;
}

void BM_LoopScreensInProcess(benchmark::State& state)
{
    const bool kept = state.range(0) != 0;
    std::string error;
    const Figures figures = gamebench::inChild([kept] { return loopInProcess(kept); }, error);
    gamebench::report(state, figures, error);
}
// 0: frames unseen, as headless; 1: frames kept, as a window with the software renderer.
BENCHMARK(BM_LoopScreensInProcess)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
