#pragma once

#include "fw/tools/insights/insightsPayload.hpp"

#include <string>

namespace bramble {

// Payload of the push-token event. Never logged.
class InsightsTokenDatasBuilder {
public:
    InsightsTokenDatasBuilder() = delete;

    static platform::Value build(const std::string& notificationToken) { return insightsPayload("token", notificationToken); }
};

} // namespace bramble
