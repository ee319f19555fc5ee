#pragma once

#include "fw/tools/insights/insightsPayload.hpp"

#include <string>

namespace bramble {

// Payload of the install event: the install referrer.
class InsightsInstallDatasBuilder {
public:
    InsightsInstallDatasBuilder() = delete;

    static platform::Value build(const std::string& utm) { return insightsPayload("source", utm); }
};

} // namespace bramble
