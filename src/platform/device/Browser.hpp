#pragma once

#include <functional>
#include <string>

namespace platform::device {

// Opens a web address in a new browser window. The address is handed to the system's opener
// as one argument, never through a shell, and only http and https addresses are let through.
// On Linux the opener is xdg-open; where it is missing the address is logged instead.
class Browser {
public:
    using Opener = std::function<bool(const std::string& address)>;

    // Whether the address went to the opener; a refused address is logged.
    static bool open(const std::string& address);
    static bool isWebAddress(const std::string& address);

    // Tests: stands in for the system's opener (null puts it back).
    static void setOpener(Opener opener);
};

} // namespace platform::device
