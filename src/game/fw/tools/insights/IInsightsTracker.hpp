#pragma once

#include "platform/core/Value.hpp"

#include <cstdint>
#include <string>

namespace bramble {

// An analytics tracker: queues events and posts them in batches.
class IInsightsTracker {
public:
    virtual ~IInsightsTracker() = default;

    // -1 stands for Consts::APP_ID; an empty user id for the kind's own default.
    virtual void initialize(int applicationID = -1, const std::string& userID = "") = 0;
    // A time stamp of -1 or below is the current second.
    virtual void trackEvent(int eventID, platform::Value data = nullptr, std::int64_t timestamp = -1) = 0;
};

} // namespace bramble
