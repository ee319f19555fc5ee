#pragma once

#include "utils/logger/ILogConsole.hpp"

#include <string>

namespace bramble {

// Appends one line to the installed in-app console, clearing it first when asked.
// Does nothing while no console is installed, which is how the game ships.
void log(const std::string& text, bool clear = false);

// Installs the console (not owned; it must outlive its use, or be uninstalled with nullptr).
void installLogConsole(ILogConsole* console);
ILogConsole* installedLogConsole();

} // namespace bramble
