#include "tracking/AdjustIOList.hpp"

#include "config/ConfigApplication.hpp"
#include "config/ConfigSettings.hpp"
#include "extensions/AdjustIOContext.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "platform/core/Value.hpp"
#include "platform/device/NativeExtensions.hpp"

namespace bramble {

std::vector<AdjustIOList::Milestone> AdjustIOList::LEVELS()
{
    std::vector<Milestone> levels;
    for (int level : {3, 6, 9, 12, 15})
        levels.push_back({level, ConfigSettings::read("attribution.level." + std::to_string(level))});
    return levels;
}

void adjustIOTrackEvent(const std::string& eventToken)
{
    if (ConfigApplication::PLATFORM_WEB || SystemProperties::isDesktopDevice())
        return;
    if (auto context = platform::device::NativeExtensions::find<AdjustIOContext>())
        context->call("trackEvent", {eventToken, platform::Value::array()});
}

} // namespace bramble
