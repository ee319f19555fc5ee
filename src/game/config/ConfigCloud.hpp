#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bramble {

// The game's cloud service per environment and build. Filled at the first read, and again at
// the next read after ConfigApplication::ENVIRONMENT changed.
//
// Settings (assets/SETTINGS.md):
//   cloud.host.development, cloud.host.preprod, cloud.host.prod
//                               scheme and host of each environment's gateway
//   cloud.gateway.sharedPath    the shared service gateway's path (desktop, iOS, Android)
//   cloud.key.development       the service key of "development"
//   cloud.key.production        the service key shared by "preprod" and "prod"
//   cloud.salt.0 ... cloud.salt.6
//                               the integrity salts of the cloud-data envelope
//   cloud.signing               the 256 characters that sign every call
//   cloud.callTimeoutSeconds    how long a call waits for its answer
//   cloud.tmpCreditsMax         the most currency a web payment may credit from one pull
//   cloud.desktopIdentity       the shared test account the desktop build signs in as
class ConfigCloud {
public:
    ConfigCloud() = delete;

    // The application id of the environment and build ("184", "180", ...).
    static std::string APPID();
    // The environment's ids in the order web, iOS, Android.
    static std::vector<std::string> APPIDs();
    static std::string KEY();
    static std::string NAME();
    // The gateway base, APPID and "/".
    static std::string URL();
    // Scheme and host of the environment's gateway, as the settings give them.
    static std::string HOST();
    // The identity of the desktop build's session without a social login: a shared test account.
    static std::string DESKTOP_IDENTITY();
    // The salt at a position 0 to 6; none for any other index.
    static std::optional<std::string> getHASH(int index);
    // Shared with the cloud service; never logged, sent or shown.
    static std::string SIGNING();
    // Seconds; 30 when the setting is missing or not a positive number.
    static double CALL_TIMEOUT();
    // The largest web-payment amount taken from a pulled save; 1000000 when the setting is
    // missing or not a whole number of 0 or more.
    static std::int64_t TMP_CREDITS_MAX();

    // Forgets the filled values (tests).
    static void reset();
};

} // namespace bramble
