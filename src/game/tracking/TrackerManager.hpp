#pragma once

#include "fw/tools/utils/SingleInstance.hpp"
#include "platform/core/Value.hpp"

#include <cstdint>
#include <memory>

namespace bramble {

// Where tracked events go. The analytics trackers (with their queue, batching and offline
// store) take this place once they exist; until then events are dropped.
class ITrackerSink {
public:
    virtual ~ITrackerSink() = default;
    virtual void track(int eid, const platform::Value& payload, std::int64_t timestamp) = 0;
};

// The analytics facade: one for the run, made at the first getInstance().
class TrackerManager : public SingleInstance<TrackerManager> {
public:
    // Set by the entry object before the first use.
    static inline bool debug = false;

    // Forgets the facade, so the next getInstance() makes a new one (tests).
    static void reset() { dropInstance(); }

    explicit TrackerManager(Token token);

    // Hands one event to the sink; ids of 0 or less are refused (false). Payloads are never
    // logged: some carry tokens.
    bool trackInsightsEID(int eid, const platform::Value& payload = nullptr, std::int64_t timestamp = -1);

    // Null drops events again.
    void setSink(std::shared_ptr<ITrackerSink> sink) { _sink = std::move(sink); }

private:
    std::shared_ptr<ITrackerSink> _sink;
};

} // namespace bramble
