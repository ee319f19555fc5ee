/*
 * Settles the view port once, at construction, and works out the device-dependent answers at each
 * call.
 */
#include "vantel/config/VantelConfig.hpp"

#include "config/ConfigApplication.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "platform/display/RuntimeStage.hpp"

#include <utility>

namespace bramble {

VantelConfig::VantelConfig(platform::display::GpuLayer::RootClass rootClass,
                           std::shared_ptr<platform::display::RuntimeStage> stage,
                           std::optional<platform::display::Rectangle> viewPort, std::string profile)
    : _rootClass(std::move(rootClass)), _stage(std::move(stage)), _profile(std::move(profile))
{
    // A given view port wins over the stage: a 1920 x 1080 screen gives {0, 0, 1920, 1080} only
    // when none is passed. With neither, _viewPort keeps its default value.
    if (viewPort)
        _viewPort = *viewPort;
    else if (_stage)
        _viewPort = {0, 0, _stage->fullScreenWidth(), _stage->fullScreenHeight()};
}

bool VantelConfig::showStats() const
{
    return Consts::DEBUG;
}

bool VantelConfig::handleLostContext() const
{
    // Tested before iOS, so a web build answers true whatever the device.
    if (ConfigApplication::PLATFORM_WEB || SystemProperties::isDesktopDevice())
        return true;
    return !SystemProperties::isDeviceIOS();
}

} // namespace bramble
