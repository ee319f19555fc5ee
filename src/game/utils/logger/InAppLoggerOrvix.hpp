#pragma once

#include "platform/display/Rectangle.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace platform::display {
class RuntimeStage;
}

namespace bramble {

class ConsoleOrvix;

// Installs the classic-display-list console with its red toggle square in the bottom-left
// corner. The shipped game only calls destroy(), which then has nothing to remove.
class InAppLoggerOrvix {
public:
    InAppLoggerOrvix() = delete;

    static constexpr std::uint32_t SQUARE_COLOR = 0xFF0000;
    static constexpr double SQUARE_ALPHA = 0.5;

    // The console, then the square above it: a side of 10 % of the stage's width in whole
    // pixels. The web flag and the screen density come from the configuration and the device.
    static void initialize(const platform::display::RuntimeStage& stage);
    static void destroy();
    // What a mouse press on the square does: flips the console's visibility, when there is one.
    static void pressSquare();

    static const std::unique_ptr<ConsoleOrvix>& console() { return _console; }
    // The square's area; none before initialize().
    static const std::optional<platform::display::Rectangle>& btnConsole() { return _btnConsole; }

private:
    static inline std::unique_ptr<ConsoleOrvix> _console;
    static inline std::optional<platform::display::Rectangle> _btnConsole;
};

} // namespace bramble
