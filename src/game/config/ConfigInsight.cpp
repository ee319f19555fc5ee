/*
 * Caches the analytics id, endpoint, send delay and queue bound, choosing the id by device and the
 * delay by environment.
 */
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
    int queueMax = 1000;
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
    const std::string max = ConfigSettings::read("insight.queueMax");
    // Set again because a refill works on the previous fill's values, and a bad setting must not
    // keep the old bound.
    v.queueMax = 1000;
    // The length and digit tests come before std::stoi, which throws on text it cannot convert or
    // fit: "999999999" is taken, while "1000000000", "+5" and "0" leave 1000.
    if (!max.empty() && max.size() < 10 && max.find_first_not_of("0123456789") == std::string::npos &&
        std::stoi(max) > 0)
        v.queueMax = std::stoi(max);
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

int ConfigInsight::QUEUE_MAX()
{
    return Filled::get().queueMax;
}

void ConfigInsight::reset()
{
    Filled::reset();
}

} // namespace bramble
