/*
 * Measures named steps as differences of whole milliseconds on one clock. start stores the clock
 * and a limit under the name, and stop reads that record without removing it, then reports the
 * time if the limit is reached.
 */
#include "vantel/utils/ProcessTime.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "utils/logger/log.hpp"
#include "platform/core/Clock.hpp"

#include <cmath>

namespace bramble {

std::int64_t ProcessTime::now()
{
    // Whole milliseconds since the application started.
    return static_cast<std::int64_t>(std::floor(platform::clock().sinceStartMs()));
}

std::int64_t ProcessTime::start(const std::string& name, std::int64_t timeLimit)
{
    const std::int64_t clock = now();
    _steps.put(name, Step{clock, timeLimit});
    return clock;
}

std::int64_t ProcessTime::stop(const std::string& name)
{
    const std::optional<Step> step = _steps.get(name);
    if (!step) {
        Log::w("ProcessTime : stop of a step that was never started -> " + name);
        return 0;
    }
    const std::int64_t elapsed = now() - step->timeStart;
    // The default limit of -1 lets any non-negative time through. With a limit of 50, a step of 49
    // ms is silent and one of 50 ms is written.
    if (DEBUG && elapsed >= step->timeLimit) {
        const std::string line =
            "ProcessTime : " + name + " -> time = " + std::to_string(elapsed) + " [ProcessTime]";
        log(line);
        // The caller slot takes objects only; the line already names ProcessTime.
        Log::i(line);
    }
    return elapsed;
}

void ProcessTime::reset()
{
    _steps.clear();
    DEBUG = true;
}

} // namespace bramble
