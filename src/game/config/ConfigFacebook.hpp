#pragma once

#include <string>

namespace bramble {

// The game's application at the social network, the same in every environment. Filled at the
// first read, and again after the environment changed.
//
// Settings (assets/SETTINGS.md): social.appId, the application id (15 digits); social.shareHost,
// the host of the link every story carries; social.objectId, the id of the game's object that
// ticket and sponsorship requests name (15 digits).
class ConfigFacebook {
public:
    ConfigFacebook() = delete;

    static std::string APPID();
    // The stories' link: protocol-relative, on the share host, path SHARE_PATH; "" without a host.
    static std::string SHARE_LINK();

    // The game's object on the social network, carried by the requests about tickets and sponsors.
    static std::string OBJECT_ID();

    static constexpr const char* SHARE_PATH = "/links/go/id/23";

    static void reset();
};

} // namespace bramble
