#pragma once

#include <string>

namespace bramble {

// The game's application at the social network, the same in every environment. Filled at the
// first read, and again after the environment changed.
//
// Setting (assets/SETTINGS.md): social.appId, the application id (15 digits).
class ConfigFacebook {
public:
    ConfigFacebook() = delete;

    static std::string APPID();

    static void reset();
};

} // namespace bramble
