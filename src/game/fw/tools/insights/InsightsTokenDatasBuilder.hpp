#pragma once

#include "platform/core/Value.hpp"

#include <string>
#include <utility>

namespace bramble {

// Payload of the push-token event. Never logged.
class InsightsTokenDatasBuilder {
public:
    explicit InsightsTokenDatasBuilder(std::string token) : _token(std::move(token)) {}

    platform::Value build() const
    {
        platform::Value payload = platform::Value::object();
        payload.set("token", _token);
        return payload;
    }

private:
    std::string _token;
};

} // namespace bramble
