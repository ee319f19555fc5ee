#include "config/ConfigInsight.hpp"

#include "config/ConfigEnvironment.hpp"
#include "config/ConfigSettings.hpp"
#include "config/ConfigValues.hpp"
#include "consts/EnvironmentTypes.hpp"
#include "fw/tools/system/SystemProperties.hpp"

namespace bramble {

namespace {

struct Values {
    int appId = 0;
    std::string url;
    int delay = 0;
};

void fill(Values& v)
{
    if (SystemProperties::isDeviceIOS())
        v.appId = 180;
    else if (SystemProperties::isDeviceANDROID())
        v.appId = 179;
    else
        v.appId = 184;
    v.url = ConfigSettings::read("insight.url");
    v.delay = ConfigEnvironment::current() == EnvironmentTypes::DEV ? 0 : 3;
}

using Filled = ConfigValues<Values, fill>;

} // namespace

int ConfigInsight::APPID()
{
    return Filled::get().appId;
}

std::string ConfigInsight::URL()
{
    return Filled::get().url;
}

int ConfigInsight::DELAY()
{
    return Filled::get().delay;
}

void ConfigInsight::reset()
{
    Filled::reset();
}

} // namespace bramble
