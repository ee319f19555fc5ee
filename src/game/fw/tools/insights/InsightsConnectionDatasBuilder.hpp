#pragma once

#include "platform/core/Value.hpp"

#include <string>
#include <utility>

namespace bramble {

// Payload of the connection event. The device fields stay empty here: the tracker fills them.
class InsightsConnectionDatasBuilder {
public:
    InsightsConnectionDatasBuilder(std::string version, std::string source)
        : _version(std::move(version)), _source(std::move(source))
    {
    }

    platform::Value build() const
    {
        platform::Value payload = platform::Value::object();
        payload.set("source", _source);
        for (const char* field : {"os", "firmware", "model", "screen_size", "connection_type", "browser"})
            payload.set(field, "");
        payload.set("version", _version);
        return payload;
    }

private:
    std::string _version;
    std::string _source;
};

} // namespace bramble
