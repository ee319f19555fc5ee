#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Who the platform works for. The executable installs it once, first thing, so that the
// platform's folders, environment variables and service names carry the application's name
// without the platform knowing it.
struct AppIdentity {
    // The per-user data folder's name, and the namespace of the native extensions' names.
    std::string name;
    // What a window shows as its title.
    std::string title;
    // Put before every environment variable the platform reads ("LOG" → prefix + "LOG").
    // Empty reads no variable at all: bare names would catch whatever else the shell holds.
    std::string environmentPrefix;

    static void install(AppIdentity identity);
    // Empty fields until an identity is installed.
    static const AppIdentity& current();

    // The full name of the variable with that suffix; empty when there is no prefix.
    static std::string variableName(std::string_view suffix);
    // Its value; none when unset or when there is no prefix.
    static std::optional<std::string> variable(std::string_view suffix);
    // The name a native extension of this application is found under: name + "." + suffix.
    static std::string extensionName(std::string_view suffix);
};

} // namespace platform
