#pragma once

#include <string>

namespace platform::device {

// One network interface as the runtime reports it.
struct NetworkInterface {
    std::string name;
    // Up and running.
    bool active = false;
    // "" when the interface has none (the loopback, a tunnel).
    std::string hardwareAddress;

    bool operator==(const NetworkInterface&) const = default;
};

} // namespace platform::device
