/*
 * Wraps the settings store so that a missing key costs a warning, not a failure.
 */
#include "config/ConfigSettings.hpp"

#include "platform/core/Logger.hpp"
#include "platform/storage/Settings.hpp"

#include <cstdlib>
#include <string>

namespace bramble {

std::string ConfigSettings::read(std::string_view key)
{
    if (auto value = platform::storage::Settings::get(key))
        return *value;
    platform::logWarning("configuration: the setting \"" + std::string(key) + "\" is missing");
    return {};
}

double ConfigSettings::readSeconds(std::string_view key, double fallback)
{
    const std::string text = read(key);
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    // The whole text must parse, so "3s" falls back. Writing !(seconds > 0) also catches NaN,
    // which seconds <= 0 would let through.
    if (text.empty() || end != text.c_str() + text.size() || !(seconds > 0) || seconds > 86400)
        return fallback;
    return seconds;
}

} // namespace bramble
