#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace platform {

// The platform layer's own diagnostics (the game has its own Log facade on top).
//
// Never pass keys, tokens, passwords, session ids or settings that hold them: the log is plain
// text on standard error and anyone with the terminal or a bug report can read it.
//
// By default warnings and errors go to standard error, one line each with a level prefix
// ("[warning] ..."); info and debug are dropped. The environment variable LOG under the
// application's prefix (debug, info, warning, error or off) sets the threshold, read at the
// first message.
// Control characters in a message are escaped on standard error, so outside text cannot
// forge lines or drive the terminal.
enum class LogLevel { Debug, Info, Warning, Error, Off };

void logDebug(std::string_view text);
void logInfo(std::string_view text);
void logWarning(std::string_view text);
void logError(std::string_view text);
void logMessage(LogLevel level, std::string_view text);

// The threshold of the standard error output; messages below it are dropped there.
// "debug", "info", "warning", "error" or "off"; none for anything else.
std::optional<LogLevel> parseLogLevel(std::string_view text);
LogLevel logThreshold();
void setLogThreshold(LogLevel level);
// Back to what the LOG variable says (warning when unset or not understood).
void resetLogThreshold();

// A sink replaces the standard error output (a test captures with it) and receives every
// message whatever the threshold; nullptr goes back to standard error.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void setLogSink(LogSink sink);

} // namespace platform
