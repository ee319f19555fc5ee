#pragma once

#include "fw/tools/insights/insightsPayload.hpp"

#include <string>

namespace bramble {

// Payload of the new-player event: the traffic source it came from.
class InsightsCreateNewUserDatasBuilder {
public:
    InsightsCreateNewUserDatasBuilder() = delete;

    static platform::Value build(const std::string& utm) { return insightsPayload("source", utm); }
};

} // namespace bramble
