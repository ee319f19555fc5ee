#include "config/ConfigAdColony.hpp"

#include "config/ConfigEnvironment.hpp"
#include "config/ConfigSettings.hpp"
#include "fw/tools/system/SystemProperties.hpp"

namespace bramble {

namespace {

struct Values {
    ConfigEnvironment environment;
    std::string appId;
    std::string v4vc;
    std::string video;
    std::string videoNotes;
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
    const std::string prefix = SystemProperties::isDeviceANDROID() ? "videoAds.android." : "videoAds.ios.";
    v.appId = ConfigSettings::read(prefix + "appId");
    v.v4vc = ConfigSettings::read(prefix + "v4vc");
    v.video = ConfigSettings::read(prefix + "video");
    v.videoNotes = ConfigSettings::read(prefix + "videoNotes");
}

} // namespace

std::string ConfigAdColony::APPID()
{
    fill();
    return values().appId;
}

std::string ConfigAdColony::V4VC()
{
    fill();
    return values().v4vc;
}

std::string ConfigAdColony::VIDEO()
{
    fill();
    return values().video;
}

std::string ConfigAdColony::V4VC_NOTES()
{
    fill();
    return values().v4vc;
}

std::string ConfigAdColony::VIDEO_NOTES()
{
    fill();
    return values().videoNotes;
}

void ConfigAdColony::reset()
{
    values() = Values{};
}

} // namespace bramble
