#pragma once

#include "platform/core/Result.hpp"
#include "platform/device/NetworkInterface.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace platform::device {

// What the runtime tells about the device it runs on. The desktop fills it from this machine
// (readDesktop); a test replaces it wholesale with a phone, a tablet or a browser page.
struct DeviceFacts {
    // The runtime's version text: a platform word and the version ("LNX 1,1,0,0"). Phones
    // carry "IOS" or "AND" in it; the desktop's never does.
    std::string versionText = "LNX 1,1,0,0";
    // "Desktop", or "PlugIn" / "ActiveX" inside a browser page.
    std::string playerType = "Desktop";
    // The operating-system text ("Linux 6.1.0-13-amd64", "iPhone OS 7.0.4 iPad3,4", ...).
    std::string osText;
    int screenResolutionX = 1920;
    int screenResolutionY = 1080;
    double screenDpi = 96;
    // Lower-case language code ("en", "fr").
    std::string language = "en";

    bool networkInformationSupported = true;
    // Not empty: asking for the network information fails with this text (the web build).
    std::string networkInformationError;
    // Used as they stand when the facts were replaced; the desktop reads them anew at each ask.
    std::vector<NetworkInterface> networkInterfaces;

    // Whether the native application object exists (absent in the web build).
    bool nativeApplication = true;

    // This machine. Screen facts come from SDL's first display when SDL video has already been
    // initialised (the window layer does that first), else 1920 x 1080 at 96 dpi.
    static DeviceFacts readDesktop();
    // The interfaces in the order the system lists them, each once.
    static Result<std::vector<NetworkInterface>> readNetworkInterfaces();
    // "fr_FR.UTF-8" → "fr"; "C", "POSIX" and "" → "en".
    static std::string languageFromLocale(std::string_view locale);
    // The language of the environment: LC_ALL, else LC_MESSAGES, else LANG.
    static std::string environmentLanguage();
};

} // namespace platform::device
