#pragma once

#include "fw/tools/insights/insightsPayload.hpp"

#include <cstdint>
#include <string>

namespace bramble {

// Payload of a lost race: the player's score.
class InsightsGameplayDatasBuilder {
public:
    InsightsGameplayDatasBuilder() = delete;

    static platform::Value build(std::int32_t value) { return insightsPayload("value", value); }
};

} // namespace bramble
