#pragma once

#include "platform/core/Value.hpp"

#include <string>
#include <utility>

namespace bramble {

// Payload of the install event: the install referrer.
class InsightsInstallDatasBuilder {
public:
    explicit InsightsInstallDatasBuilder(std::string source) : _source(std::move(source)) {}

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
