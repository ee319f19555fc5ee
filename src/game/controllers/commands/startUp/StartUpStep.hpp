#pragma once

#include "config/ConfigApplication.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "vantel/utils/ProcessTime.hpp"
#include "platform/device/Device.hpp"
#include "platform/mvc/Command.hpp"

namespace bramble {

// How every start-up step ends: its own timing mark stops, the next step's starts, and the
// next step's type goes out with the step as sender.
inline void handOnStartUp(platform::mvc::Command& step, const char* ownMark, const char* nextMark,
                          const char* nextType)
{
    ProcessTime::stop(ownMark);
    ProcessTime::start(nextMark);
    EventStartUp next(nextType, &step);
    step.dispatch(next);
}

// The web build, as the page said or as the entry object recognised it: its data files come from
// the server and its language from the page.
inline bool startsAsWebBuild()
{
    return ConfigApplication::PLATFORM_WEB || platform::device::Device::isWebBuild();
}

} // namespace bramble
