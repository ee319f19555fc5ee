#pragma once

#include "platform/core/Result.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform::device {

// Watches whether one web address can be reached and reports it once: available or not.
class ReachabilityMonitor {
public:
    using OnStatus = std::function<void(bool available)>;

    virtual ~ReachabilityMonitor() = default;

    // The report comes later, on the loop, never from inside start(). The callback may destroy
    // the monitor. A failure means no report will come.
    virtual Status start(OnStatus onStatus) = 0;
    // No report after this; stopping twice, or before start, does nothing.
    virtual void stop() = 0;
};

// Makes the monitor for an address; null when none can be made.
using ReachabilityFactory = std::function<std::unique_ptr<ReachabilityMonitor>(const std::string& url)>;

} // namespace platform::device
