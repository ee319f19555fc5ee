#pragma once

#include "fw/tools/insights/insightsPayload.hpp"

#include <string>

namespace bramble {

// Payload of the currency won in a race.
class InsightsEarnDatasBuilder {
public:
    InsightsEarnDatasBuilder() = delete;

    static platform::Value build(double amount) { return insightsPayload("amount", amount); }
};

} // namespace bramble
