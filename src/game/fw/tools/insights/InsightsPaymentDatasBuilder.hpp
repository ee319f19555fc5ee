#pragma once

#include "platform/core/Value.hpp"

#include <string>

namespace bramble {

// Payload of a bought currency pack, under the pack's own event id.
class InsightsPaymentDatasBuilder {
public:
    InsightsPaymentDatasBuilder() = delete;

    static platform::Value build(double amount, double amountEuro, const std::string& currency)
    {
        return platform::Value::object({{"amount", amount}, {"amount_euro", amountEuro}, {"currency", currency}});
    }
};

} // namespace bramble
