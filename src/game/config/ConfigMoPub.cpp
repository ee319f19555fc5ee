/*
 * Picks a pair of ad units and a timeout by device when the block fills, and serves them from
 * there.
 */
#include "config/ConfigMoPub.hpp"

#include "config/ConfigSettings.hpp"
#include "config/ConfigValues.hpp"
#include "fw/tools/system/SystemProperties.hpp"

namespace bramble {

namespace {

struct Values {
    std::string appId;
    std::string appIdDemo;
    int timeOut = 0;
};

void fill(Values& v)
{
    // The phone values stand unless a branch below replaces them: Android changes both prefix and
    // timeout, an iPad only the prefix, and desktop or web builds keep both.
    std::string prefix = "interstitial.phone.";
    v.timeOut = 3000;
    if (SystemProperties::isDeviceANDROID()) {
        prefix = "interstitial.android.";
        v.timeOut = 10000;
    } else if (SystemProperties::isIPAD()) {
        prefix = "interstitial.tablet.";
    }
    v.appId = ConfigSettings::read(prefix + "unit");
    v.appIdDemo = ConfigSettings::read(prefix + "testUnit");
}

using Filled = ConfigValues<Values, fill>;

} // namespace

std::string ConfigMoPub::APPID()
{
    return Filled::get().appId;
}

std::string ConfigMoPub::APPID_DEMO()
{
    return Filled::get().appIdDemo;
}

int ConfigMoPub::TIME_OUT()
{
    return Filled::get().timeOut;
}

void ConfigMoPub::reset()
{
    Filled::reset();
}

} // namespace bramble
