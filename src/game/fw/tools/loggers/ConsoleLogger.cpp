/*
 * Writes each log call as one line to the platform log. The four level methods pass their level to
 * write(), which checks the threshold and only then has format() build the text; the options
 * argument is ignored at every level.
 */
#include "fw/tools/loggers/ConsoleLogger.hpp"

#include "platform/core/Json.hpp"

namespace bramble {

std::string ConsoleLogger::format(const platform::Value& data, const ObjectRef& caller)
{
    // Scalars and null use their plain text, so a string is logged without JSON quotes; other
    // values are written as JSON.
    std::string text = data.isString() || data.isNumber() || data.isBool() || data.isNullish()
                           ? data.toText()
                           : platform::toJson(data);
    if (caller.isNull())
        return text;
    std::string name = caller.qualifiedClassName();
    // Cuts after the last "::", so "fw.tools.log::Foo" becomes "Foo"; a name without a package is
    // kept whole.
    if (auto at = name.rfind("::"); at != std::string::npos)
        name = name.substr(at + 2);
    return "[" + name + "] " + text;
}

void ConsoleLogger::write(platform::LogLevel level, const platform::Value& data, const ObjectRef& caller)
{
    // Formatting costs; skip it when the platform log would drop the line anyway.
    if (level < platform::logThreshold())
        return;
    platform::logMessage(level, format(data, caller));
}

void ConsoleLogger::d(const platform::Value& data, const ObjectRef& caller, const platform::Value&)
{
    write(platform::LogLevel::Debug, data, caller);
}

void ConsoleLogger::i(const platform::Value& data, const ObjectRef& caller, const platform::Value&)
{
    write(platform::LogLevel::Info, data, caller);
}

void ConsoleLogger::w(const platform::Value& data, const ObjectRef& caller, const platform::Value&)
{
    write(platform::LogLevel::Warning, data, caller);
}

void ConsoleLogger::e(const platform::Value& data, const ObjectRef& caller, const platform::Value&)
{
    write(platform::LogLevel::Error, data, caller);
}

} // namespace bramble
