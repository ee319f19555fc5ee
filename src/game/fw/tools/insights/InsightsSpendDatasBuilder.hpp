#pragma once

#include "fw/tools/insights/insightsPayload.hpp"

#include <string>

namespace bramble {

// Payload of the currency spent, and of the animal and item purchases.
class InsightsSpendDatasBuilder {
public:
    InsightsSpendDatasBuilder() = delete;

    static platform::Value build(double amount) { return insightsPayload("amount", amount); }
};

} // namespace bramble
