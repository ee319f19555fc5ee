/*
 * Filters messages by level and writes them to standard error, or hands them unfiltered to an
 * installed sink. The level helpers go through logMessage, which copies the sink and threshold
 * under the lock and does the output after releasing it. The threshold is worked out on first need
 * and then kept until it is set or reset.
 */
#include "platform/core/Logger.hpp"

#include "platform/core/AppIdentity.hpp"

#include <cstdio>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

namespace {

// The sound mixer's thread may log too; the lock only guards the two settings.
std::mutex gMutex;
LogSink gSink;
std::optional<LogLevel> gThreshold;
std::string gComplaint;

const char* prefix(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug:
        return "[debug] ";
    case LogLevel::Info:
        return "[info] ";
    case LogLevel::Warning:
        return "[warning] ";
    case LogLevel::Error:
        return "[error] ";
    case LogLevel::Off:
        break;
    }
    return "";
}

// Called with the lock held. An unknown LOG variable is said once, with the next message.
LogLevel thresholdLocked()
{
    // Only an empty threshold leads to the environment being read, so a value from setLogThreshold
    // wins, and resetLogThreshold brings the variable back into play at the next query.
    if (!gThreshold) {
        gThreshold = LogLevel::Warning;
        if (auto env = AppIdentity::variable("LOG"); env && !env->empty()) {
            if (auto level = parseLogLevel(*env))
                gThreshold = level;
            else
                gComplaint = AppIdentity::variableName("LOG") + "=\"" + *env +
                             "\" not understood (debug, info, warning, error or off); using warning";
        }
    }
    return *gThreshold;
}

void writeLine(LogLevel level, std::string_view text)
{
    std::string line = prefix(level);
    line.reserve(line.size() + text.size() + 1);
    for (char c : text) {
        // Unsigned, so bytes from 0x80 up compare as large values and UTF-8 text passes unchanged;
        // a newline becomes \x0A, while a tab stays.
        auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", u);
            line += escaped;
        } else {
            line += c;
        }
    }
    line += '\n';
    // One write per line, so lines from two threads never interleave.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

std::optional<LogLevel> parseLogLevel(std::string_view text)
{
    if (text == "debug")
        return LogLevel::Debug;
    if (text == "info")
        return LogLevel::Info;
    if (text == "warning")
        return LogLevel::Warning;
    if (text == "error")
        return LogLevel::Error;
    if (text == "off")
        return LogLevel::Off;
    return std::nullopt;
}

void logMessage(LogLevel level, std::string_view text)
{
    if (level == LogLevel::Off)
        return;
    LogSink sink;
    LogLevel threshold;
    std::string complaint;
    {
        std::lock_guard lock(gMutex);
        sink = gSink;
        threshold = thresholdLocked();
        // Swapping leaves the shared string empty, so one thread alone reports the complaint.
        complaint.swap(gComplaint);
    }
    if (!complaint.empty())
        writeLine(LogLevel::Warning, complaint);
    // Called without the lock, so a sink may itself log or change the settings; the mutex is not
    // recursive, and holding it here would deadlock.
    if (sink) {
        sink(level, text);
        return;
    }
    // Relies on the order of the enumerators: at Warning, Info is dropped and Error written, while
    // Off ranks above the real levels and silences them.
    if (level >= threshold)
        writeLine(level, text);
}

void logDebug(std::string_view text)
{
    logMessage(LogLevel::Debug, text);
}
void logInfo(std::string_view text)
{
    logMessage(LogLevel::Info, text);
}
void logWarning(std::string_view text)
{
    logMessage(LogLevel::Warning, text);
}
void logError(std::string_view text)
{
    logMessage(LogLevel::Error, text);
}

LogLevel logThreshold()
{
    std::lock_guard lock(gMutex);
    return thresholdLocked();
}

void setLogThreshold(LogLevel level)
{
    std::lock_guard lock(gMutex);
    gThreshold = level;
}

void resetLogThreshold()
{
    std::lock_guard lock(gMutex);
    gThreshold.reset();
    gComplaint.clear();
}

void setLogSink(LogSink sink)
{
    std::lock_guard lock(gMutex);
    gSink = std::move(sink);
}

} // namespace platform
