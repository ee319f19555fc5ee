#pragma once

#include "platform/core/Value.hpp"

#include <string>
#include <utility>

namespace bramble {

// Payload of the connection events of the cloud account and of the social network: the account's
// id alone.
class InsightsSocialConnectionDatasBuilder {
public:
    explicit InsightsSocialConnectionDatasBuilder(std::string userNetworkID)
        : _userNetworkID(std::move(userNetworkID))
    {
    }

    platform::Value build() const
    {
        platform::Value payload = platform::Value::object();
        payload.set("nid", _userNetworkID);
        return payload;
    }

private:
    std::string _userNetworkID;
};

} // namespace bramble
