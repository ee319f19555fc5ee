#pragma once

#include "tracking/TrackerManager.hpp"
#include "platform/core/Value.hpp"

#include <cstdint>
#include <vector>

namespace testing_support {

// The analytics events handed to the facade.
class RecordingTracker : public bramble::ITrackerSink {
public:
    struct Tracked {
        int eid;
        platform::Value payload;
    };
    void track(int eid, const platform::Value& payload, std::int64_t) override
    {
        events.push_back({eid, payload});
    }
    std::vector<int> ids() const
    {
        std::vector<int> found;
        for (const auto& event : events)
            found.push_back(event.eid);
        return found;
    }
    std::vector<Tracked> events;
};

} // namespace testing_support
