#pragma once

#include <memory>

namespace platform::display {
class Quad;
class Stage;
} // namespace platform::display

namespace bramble {

class ConsoleVantel;

// Puts the debugging console on the GPU stage, with a red square in the bottom-left corner
// that shows and hides it. Nothing installs it in the shipped game.
class InAppLoggerVantel {
public:
    InAppLoggerVantel() = delete;

    // The square's side, in design units.
    static constexpr double SQUARE_SIDE = 100;

    // The console, then the square above it.
    static void initialize(platform::display::Stage& stage);
    // Destroys the console; the square stays and does nothing from then on.
    static void destroy();
    // What a touch ending on the square does: flips the console's visibility, when there is one.
    static void toggle();

    static const std::shared_ptr<ConsoleVantel>& console() { return _console; }
    static const std::shared_ptr<platform::display::Quad>& btnConsole() { return _btnConsole; }

private:
    static inline std::shared_ptr<ConsoleVantel> _console;
    static inline std::shared_ptr<platform::display::Quad> _btnConsole;
};

} // namespace bramble
