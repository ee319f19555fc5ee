/*
 * Times two paths of the platform core: a runtime frame with nothing to do, and the dispatch of
 * one event to ten listeners.
 */
#include "platform/core/Clock.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Runtime.hpp"

#include <benchmark/benchmark.h>

namespace {

// One frame of the loop with nothing attached, on a manual clock so that nothing sleeps.
void BM_RuntimeEmptyFrame(benchmark::State& state)
{
    platform::ManualClock clock;
    platform::installClock(&clock);
    {
        // The inner block ends the runtime while its clock is still installed and alive; only then
        // is the clock taken out.
        platform::Runtime runtime;
        for (auto _ : state)
            runtime.advance(1.0 / 30);
    }
    platform::installClock(nullptr);
}
BENCHMARK(BM_RuntimeEmptyFrame);

void BM_DispatchEventToTenListeners(benchmark::State& state)
{
    platform::EventDispatcher dispatcher;
    int heard = 0;
    for (int i = 0; i < 10; ++i)
        dispatcher.addEventListener("change", [&heard](platform::Event&) { ++heard; });
    for (auto _ : state) {
        platform::Event event("change");
        benchmark::DoNotOptimize(dispatcher.dispatchEvent(event));
    }
    // Using the count keeps the listeners' work observable to the optimiser.
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_DispatchEventToTenListeners);

} // namespace
