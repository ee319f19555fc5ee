#pragma once

#include <string>

namespace bramble {

// The analytics endpoint. Filled at the first read, and again at the next read after
// ConfigApplication::ENVIRONMENT changed.
//
// Settings (assets/SETTINGS.md): insight.url, the endpoint (https, or http on loopback);
// insight.queueMax, the bound of the trackers' queues.
class ConfigInsight {
public:
    ConfigInsight() = delete;

    // 180 on iOS, 179 on Android, 184 elsewhere, in every environment.
    static int APPID();
    static std::string URL();
    // Ticks of one second the trackers wait before sending: 0 in "development", else 3.
    static int DELAY();
    // The most events a tracker keeps waiting, in memory and in its offline store alike
    // (setting insight.queueMax; 1000 when missing or not a whole number above 0).
    static int QUEUE_MAX();

    static void reset();
};

} // namespace bramble
