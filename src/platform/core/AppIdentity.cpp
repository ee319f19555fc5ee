/*
 * Keeps one identity for the whole process and derives environment variable and extension names
 * from it. The names are built at call time, so one asked for before install() comes from empty
 * fields.
 */
#include "platform/core/AppIdentity.hpp"

#include <cstdlib>

namespace platform {

namespace {

AppIdentity& slot()
{
    static AppIdentity identity;
    return identity;
}

} // namespace

void AppIdentity::install(AppIdentity identity)
{
    slot() = std::move(identity);
}

const AppIdentity& AppIdentity::current()
{
    return slot();
}

std::string AppIdentity::variableName(std::string_view suffix)
{
    const std::string& prefix = slot().environmentPrefix;
    if (prefix.empty())
        return {};
    return prefix + std::string(suffix);
}

std::optional<std::string> AppIdentity::variable(std::string_view suffix)
{
    const std::string name = variableName(suffix);
    if (name.empty())
        return std::nullopt;
    const char* value = std::getenv(name.c_str());
    if (!value)
        return std::nullopt;
    // A variable that is set but empty gives an empty string, which differs from none.
    return std::string(value);
}

std::string AppIdentity::extensionName(std::string_view suffix)
{
    const std::string& name = slot().name;
    // Without a name the suffix stands alone, with no leading dot.
    if (name.empty())
        return std::string(suffix);
    return name + "." + std::string(suffix);
}

} // namespace platform
