#pragma once

#include "fw/tools/insights/insightsPayload.hpp"

#include <string>

namespace bramble {

// Payload of the cloud-account and social-network connections: the account's id.
class InsightsSocialConnectionDatasBuilder {
public:
    InsightsSocialConnectionDatasBuilder() = delete;

    static platform::Value build(const std::string& userNetworkID) { return insightsPayload("nid", userNetworkID); }
};

} // namespace bramble
