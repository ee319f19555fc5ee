#include "config/ConfigInsight.hpp"

#include "config/ConfigEnvironment.hpp"
#include "config/ConfigSettings.hpp"
#include "consts/EnvironmentTypes.hpp"
#include "fw/tools/system/SystemProperties.hpp"

namespace bramble {

namespace {

struct Values {
    ConfigEnvironment environment;
    int appId = 0;
    std::string url;
    int delay = 0;
};

Values& values()
{
    static Values v;
    return v;
}

void fill()
{
    Values& v = values();
    if (!v.environment.needsFill())
        return;
    if (SystemProperties::isDeviceIOS())
        v.appId = 180;
    else if (SystemProperties::isDeviceANDROID())
        v.appId = 179;
    else
        v.appId = 184;
    v.url = ConfigSettings::read("insight.url");
    v.delay = ConfigEnvironment::current() == EnvironmentTypes::DEV ? 0 : 3;
}

} // namespace

int ConfigInsight::APPID()
{
    fill();
    return values().appId;
}

std::string ConfigInsight::URL()
{
    fill();
    return values().url;
}

int ConfigInsight::DELAY()
{
    fill();
    return values().delay;
}

void ConfigInsight::reset()
{
    values() = Values{};
}

} // namespace bramble
