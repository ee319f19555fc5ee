#pragma once

#include "fw/tools/insights/IInsightsTracker.hpp"

#include <memory>
#include <string>

namespace bramble {

// Holds the one tracker of the run.
class InsightsTracker {
public:
    InsightsTracker() = delete;

    // A new tracker of that kind, replacing any earlier one, then initialised.
    template <class Tracker> static void initialize(int applicationID = -1, const std::string& userID = "")
    {
        install(std::make_shared<Tracker>());
        _trackers->initialize(applicationID, userID);
    }

    // Nothing happens while no tracker exists.
    static void trackEvent(int eventID, platform::Value data = nullptr, std::int64_t timestamp = -1);

    // Puts a tracker in place as it is, without initialising it (tests record with one).
    static void install(std::shared_ptr<IInsightsTracker> tracker) { _trackers = std::move(tracker); }
    static IInsightsTracker* tracker() { return _trackers.get(); }
    static void reset() { _trackers.reset(); }

private:
    static inline std::shared_ptr<IInsightsTracker> _trackers;
};

} // namespace bramble
