/*
 * Shows logged lines on the GPU stage. Constructing a console makes it current and installs a
 * shared sink as the log target; the sink forwards to the static log and clear, which pass on to
 * the current console. A newer console therefore takes over the output without the sink changing.
 */
#include "utils/logger/ConsoleVantel.hpp"

#include "utils/logger/ILogConsole.hpp"
#include "utils/logger/log.hpp"
#include "vantel/convertXHD.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"

namespace bramble {

// What `log` writes to: the current console, whichever it is.
class ConsoleVantel::LogSink : public ILogConsole {
public:
    void log(const std::string& text) override { ConsoleVantel::log(text); }
    void clear() override { ConsoleVantel::clear(); }

    static LogSink& instance()
    {
        // One sink serves every console and lives until the program ends, so the installed pointer
        // does not dangle when a console goes.
        static LogSink sink;
        return sink;
    }
};

namespace {

// A std::string rather than the raw constant, because text() returns a reference that must outlive
// the call.
const std::string kEmpty = ConsoleVantel::EMPTY_TEXT;

} // namespace

ConsoleVantel::ConsoleVantel(const platform::display::Stage& stage)
{
    const double width = stage.stageWidth();
    const double height = stage.stageHeight();
    _zone = std::make_shared<platform::display::Quad>(width, height, 0x000000);
    _zone->setAlpha(0.25);
    addChild(_zone);
    _debug = std::make_shared<platform::display::TextField>(width, height, kEmpty, "", convertXHD(16),
                                                            0xFFFFFF, true);
    _debug->setHAlign(platform::display::HAlign::Left);
    _debug->setVAlign(platform::display::VAlign::Top);
    addChild(_debug);
    setTouchable(false);

    _current = this;
    installLogConsole(&LogSink::instance());
}

ConsoleVantel::~ConsoleVantel()
{
    // Once the pointer is cleared, lines reaching the sink are dropped until another console is
    // constructed.
    if (_current == this)
        _current = nullptr;
}

void ConsoleVantel::log(const std::string& text)
{
    if (_current)
        _current->append(text);
}

void ConsoleVantel::clear()
{
    if (_current)
        _current->clearText();
}

void ConsoleVantel::append(const std::string& text)
{
    // The field is null after destroy(), so late lines are ignored.
    if (!_debug || !visible())
        return;
    _debug->setText(_debug->text() + text + "\n");
}

void ConsoleVantel::clearText()
{
    if (_debug)
        _debug->setText(kEmpty);
}

void ConsoleVantel::setVisible(bool shown)
{
    // Qualified with the base class, since the plain name would call this method again without
    // end.
    platform::display::Sprite::setVisible(shown);
    if (!shown)
        clearText();
}

void ConsoleVantel::destroy()
{
    // Both children are tested for null, so destroy() may be called again.
    if (_zone) {
        removeChild(_zone.get(), true);
        _zone.reset();
    }
    if (_debug) {
        removeChild(_debug.get(), true);
        _debug.reset();
    }
    if (_current == this) {
        _current = nullptr;
        // The log target is cleared only if it is still this class's sink; another one installed
        // since then stays.
        if (installedLogConsole() == &LogSink::instance())
            installLogConsole(nullptr);
    }
    // Keeps this console alive through the rest of the call when its parent held the last owner.
    auto self = sharedSelf();
    removeFromParent();
}

const std::string& ConsoleVantel::text() const
{
    return _debug ? _debug->text() : kEmpty;
}

} // namespace bramble
