/*
 * Keeps a text console as plain figures, with the latest one constructed reachable through a
 * static pointer that log uses.
 */
#include "utils/logger/ConsoleOrvix.hpp"

#include "platform/display/RuntimeStage.hpp"

namespace bramble {

ConsoleOrvix::ConsoleOrvix(const platform::display::RuntimeStage& stage, bool web, double dpi)
{
    // The limit is inclusive: 400 dpi takes the stage's size, 399 off the web the full screen's.
    const bool stageSized = web || dpi >= DENSE_SCREEN_DPI;
    _zone = {0, 0, stageSized ? stage.stageWidth() : stage.fullScreenWidth(),
             stageSized ? stage.stageHeight() : stage.fullScreenHeight()};
    _textSize = _zone.width * 0.01;
    _current = this;
}

ConsoleOrvix::~ConsoleOrvix()
{
    // An older console leaves a newer one's registration alone.
    if (_current == this)
        _current = nullptr;
}

void ConsoleOrvix::log(const std::string& text)
{
    if (_current)
        _current->append(text);
}

void ConsoleOrvix::append(const std::string& text)
{
    // Text arriving while hidden is dropped, not kept for later.
    if (_destroyed || !_visible)
        return;
    _text += text + "\n";
}

void ConsoleOrvix::setVisible(bool shown)
{
    _visible = shown;
    if (!shown)
        clearText();
}

void ConsoleOrvix::destroy()
{
    _destroyed = true;
    _zone = {};
    _text = EMPTY_TEXT;
    if (_current == this)
        _current = nullptr;
}

} // namespace bramble
