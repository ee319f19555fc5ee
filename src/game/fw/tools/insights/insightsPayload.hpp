#pragma once

#include "platform/core/Value.hpp"

#include <string>
#include <utility>

namespace bramble {

// A payload of one key: the tracker sends its value alone, the event id telling its meaning.
inline platform::Value insightsPayload(std::string key, platform::Value value)
{
    platform::Value payload = platform::Value::object();
    payload.set(std::move(key), std::move(value));
    return payload;
}

} // namespace bramble
