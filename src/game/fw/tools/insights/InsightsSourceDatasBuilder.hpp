#pragma once

#include "platform/core/Value.hpp"

#include <string>
#include <utility>

namespace bramble {

// Payload of the traffic-source event, and of the install and new-player events, which carry the
// source alone too.
class InsightsSourceDatasBuilder {
public:
    explicit InsightsSourceDatasBuilder(std::string source) : _source(std::move(source)) {}

    platform::Value build() const
    {
        platform::Value payload = platform::Value::object();
        payload.set("source", _source);
        return payload;
    }

private:
    std::string _source;
};

} // namespace bramble
