/*
 * Builds the cloud service's ids, key, addresses and salts for the current environment and build,
 * and caches them as one block. fill settles the environment first, then the id and gateway path
 * by device; most getters return copies from that block. DESKTOP_IDENTITY, SIGNING, CALL_TIMEOUT
 * and TMP_CREDITS_MAX bypass it and read their setting at each call, so reset does not touch them.
 */
#include "config/ConfigCloud.hpp"

#include "config/ConfigEnvironment.hpp"
#include "config/ConfigSettings.hpp"
#include "config/ConfigValues.hpp"
#include "consts/EnvironmentTypes.hpp"
#include "fw/tools/system/SystemProperties.hpp"

#include <array>
#include <cerrno>
#include <cstdlib>

namespace bramble {

namespace {

constexpr int kSaltCount = 7;
// The web build's own gateway; every other build goes through the shared one.
constexpr const char* kOwnGatewayPath = "/bramblesprint/amf/amf/appid/";

struct Ids {
    const char* web;
    const char* ios;
    const char* android;
};

struct Values {
    std::string appId;
    std::vector<std::string> appIds;
    std::string key;
    std::string host;
    std::string gatewayBase;
    std::array<std::string, kSaltCount> salts;
};

// The values follow the field order of Ids: web, iOS, Android. A name that is neither DEV nor
// PREPROD gets the production row.
Ids idsOf(const std::string& environment)
{
    if (environment == EnvironmentTypes::DEV)
        return {"156", "155", "154"};
    if (environment == EnvironmentTypes::PREPROD)
        return {"183", "182", "181"};
    return {"184", "180", "179"};
}

void fill(Values& v)
{
    // Unknown names are already folded to "prod" here, so the host key built below and the row
    // from idsOf belong to the same environment.
    const std::string environment = ConfigEnvironment::current();
    const Ids ids = idsOf(environment);
    const std::string host = ConfigSettings::read("cloud.host." + environment);

    std::string path;
    // Desktop shares the web id but not the web path; only a build that is neither desktop, iOS
    // nor Android reaches kOwnGatewayPath.
    if (SystemProperties::isDesktopDevice()) {
        v.appId = ids.web;
        path = ConfigSettings::read("cloud.gateway.sharedPath");
    } else if (SystemProperties::isDeviceIOS()) {
        v.appId = ids.ios;
        path = ConfigSettings::read("cloud.gateway.sharedPath");
    } else if (SystemProperties::isDeviceANDROID()) {
        v.appId = ids.android;
        path = ConfigSettings::read("cloud.gateway.sharedPath");
    } else {
        v.appId = ids.web;
        path = kOwnGatewayPath;
    }
    v.host = host;
    // Joined with no separator, so the host setting must not end in a slash: kOwnGatewayPath
    // already starts with one.
    v.gatewayBase = host + path;
    v.appIds = {ids.web, ids.ios, ids.android};
    v.key = ConfigSettings::read(environment == EnvironmentTypes::DEV ? "cloud.key.development"
                                                                      : "cloud.key.production");
    for (int n = 0; n < kSaltCount; ++n)
        v.salts[n] = ConfigSettings::read("cloud.salt." + std::to_string(n));
}

using Filled = ConfigValues<Values, fill>;

} // namespace

std::string ConfigCloud::APPID()
{
    return Filled::get().appId;
}

std::vector<std::string> ConfigCloud::APPIDs()
{
    return Filled::get().appIds;
}

std::string ConfigCloud::KEY()
{
    return Filled::get().key;
}

std::string ConfigCloud::NAME()
{
    return "CloudService";
}

std::string ConfigCloud::URL()
{
    const Values& v = Filled::get();
    // The base has to end in a slash, as kOwnGatewayPath does; web in production gives the host,
    // then "/bramblesprint/amf/amf/appid/184/".
    return v.gatewayBase + v.appId + "/";
}

std::string ConfigCloud::HOST()
{
    return Filled::get().host;
}

std::string ConfigCloud::DESKTOP_IDENTITY()
{
    return ConfigSettings::read("cloud.desktopIdentity");
}

std::optional<std::string> ConfigCloud::getHASH(int index)
{
    const Values& v = Filled::get();
    // Tested before the cast, which would turn -1 into a huge std::size_t. A salt whose setting is
    // missing comes back as an empty string, not as nullopt.
    if (index < 0 || index >= kSaltCount)
        return std::nullopt;
    return v.salts[static_cast<std::size_t>(index)];
}

std::string ConfigCloud::SIGNING()
{
    return ConfigSettings::read("cloud.signing");
}

double ConfigCloud::CALL_TIMEOUT()
{
    return ConfigSettings::readSeconds("cloud.callTimeoutSeconds", 30);
}

std::int64_t ConfigCloud::TMP_CREDITS_MAX()
{
    constexpr std::int64_t kDefault = 1'000'000;
    const std::string text = ConfigSettings::read("cloud.tmpCreditsMax");
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so a leftover ERANGE would
    // reject a good value.
    errno = 0;
    const long long bound = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be a number: "500x", "-1" and a value too large for long long give the
    // default, while "0" is accepted and returned as 0.
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE || bound < 0)
        return kDefault;
    return bound;
}

void ConfigCloud::reset()
{
    Filled::reset();
}

} // namespace bramble
