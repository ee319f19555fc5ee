#pragma once

#include "fw/tools/insights/IInsightsTracker.hpp"
#include "fw/tools/insights/InsightsTracker.hpp"
#include "tracking/TrackerManager.hpp"
#include "platform/core/Value.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// The analytics events handed to the facade, in place of the run's tracker.
class RecordingTracker : public bramble::IInsightsTracker {
public:
    struct Tracked {
        int eid;
        platform::Value payload;
    };

    // Makes the facade (which makes the real tracker) and puts this recorder in that tracker's place.
    static void install(const std::shared_ptr<bramble::IInsightsTracker>& tracker)
    {
        bramble::TrackerManager::getInstance();
        bramble::InsightsTracker::install(tracker);
    }

    void initialize(int, const std::string&) override {}
    void trackEvent(int eid, platform::Value payload, std::int64_t) override
    {
        events.push_back({eid, std::move(payload)});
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
