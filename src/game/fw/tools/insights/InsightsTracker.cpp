#include "fw/tools/insights/InsightsTracker.hpp"

#include <utility>

namespace bramble {

void InsightsTracker::trackEvent(int eventID, platform::Value data, std::int64_t timestamp)
{
    // The tracker may be replaced from inside its own call: keep it alive through it.
    std::shared_ptr<IInsightsTracker> tracker = _trackers;
    if (tracker)
        tracker->trackEvent(eventID, std::move(data), timestamp);
}

} // namespace bramble
