#pragma once

#include "fw/tools/loggers/ILogger.hpp"
#include "platform/core/Logger.hpp"

namespace bramble {

// The desktop build's sink: hands every level to the platform log (standard error, with its
// threshold), so that warnings about bad data reach whoever runs the game. The mobile and web
// builds register no sink, as shipped.
class ConsoleLogger : public ILogger {
public:
    void d(const platform::Value& data, const ObjectRef& caller, const platform::Value& options) override;
    void i(const platform::Value& data, const ObjectRef& caller, const platform::Value& options) override;
    void e(const platform::Value& data, const ObjectRef& caller, const platform::Value& options) override;
    void w(const platform::Value& data, const ObjectRef& caller, const platform::Value& options) override;
    void clear() override {}

    // "[Caller] text": the caller's short class name, then the data's text form.
    static std::string format(const platform::Value& data, const ObjectRef& caller);

private:
    static void write(platform::LogLevel level, const platform::Value& data, const ObjectRef& caller);
};

} // namespace bramble
