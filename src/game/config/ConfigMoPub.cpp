#include "config/ConfigMoPub.hpp"

#include "config/ConfigEnvironment.hpp"
#include "config/ConfigSettings.hpp"
#include "fw/tools/system/SystemProperties.hpp"

namespace bramble {

namespace {

struct Values {
    ConfigEnvironment environment;
    std::string appId;
    std::string appIdDemo;
    int timeOut = 0;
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

} // namespace

std::string ConfigMoPub::APPID()
{
    fill();
    return values().appId;
}

std::string ConfigMoPub::APPID_DEMO()
{
    fill();
    return values().appIdDemo;
}

int ConfigMoPub::TIME_OUT()
{
    fill();
    return values().timeOut;
}

void ConfigMoPub::reset()
{
    values() = Values{};
}

} // namespace bramble
