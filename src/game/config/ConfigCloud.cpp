#include "config/ConfigCloud.hpp"

#include "config/ConfigEnvironment.hpp"
#include "config/ConfigSettings.hpp"
#include "consts/EnvironmentTypes.hpp"
#include "fw/tools/system/SystemProperties.hpp"

#include <array>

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
    ConfigEnvironment environment;
    std::string appId;
    std::vector<std::string> appIds;
    std::string key;
    std::string gatewayBase;
    std::array<std::string, kSaltCount> salts;
};

Values& values()
{
    static Values v;
    return v;
}

Ids idsOf(const std::string& environment)
{
    if (environment == EnvironmentTypes::DEV)
        return {"156", "155", "154"};
    if (environment == EnvironmentTypes::PREPROD)
        return {"183", "182", "181"};
    return {"184", "180", "179"};
}

void fill()
{
    Values& v = values();
    if (!v.environment.needsFill())
        return;
    const std::string environment = ConfigEnvironment::current();
    const Ids ids = idsOf(environment);
    const std::string host = ConfigSettings::read("cloud.host." + environment);

    std::string path;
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
    v.gatewayBase = host + path;
    v.appIds = {ids.web, ids.ios, ids.android};
    v.key = ConfigSettings::read(environment == EnvironmentTypes::DEV ? "cloud.key.development"
                                                                      : "cloud.key.production");
    for (int n = 0; n < kSaltCount; ++n)
        v.salts[n] = ConfigSettings::read("cloud.salt." + std::to_string(n));
}

} // namespace

std::string ConfigCloud::APPID()
{
    fill();
    return values().appId;
}

std::vector<std::string> ConfigCloud::APPIDs()
{
    fill();
    return values().appIds;
}

std::string ConfigCloud::KEY()
{
    fill();
    return values().key;
}

std::string ConfigCloud::NAME()
{
    fill();
    return "CloudService";
}

std::string ConfigCloud::URL()
{
    fill();
    return values().gatewayBase + values().appId + "/";
}

std::optional<std::string> ConfigCloud::getHASH(int index)
{
    fill();
    if (index < 0 || index >= kSaltCount)
        return std::nullopt;
    return values().salts[index];
}

void ConfigCloud::reset()
{
    values() = Values{};
}

} // namespace bramble
