#pragma once

#include <optional>
#include <string>

namespace platform::net {

// The parts of an http or https address that say where it goes.
struct UrlParts {
    std::string scheme; // "http" or "https"
    std::string host;   // lower case; an IPv6 address without its brackets
    std::string port;   // "" when the address names none
};

// Reads an absolute http or https address. Anything else fails: another scheme, no host, user
// information before the host, spaces, control characters or backslashes.
std::optional<UrlParts> parseUrl(const std::string& url);

} // namespace platform::net
