#pragma once

#include "fw/tools/loggers/ILogger.hpp"
#include "fw/tools/log/ObjectRef.hpp"
#include "platform/core/Value.hpp"

#include <memory>
#include <vector>

namespace bramble {

// The logging facade: every call goes to each registered sink in the order of registration.
// As shipped no sink is registered, so every call returns at once. Never pass keys or tokens.
class Log {
public:
    Log() = delete;

    // Sinks are never removed; a sink added twice hears every call twice.
    static void addLogger(std::shared_ptr<ILogger> logger);

    static void d(const platform::Value& data, const ObjectRef& caller = nullptr,
                  const platform::Value& options = nullptr);
    static void i(const platform::Value& data, const ObjectRef& caller = nullptr,
                  const platform::Value& options = nullptr);
    static void w(const platform::Value& data, const ObjectRef& caller = nullptr,
                  const platform::Value& options = nullptr);
    static void e(const platform::Value& data, const ObjectRef& caller = nullptr,
                  const platform::Value& options = nullptr);
    static void clear();

    // Drops every sink (tests).
    static void reset();

private:
    using Level = void (ILogger::*)(const platform::Value&, const ObjectRef&, const platform::Value&);
    static void dispatch(Level level, const platform::Value& data, const ObjectRef& caller,
                         const platform::Value& options);

    static std::vector<std::shared_ptr<ILogger>> _loggers;
};

} // namespace bramble
