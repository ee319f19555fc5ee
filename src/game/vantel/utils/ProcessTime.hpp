#pragma once

#include "fw/tools/collections/HashMap.hpp"

#include <cstdint>
#include <string>

namespace bramble {

// Named stopwatches on the installed clock. Start-up steps, the save and the transactions model
// time themselves with it; each stop writes one line to the in-app console and to Log::i.
class ProcessTime {
public:
    ProcessTime() = delete;

    // When false, stop writes nothing.
    static inline bool DEBUG = true;

    // Starts (or restarts) the named step; answers the clock value stored as its start.
    static std::int64_t start(const std::string& name, std::int64_t timeLimit = -1);
    // Milliseconds since the step's last start; the record stays, so a second stop measures
    // from the same start. A step never started answers 0 and writes only a warning.
    static std::int64_t stop(const std::string& name);

    // Drops every record and sets DEBUG back (tests).
    static void reset();

private:
    struct Step {
        std::int64_t timeStart = 0;
        std::int64_t timeLimit = -1;
    };

    static std::int64_t now();

    static inline HashMap<std::string, Step> _steps;
};

} // namespace bramble
