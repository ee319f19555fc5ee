#pragma once

#include "fw/tools/loggers/ILogger.hpp"
#include "fw/tools/loggers/Log.hpp"

#include <memory>
#include <string>
#include <vector>

namespace utils_test {

// Keeps the warnings of the game's log; the other levels belong to other classes' tests.
class WarningLog : public bramble::ILogger {
public:
    void d(const platform::Value&, const bramble::ObjectRef&, const platform::Value&) override {}
    void i(const platform::Value&, const bramble::ObjectRef&, const platform::Value&) override {}
    void e(const platform::Value&, const bramble::ObjectRef&, const platform::Value&) override {}
    void w(const platform::Value& data, const bramble::ObjectRef&, const platform::Value&) override
    {
        lines.push_back(data.toText());
    }
    void clear() override {}

    // A sink added to the log.
    static std::shared_ptr<WarningLog> listen()
    {
        auto log = std::make_shared<WarningLog>();
        bramble::Log::addLogger(log);
        return log;
    }

    std::vector<std::string> lines;
};

} // namespace utils_test
