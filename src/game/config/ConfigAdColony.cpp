/*
 * Serves the ad ids as copies from one cached block: a getter goes through Filled::get, which runs
 * fill when the block is stale, so a single read loads all four settings together.
 */
#include "config/ConfigAdColony.hpp"

#include "config/ConfigSettings.hpp"
#include "config/ConfigValues.hpp"
#include "fw/tools/system/SystemProperties.hpp"

namespace bramble {

namespace {

struct Values {
    std::string appId;
    std::string v4vc;
    std::string video;
    std::string videoNotes;
};

void fill(Values& v)
{
    // Android is the only special case, so desktop and web builds also read the "videoAds.ios."
    // keys.
    const std::string prefix = SystemProperties::isDeviceANDROID() ? "videoAds.android." : "videoAds.ios.";
    v.appId = ConfigSettings::read(prefix + "appId");
    v.v4vc = ConfigSettings::read(prefix + "v4vc");
    v.video = ConfigSettings::read(prefix + "video");
    v.videoNotes = ConfigSettings::read(prefix + "videoNotes");
}

using Filled = ConfigValues<Values, fill>;

} // namespace

std::string ConfigAdColony::APPID()
{
    return Filled::get().appId;
}

std::string ConfigAdColony::V4VC()
{
    return Filled::get().v4vc;
}

std::string ConfigAdColony::VIDEO()
{
    return Filled::get().video;
}

std::string ConfigAdColony::V4VC_NOTES()
{
    // Has no setting of its own; changing the v4vc setting changes both getters.
    return Filled::get().v4vc;
}

std::string ConfigAdColony::VIDEO_NOTES()
{
    return Filled::get().videoNotes;
}

void ConfigAdColony::reset()
{
    Filled::reset();
}

} // namespace bramble
