/*
 * Holds one graph request as three independent values, given at construction or replaced later
 * through the setters. It only carries them; sending is left to whoever reads them.
 */
#pragma once

#include "platform/core/Value.hpp"

#include <memory>
#include <optional>
#include <string>

namespace bramble {

// A graph request of the social network: path, parameters and method.
class VOFacebookRequest {
public:
    // Without arguments this is a "GET" with no path and null parameters. Being explicit, it keeps
    // a lone path from converting to a request unnoticed.
    explicit VOFacebookRequest(std::optional<std::string> graphPath = std::nullopt,
                               platform::Value parameters = nullptr, std::string httpMethod = "GET");

    std::shared_ptr<VOFacebookRequest> clone() const { return std::make_shared<VOFacebookRequest>(*this); }

    const std::optional<std::string>& graphPath() const { return _graphPath; }
    void setGraphPath(std::optional<std::string> path) { _graphPath = std::move(path); }
    // Null when none.
    const platform::Value& parameters() const { return _parameters; }
    void setParameters(platform::Value parameters) { _parameters = std::move(parameters); }
    // "GET" or "POST".
    const std::string& httpMethod() const { return _httpMethod; }
    void setHttpMethod(std::string method) { _httpMethod = std::move(method); }

private:
    // Unset and empty are different states: nullopt means that no path was given.
    std::optional<std::string> _graphPath;
    platform::Value _parameters;
    std::string _httpMethod;
};

} // namespace bramble
