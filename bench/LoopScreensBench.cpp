// The screens a player goes round between races, as the whole game shows them in this process
// (GameInChild.hpp): home while the carousel turns to the next animal, and the world map while a
// tier's panel slides in. Each is timed a frame at a time without drawing, and by its drawing
// alone in a window.
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventUI.hpp"
#include "views/components/ViewHome.hpp"
#include "views/components/ViewMaps.hpp"
#include "views/components/ViewSheep.hpp"
#include "views/components/maps/UIInfosRankRacePanel.hpp"
#include "views/components/uis/animals/UISheeps.hpp"
#include "views/mediators/StageMediator.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchPhase.hpp"
#include "platform/display/TouchProcessor.hpp"

#include "GameInChild.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace {

using bramble::EventAnimal;
using bramble::EventUI;
using gamebench::Figures;
using gamebench::InProcessGame;
using gamebench::inChild;
using gamebench::kStartViews;
using gamebench::report;
using gamebench::require;

constexpr std::uint64_t kSeed = 1;
// A carousel's turn and a tier's choice (the old panel out, a pause, the new one in) each take a
// second: the request comes again each second, so that every timed frame is one of them.
constexpr int kRequestFrames = 60;

const std::string kSwitched = EventAnimal::SELECTED;

template <class View> std::shared_ptr<View> screenOf()
{
    auto stack = bramble::StageMediator::getInstance();
    return stack ? std::dynamic_pointer_cast<View>(stack->findView(View::viewClass(), false)) : nullptr;
}

// Home, with the current animal in the middle of the carousel and its panels in.
void toHome(InProcessGame& game, bool window)
{
    gamebench::startGame(game, window);
    require(game.runUntil([] { return screenOf<bramble::ViewHome>() != nullptr; }), "home never showed");
    game.frames(45);
    auto sheep = screenOf<bramble::ViewSheep>();
    require(sheep && sheep->sheeps() && sheep->sheeps()->current(), "no animal in the middle of the carousel");
}

// Home's frames while the carousel turns, the next animal asked for on the bus each second; the
// command's touch lock does not stop a request from the bus.
Figures homeFrames(bool window, benchmark::IterationCount count)
{
    InProcessGame game(gamebench::gameOptions(window, kSeed), {kStartViews, kSwitched});
    toHome(game, window);
    bramble::UISheeps& carousel = *screenOf<bramble::ViewSheep>()->sheeps();
    require(carousel.figures().size() >= 2, "one animal alone: the carousel has nothing to turn to");
    int frame = 0;
    int requests = 0;
    double least = std::numeric_limits<double>::max();
    double most = std::numeric_limits<double>::lowest();
    Figures figures = gamebench::timedFrames(game, window, count, [&] {
        if (frame++ % kRequestFrames == 0) {
            EventAnimal next(EventAnimal::CMD_NEXT, nullptr);
            game.dispatch(next);
            ++requests;
        }
        least = std::min(least, carousel.rotationDegrees());
        most = std::max(most, carousel.rotationDegrees());
        return true;
    });
    require(game.count(kSwitched) >= static_cast<std::size_t>(requests), "a request left the animal as it was");
    require(most - least > 1, "the carousel never turned");
    figures.counters["animals"] = static_cast<double>(carousel.figures().size());
    return figures;
}

void BM_HomeFrameUpdate(benchmark::State& state)
{
    std::string error;
    const auto count = state.max_iterations;
    report(state, inChild([count] { return homeFrames(false, count); }, error), error);
}
BENCHMARK(BM_HomeFrameUpdate)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The same frames drawn by the software renderer at the harness's 960 x 640: the drawing alone.
void BM_HomeFrameRender(benchmark::State& state)
{
    std::string error;
    const auto count = state.max_iterations;
    report(state, inChild([count] { return homeFrames(true, count); }, error), error);
}
BENCHMARK(BM_HomeFrameRender)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

// The centre of the map's button for that focus id, on the stage.
platform::display::Point buttonCentre(InProcessGame& game, bramble::ViewMaps& maps, const std::string& id)
{
    auto* button = dynamic_cast<bramble::BasicUI*>(maps.getFocusButton(id).get());
    require(button && button->content(), "no button \"" + id + "\" on the map");
    const auto bounds = button->content()->getBounds(game.stage());
    require(!bounds.isEmpty(), "the button \"" + id + "\" has no size");
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

// The map's frames, the bronze tier pressed each second as a player does: its panel slides out
// and in again.
Figures mapFrames(bool window, benchmark::IterationCount count)
{
    InProcessGame game(gamebench::gameOptions(window, kSeed), {kStartViews});
    toHome(game, window);
    // As the footer's race button asks for it.
    EventUI build(EventUI::CMD_BUILD_MAPS, nullptr, bramble::ViewClass("ViewMaps"), nullptr, "screen", "RightToLeft");
    game.dispatch(build);
    require(game.runUntil([] { return screenOf<bramble::ViewMaps>() != nullptr; }), "the map never showed");
    game.frames(30);
    auto maps = screenOf<bramble::ViewMaps>();
    require(maps->rankPanel() && maps->rankPanel()->content(), "the map has no ranked panel");
    const platform::display::Point bronze = buttonCentre(game, *maps, "race_bronze");
    auto& touches = game.stage()->touchProcessor();
    const auto& panel = *maps->rankPanel()->content();
    int frame = 0;
    double least = std::numeric_limits<double>::max();
    double most = std::numeric_limits<double>::lowest();
    Figures figures = gamebench::timedFrames(game, window, count, [&] {
        const int at = frame++ % kRequestFrames;
        if (at == 0)
            touches.enqueue(InProcessGame::kTouchId, platform::display::TouchPhase::Began, bronze.x, bronze.y);
        else if (at == 1)
            touches.enqueue(InProcessGame::kTouchId, platform::display::TouchPhase::Ended, bronze.x, bronze.y);
        least = std::min(least, panel.x());
        most = std::max(most, panel.x());
        return true;
    });
    require(most - least > 1, "the ranked panel never slid");
    return figures;
}

void BM_MapFrameUpdate(benchmark::State& state)
{
    std::string error;
    const auto count = state.max_iterations;
    report(state, inChild([count] { return mapFrames(false, count); }, error), error);
}
BENCHMARK(BM_MapFrameUpdate)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The same frames drawn by the software renderer at the harness's 960 x 640: the drawing alone.
void BM_MapFrameRender(benchmark::State& state)
{
    std::string error;
    const auto count = state.max_iterations;
    report(state, inChild([count] { return mapFrames(true, count); }, error), error);
}
BENCHMARK(BM_MapFrameRender)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
