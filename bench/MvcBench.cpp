/*
 * Times 100,000 events sent through a Context, first to a command mapped to the event's type, then
 * to listeners that mediators register. Both kinds of receiver add the event's value to one
 * running sum, which is passed to DoNotOptimize so that the additions count as used. The mediator
 * benchmark sets up the stage, root, context and view mapping before it adds the views.
 */
#include "platform/core/Event.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/mvc/Command.hpp"
#include "platform/mvc/Context.hpp"
#include "platform/mvc/Mediator.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int EVENTS = 100'000;

class BenchEvent : public platform::Event {
public:
    BenchEvent(std::string type, int value) : platform::Event(std::move(type)), value(value) {}
    std::shared_ptr<platform::Event> clone() const override { return std::make_shared<BenchEvent>(*this); }
    int value;
};

long gSum = 0;

class SumCommand : public platform::mvc::Command {
public:
    void execute() override { gSum += event<BenchEvent>()->value; }
};

class BenchView : public platform::display::Sprite {};

class SumMediator : public platform::mvc::Mediator {
public:
    void onRegister() override
    {
        // The type string must equal the one the benchmark dispatches, or the sum would stay
        // unchanged with nothing reporting it.
        eventMap().mapListener<BenchEvent>(eventDispatcher(), "UIEvent.SHOW",
                                           [](BenchEvent& e) { gSum += e.value; });
    }
};

// 100,000 bus events, each running a new command of its mapped row.
void BM_MvcEventsRunningACommand(benchmark::State& state)
{
    auto context = platform::mvc::Context::create<platform::mvc::Context>();
    context->commandMap().mapEvent<SumCommand, BenchEvent>("EventApplication.CMD_SAVE");
    for (auto _ : state) {
        for (int i = 0; i < EVENTS; ++i) {
            // The values cycle from 0 to 7, 28 for each eight events, so one iteration adds 12,500
            // times 28, or 350,000.
            BenchEvent event("EventApplication.CMD_SAVE", i & 7);
            context->dispatch(event);
        }
    }
    benchmark::DoNotOptimize(gSum);
    state.SetItemsProcessed(state.iterations() * EVENTS);
}
BENCHMARK(BM_MvcEventsRunningACommand)->Unit(benchmark::kMillisecond);

// 100,000 bus events with no command, heard by the listeners of N live mediators.
void BM_MvcEventsReachingMediatorListeners(benchmark::State& state)
{
    platform::display::Stage::setCurrent(nullptr);
    auto stage = platform::display::Stage::create(800, 600);
    platform::display::Stage::setCurrent(stage.get());
    auto root = stage->addChild(std::make_shared<platform::display::Sprite>());
    auto context = platform::mvc::Context::create<platform::mvc::Context>(root);
    context->mediatorMap().mapView<BenchView, SumMediator>();
    for (int i = 0; i < state.range(0); ++i)
        root->addChild(std::make_shared<BenchView>());
    for (auto _ : state) {
        for (int i = 0; i < EVENTS; ++i) {
            BenchEvent event("UIEvent.SHOW", i & 7);
            context->dispatch(event);
        }
    }
    benchmark::DoNotOptimize(gSum);
    // Items are events, not deliveries: with ten mediators one item covers ten listener calls.
    state.SetItemsProcessed(state.iterations() * EVENTS);
    context.reset();
    // The current stage was set from a raw pointer, so it is cleared before the local owner goes
    // out of scope.
    platform::display::Stage::setCurrent(nullptr);
}
BENCHMARK(BM_MvcEventsReachingMediatorListeners)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
