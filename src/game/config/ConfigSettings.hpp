#pragma once

#include <string>
#include <string_view>

namespace bramble {

// Reads the outside-service values of the configuration classes from the settings
// (platform::storage::Settings; keys in assets/SETTINGS.md). A missing key reads as "" with a warning
// that names the key, never a value.
class ConfigSettings {
public:
    ConfigSettings() = delete;

    static std::string read(std::string_view key);
    // The setting as seconds: above 0 and at most a day, otherwise the fallback.
    static double readSeconds(std::string_view key, double fallback);
};

} // namespace bramble
