#pragma once

#include "utils/logger/IConsole.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>
#include <string>

namespace platform::display {
class Quad;
class Stage;
class TextField;
} // namespace platform::display

namespace bramble {

// The debugging console on the GPU stage: a dim backdrop and a text field over the whole
// stage, showing the lines that `log` writes while it is visible. It takes no touches.
//
// The console constructed last is the current one: the class-wide log() and clear() reach it,
// and so does `log` (it is installed as the log console until its destroy()).
class ConsoleVantel : public platform::display::Sprite, public IConsole {
public:
    // What the text shows when empty.
    static constexpr const char* EMPTY_TEXT = "\n\n\n";

    explicit ConsoleVantel(const platform::display::Stage& stage);
    ~ConsoleVantel() override;

    // Null when there is none.
    static ConsoleVantel* current() { return _current; }
    // Forward to the current console, if any.
    static void log(const std::string& text);
    static void clear();

    // Adds the text and a line break, only while visible.
    void append(const std::string& text);
    void clearText();
    // Hiding also puts back the empty text, so lines written before it are gone when shown again.
    void setVisible(bool visible);
    void toggle() { setVisible(!visible()); }
    // Removes and frees the backdrop and the text field, takes the console off its parent and
    // stops being the current console.
    void destroy();

    const std::string& text() const;
    const std::shared_ptr<platform::display::Quad>& zone() const { return _zone; }
    const std::shared_ptr<platform::display::TextField>& debug() const { return _debug; }

private:
    class LogSink;

    static inline ConsoleVantel* _current = nullptr;

    std::shared_ptr<platform::display::Quad> _zone;
    std::shared_ptr<platform::display::TextField> _debug;
};

} // namespace bramble
