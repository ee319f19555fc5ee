#include "config/ConfigSettings.hpp"

#include "platform/core/Logger.hpp"
#include "platform/storage/Settings.hpp"

namespace bramble {

std::string ConfigSettings::read(std::string_view key)
{
    if (auto value = platform::storage::Settings::get(key))
        return *value;
    platform::logWarning("configuration: the setting \"" + std::string(key) + "\" is missing");
    return {};
}

} // namespace bramble
