/*
 * Forwards text to one console held as a plain pointer; without one, both the text and the clear
 * request are dropped.
 */
#include "utils/logger/log.hpp"

namespace bramble {

namespace {

ILogConsole* gConsole = nullptr;

} // namespace

void log(const std::string& text, bool clear)
{
    if (!gConsole)
        return;
    if (clear)
        gConsole->clear();
    gConsole->log(text);
}

void installLogConsole(ILogConsole* console)
{
    gConsole = console;
}

ILogConsole* installedLogConsole()
{
    return gConsole;
}

} // namespace bramble
