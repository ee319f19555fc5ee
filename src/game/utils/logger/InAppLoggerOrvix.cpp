/*
 * Keeps one console and the area of its toggle square in static state: initialize fills both,
 * pressSquare flips the console, and destroy removes the console but leaves the area set.
 */
#include "utils/logger/InAppLoggerOrvix.hpp"

#include "config/ConfigApplication.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "utils/logger/ConsoleOrvix.hpp"
#include "platform/display/RuntimeStage.hpp"

#include <cmath>

namespace bramble {

void InAppLoggerOrvix::initialize(const platform::display::RuntimeStage& stage)
{
    _console =
        std::make_unique<ConsoleOrvix>(stage, ConfigApplication::PLATFORM_WEB, SystemProperties::dpi());
    // A stage 1136 wide gives floor(113.6) = 113.
    const double side = std::floor(stage.stageWidth() * 0.1);
    _btnConsole = platform::display::Rectangle{0, stage.stageHeight() - side, side, side};
}

void InAppLoggerOrvix::destroy()
{
    if (!_console)
        return;
    _console->destroy();
    _console.reset();
}

void InAppLoggerOrvix::pressSquare()
{
    if (_console)
        _console->toggle();
}

} // namespace bramble
