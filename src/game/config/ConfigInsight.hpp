#pragma once

#include <string>

namespace bramble {

// The analytics endpoint. Filled at the first read, and again at the next read after
// ConfigApplication::ENVIRONMENT changed.
//
// Setting (assets/SETTINGS.md): insight.url, the endpoint (a web address whose path is "/api").
class ConfigInsight {
public:
    ConfigInsight() = delete;

    // 180 on iOS, 179 on Android, 184 elsewhere, in every environment.
    static int APPID();
    static std::string URL();
    // Ticks of one second the trackers wait before sending: 0 in "development", else 3.
    static int DELAY();

    static void reset();
};

} // namespace bramble
