/*
 * Builds a console and a red touch square on the given stage and holds both in static state. A
 * touch ending on the square goes through toggle(), which looks the console up at that moment, so
 * the listener finds nothing to flip after destroy().
 */
#include "utils/logger/InAppLoggerVantel.hpp"

#include "utils/logger/ConsoleVantel.hpp"
#include "vantel/convertXHD.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"

namespace bramble {

void InAppLoggerVantel::initialize(platform::display::Stage& stage)
{
    _console = std::make_shared<ConsoleVantel>(stage);
    // Added before the square, so that the square lies above it.
    stage.addChild(_console);

    const double side = convertXHD(SQUARE_SIDE);
    auto square = std::make_shared<platform::display::Quad>(side, side, 0xFF0000);
    square->setAlpha(0.5);
    square->setX(0);
    square->setY(stage.stageHeight() - side);
    // Captured raw: a shared pointer stored in the square's own listener would keep the square
    // alive forever.
    platform::display::Quad* raw = square.get();
    square->addEventListener(platform::display::TouchEvent::TOUCH, [raw](platform::Event& event) {
        auto& touches = static_cast<platform::display::TouchEvent&>(event);
        if (touches.getTouch(raw, platform::display::TouchPhase::Ended))
            toggle();
    });
    stage.addChild(square);
    _btnConsole = std::move(square);
}

void InAppLoggerVantel::destroy()
{
    if (!_console)
        return;
    // Forget it first: its teardown may drop the last owner.
    auto console = std::move(_console);
    _console.reset();
    console->destroy();
}

void InAppLoggerVantel::toggle()
{
    if (_console)
        _console->toggle();
}

} // namespace bramble
