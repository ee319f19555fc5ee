// The race screen as a player gets it: the whole game in this process on a manual clock, as the
// end-to-end tests run it, a race launched on the game's bus and replayed frame by frame. Timed:
// one frame of the second round without drawing and its drawing alone in a window, the whole
// replay without a window, and the memory held while the race runs in a window.
//
// Each benchmark's child builds one game (GameInChild.hpp) and launches the race again whenever
// the part being timed is over.
#include "controllers/events/EventRace.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelUser.hpp"
#include "views/components/ViewRace.hpp"
#include "views/components/race/UIRace.hpp"
#include "views/mediators/StageMediator.hpp"
#include "platform/core/Clock.hpp"

#include "GameInChild.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using bramble::EventRace;
using gamebench::Figures;
using gamebench::InProcessGame;
using gamebench::inChild;
using gamebench::kStartViews;
using gamebench::megabytes;
using gamebench::report;
using gamebench::require;
using gamebench::seconds;
using gamebench::statusKb;

// A race of the first world with a skip button, on a fixed seed: the same replay every run.
constexpr int kRaceId = 3;
constexpr std::uint64_t kSeed = 1;
// More than a whole replay, which is about a thousand frames.
constexpr int kMaxReplayFrames = 3000;

const std::string kFinish = EventRace::CMD_FINISH;

std::shared_ptr<bramble::ViewRace> raceScreen()
{
    auto stack = bramble::StageMediator::getInstance();
    return stack ? std::dynamic_pointer_cast<bramble::ViewRace>(
                       stack->findView(bramble::ViewRace::viewClass(), false))
                 : nullptr;
}

// The second round under way: the scenery scrolls and the figures run.
bool inRoundTwo(const bramble::UIRace& replay) { return replay.isStarted() && replay.currentRound() == 1; }

// The game at the point where a player picks a race, launching it as often as asked.
class RaceGame {
public:
    explicit RaceGame(bool window) : _game(gamebench::gameOptions(window, kSeed), {kStartViews, kFinish})
    {
        gamebench::startGame(_game, window);
    }

    InProcessGame& game() { return _game; }

    // Launched on the bus and on until its screen is up.
    bramble::UIRace& launch()
    {
        auto context = _game.context();
        // Each launch spends a ticket: a long run would otherwise end on the tickets popup.
        auto users = context->injector().getInstance<bramble::ModelUser>();
        require(users && users->user(), "no user");
        users->user()->setTicketsCount(users->user()->maxTickets());
        auto races = context->injector().getInstance<bramble::ModelRaces>();
        auto race = races ? races->getRaceById(kRaceId, true) : nullptr;
        require(race != nullptr, "no race " + std::to_string(kRaceId));
        _finishesBefore = _game.count(kFinish);
        EventRace request(EventRace::CMD_LAUNCH, nullptr, race);
        _game.dispatch(request);
        require(_game.runUntil([] { return raceScreen() && raceScreen()->replay(); }), "the race screen never came");
        return *raceScreen()->replay();
    }

    bool settled() const { return _game.count(kFinish) > _finishesBefore; }

    // To the settlement, and the screen taken away as the result screen's show takes it.
    void finish()
    {
        require(_game.runUntil([&] { return settled(); }, InProcessGame::kFrameSeconds, kMaxReplayFrames),
                "the race was never settled");
        bramble::EventUI resultShown(bramble::EventUI::SHOW, nullptr, bramble::ViewClass("ViewRaceResult"), nullptr,
                                     "screen", "none");
        _game.dispatch(resultShown);
        require(_game.runUntil([] { return raceScreen() == nullptr; }), "the race screen stayed after the result");
    }

private:
    InProcessGame _game;
    std::size_t _finishesBefore = 0;
};

// Each frame of the second round timed alone, as many as asked, launching the race again after
// its second round. Without a window a time is the whole step; with one it is the drawing alone
// (the window's render hook, timed), the rest of the step being the "update_ms" counter.
Figures roundTwoFrames(bool window, benchmark::IterationCount count)
{
    // Before the game, whose render hook reads it.
    double drawing = 0;
    RaceGame race(window);
    InProcessGame& game = race.game();
    if (window)
        gamebench::timeDrawing(game, drawing);
    Figures figures;
    std::vector<double> updates;
    double worst = 0;
    while (static_cast<benchmark::IterationCount>(figures.times.size()) < count) {
        bramble::UIRace& replay = race.launch();
        require(game.runUntil([&] { return inRoundTwo(replay); }, InProcessGame::kFrameSeconds, kMaxReplayFrames),
                "the second round never came");
        while (inRoundTwo(replay) && static_cast<benchmark::IterationCount>(figures.times.size()) < count) {
            drawing = 0;
            const double start = seconds();
            game.frame();
            const double step = seconds() - start;
            const double timed = window ? drawing : step;
            figures.times.push_back(timed);
            worst = std::max(worst, timed);
            if (window)
                updates.push_back(step - drawing);
        }
        if (static_cast<benchmark::IterationCount>(figures.times.size()) < count)
            race.finish();
    }
    figures.counters["worst_ms"] = worst * 1000;
    if (!updates.empty()) {
        double sum = 0;
        for (double u : updates)
            sum += u;
        figures.counters["update_ms"] = sum / static_cast<double>(updates.size()) * 1000;
    }
    return figures;
}

// One frame of the second round without a window: the runtime's step, nothing drawn.
void BM_RaceFrameUpdate(benchmark::State& state)
{
    std::string error;
    const auto count = state.max_iterations;
    report(state, inChild([count] { return roundTwoFrames(false, count); }, error), error);
}
// About 270 timed frames a launch.
BENCHMARK(BM_RaceFrameUpdate)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The same frames drawn by the software renderer at the harness's 960 x 640: the drawing alone.
void BM_RaceFrameRender(benchmark::State& state)
{
    std::string error;
    const auto count = state.max_iterations;
    report(state, inChild([count] { return roundTwoFrames(true, count); }, error), error);
}
// Within one launch's second round: the rest of the replay is not drawn for nothing.
BENCHMARK(BM_RaceFrameRender)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

// From the launch to the settlement without a window, against the game time it covers.
void BM_RaceWholeReplay(benchmark::State& state)
{
    std::string error;
    const auto count = state.max_iterations;
    const Figures figures = inChild(
        [count] {
            RaceGame race(false);
            Figures out;
            double wall = 0;
            double game = 0;
            for (benchmark::IterationCount i = 0; i < count; ++i) {
                const double startMs = platform::clock().sinceStartMs();
                const double start = seconds();
                race.launch();
                require(race.game().runUntil([&] { return race.settled(); }, InProcessGame::kFrameSeconds,
                                             kMaxReplayFrames),
                        "the race was never settled");
                out.times.push_back(seconds() - start);
                wall += out.times.back();
                game += (platform::clock().sinceStartMs() - startMs) / 1000;
                race.finish();
            }
            out.counters["game_s"] = game / static_cast<double>(count);
            out.counters["faster_than_real_time"] = wall > 0 ? game / wall : 0;
            return out;
        },
        error);
    report(state, figures, error);
}
BENCHMARK(BM_RaceWholeReplay)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The memory held while a race runs in a window: before the launch, at the second round, the
// most during the replay, and the process's peak (its loading included) at the settlement. The
// time is the windowed replay's, from the launch to the settlement.
void BM_RaceResidentMemory(benchmark::State& state)
{
    std::string error;
    const auto count = state.max_iterations;
    const Figures figures = inChild(
        [count] {
            RaceGame race(true);
            Figures out;
            long before = 0;
            long mid = 0;
            long most = 0;
            for (benchmark::IterationCount i = 0; i < count; ++i) {
                if (i > 0)
                    race.finish();
                before = statusKb("VmRSS");
                const double start = seconds();
                bramble::UIRace& replay = race.launch();
                mid = 0;
                for (int frame = 0; !race.settled(); ++frame) {
                    require(frame < kMaxReplayFrames, "the race was never settled");
                    race.game().frame();
                    const long rss = statusKb("VmRSS");
                    most = std::max(most, rss);
                    if (!mid && inRoundTwo(replay))
                        mid = rss;
                }
                out.times.push_back(seconds() - start);
            }
            out.counters["rss_before_MB"] = megabytes(before);
            out.counters["rss_round2_MB"] = megabytes(mid);
            out.counters["rss_max_MB"] = megabytes(most);
            out.counters["hwm_MB"] = megabytes(statusKb("VmHWM"));
            return out;
        },
        error);
    report(state, figures, error);
}
BENCHMARK(BM_RaceResidentMemory)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
