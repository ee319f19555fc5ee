/*
 * Passes attribution events and revenue to the AdjustIO singleton behind one shared check. The
 * check runs on each call and before getInstance(), so a web build or a desktop device never asks
 * for the singleton. The revenue value goes on unconverted.
 */
#include "tracking/adjustIOTrack.hpp"

#include "config/ConfigApplication.hpp"
#include "extensions/AdjustIO.hpp"
#include "fw/tools/system/SystemProperties.hpp"

namespace bramble {

namespace {

bool attributionOn()
{
    return !ConfigApplication::PLATFORM_WEB && !SystemProperties::isDesktopDevice();
}

} // namespace

void adjustIOTrackEvent(const std::string& eventToken, const platform::Value& parameters)
{
    if (attributionOn())
        AdjustIO::getInstance().trackEvent(eventToken, parameters);
}

void adjustIOTrackRevenue(double value, const std::string& eventToken, const platform::Value& parameters)
{
    if (attributionOn() && !eventToken.empty())
        AdjustIO::getInstance().trackRevenue(value, eventToken, parameters);
}

} // namespace bramble
