#pragma once

#include "consts/EnvironmentTypes.hpp"

#include <string>

namespace bramble {

// Application constants and the globals that the start-up writes for everyone else.
//
// The store and social-page addresses are settings (assets/SETTINGS.md):
//   store.web.url          the game's page on the social network (rating prompt, web and desktop)
//   store.ios.reviewUrl    the store's review page of the game (iOS before 7.0.0)
//   store.ios.url          the store's page of the game (iOS 7.0.0 and later)
//   store.android.url      the store's page of the game's package (Android)
//   page.microblog.url     the game's page on the microblogging service (settings pop-up)
class ConfigApplication {
public:
    ConfigApplication() = delete;

    static constexpr int FPS = 30;
    static inline const std::string APPLICATION_VERSION = "1.1.0";
    static inline const std::string DB_NAME = "DBBrambleSprint";
    static inline const std::string COOKIE_NAME = "com.quorvel.bramblesprint";
    static constexpr bool DISABLED_DOWNLOAD = false;

    static std::string URL_STORE_WEB();
    static std::string URL_STORE_IOS();
    static std::string URL_STORE_IOS_NEW();
    static std::string URL_STORE_ANDROID();
    static std::string URL_PAGE_MICROBLOG();

    // Written once by the entry object before the GPU layer starts; the per-environment
    // classes refill at their next read after it changed.
    static inline std::string ENVIRONMENT = EnvironmentTypes::PROD;
    static inline bool PLATFORM_WEB = false;
    static inline bool LOADING_FINISH = false;
    static inline double STAGE_WIDTH = -1;
    static inline double STAGE_HEIGHT = -1;
    static inline double STAGE_WIDTH_HALF = -1;
    static inline double STAGE_HEIGHT_HALF = -1;

    // Hard currency per missing ticket: 10 while the held value is 0 or less.
    static int TICKET_PRICE();
    static void setTICKET_PRICE(int value);
    // Seconds to regain one ticket: 600 while the held value is 0 or less.
    static int TICKET_TIME();
    static void setTICKET_TIME(int value);

    // Seconds the tutorial waits for a button it points at to appear before it lets the player
    // move on (3 when the setting is missing or not a positive number).
    static double FTU_FOCUS_WAIT();

    // Back to the initial values (tests).
    static void reset();
};

} // namespace bramble
