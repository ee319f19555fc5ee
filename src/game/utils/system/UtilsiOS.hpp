#pragma once

#include <string>

namespace bramble {

// The iOS version and the iPod model read from the runtime's operating-system text
// ("iPhone OS 7.0.4 iPhone5,2", "iPhone OS 6.1.3 iPod5,1").
class UtilsiOS {
public:
    UtilsiOS() = delete;

    // The word after the last "OS" that has one; "" when there is none.
    static std::string getOsVersion();
    // True when the device's version is older than the one given, or either is unknown.
    static bool isLowerOsVersion(const std::string& version = "7.0.0");
    static bool isIPod();
    // The iPod's model number ("iPod5,1" reads 5.1) older than the one given; false off an iPod.
    static bool isIPodLowerVersion(const std::string& version = "5.0");
};

} // namespace bramble
