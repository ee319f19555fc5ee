#pragma once

#include "utils/logger/IConsole.hpp"
#include "platform/display/Rectangle.hpp"

#include <cstdint>
#include <string>

namespace platform::display {
class RuntimeStage;
}

namespace bramble {

// The debugging console meant for the runtime's classic display list, beneath the GPU layer.
// This runtime draws only the GPU layer, so the console keeps its layout as figures (the dim
// backdrop's area, the text and its size) and behaves as the GPU-layer console does. Nothing in
// the game writes to it.
class ConsoleOrvix : public IConsole {
public:
    static constexpr const char* EMPTY_TEXT = "\n\n\n";
    static constexpr std::uint32_t ZONE_COLOR = 0x000000;
    static constexpr double ZONE_ALPHA = 0.25;
    static constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
    // Dense screens and the web page get the stage's size rather than the whole screen's.
    static constexpr double DENSE_SCREEN_DPI = 400;

    ConsoleOrvix(const platform::display::RuntimeStage& stage, bool web, double dpi);
    ~ConsoleOrvix() override;

    // Null when there is none.
    static ConsoleOrvix* current() { return _current; }
    // Forwards to the current console, if any.
    static void log(const std::string& text);

    void append(const std::string& text);
    void clearText() { _text = EMPTY_TEXT; }
    bool visible() const { return _visible; }
    // Hiding also puts back the empty text.
    void setVisible(bool visible);
    void toggle() { setVisible(!_visible); }
    void destroy();
    bool destroyed() const { return _destroyed; }

    // The backdrop's area in the runtime stage's pixels.
    const platform::display::Rectangle& zone() const { return _zone; }
    const std::string& text() const { return _text; }
    // 1 % of the backdrop's width.
    double textSize() const { return _textSize; }

private:
    static inline ConsoleOrvix* _current = nullptr;

    platform::display::Rectangle _zone;
    std::string _text = EMPTY_TEXT;
    double _textSize = 0;
    bool _visible = true;
    bool _destroyed = false;
};

} // namespace bramble
