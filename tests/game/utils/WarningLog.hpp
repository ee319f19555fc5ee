#pragma once

#include "fw/tools/loggers/Log.hpp"

#include "support/RecordingLogger.hpp"

#include <memory>

namespace utils_test {

// Keeps the texts of the game's warnings; the other levels belong to other classes' tests.
class WarningLog : public testing_support::RecordingLogger {
public:
    WarningLog() : RecordingLogger("w", Form::Text) {}

    // A sink added to the log.
    static std::shared_ptr<WarningLog> listen()
    {
        auto log = std::make_shared<WarningLog>();
        bramble::Log::addLogger(log);
        return log;
    }
};

} // namespace utils_test
