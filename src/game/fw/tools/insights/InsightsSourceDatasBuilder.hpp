#pragma once

#include "fw/tools/insights/insightsPayload.hpp"

#include <string>

namespace bramble {

// Payload of the traffic-source event.
class InsightsSourceDatasBuilder {
public:
    InsightsSourceDatasBuilder() = delete;

    static platform::Value build(const std::string& utm) { return insightsPayload("source", utm); }
};

} // namespace bramble
