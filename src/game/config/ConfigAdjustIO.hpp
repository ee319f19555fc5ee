#pragma once

#include <string>

namespace bramble {

// The attribution service, the same in every environment. Filled at the first read, and again
// after the environment changed.
//
// Setting (assets/SETTINGS.md): attribution.token, the application token (12 lower-case letters
// and digits).
class ConfigAdjustIO {
public:
    ConfigAdjustIO() = delete;

    static std::string TOKEN();
    // The service runs in its production mode everywhere.
    static bool SANDBOX();

    static void reset();
};

} // namespace bramble
