/*
 * Redirects standard error, runs log calls under a chosen BRAMBLE_LOG value and compares the
 * captured text exactly. The threshold can come from the environment or from setLogThreshold, and
 * it is process-wide state, so the helper puts both the variable and the threshold back before it
 * returns. A sink, once set, takes the messages in place of standard error until it is cleared
 * with nullptr.
 */
#include "platform/core/Logger.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using platform::LogLevel;

namespace {

// Runs fn with BRAMBLE_LOG set (or unset for nullptr) and answers what reached standard error.
template <class F> std::string stderrWith(const char* environment, F fn)
{
    const char* before = std::getenv("BRAMBLE_LOG");
    // Copied before setenv or unsetenv runs, since either may invalidate the pointer that getenv
    // returned.
    std::string saved = before ? before : "";
    if (environment)
        setenv("BRAMBLE_LOG", environment, 1);
    else
        unsetenv("BRAMBLE_LOG");
    // Makes the logger take the changed variable into account. The second reset, after the
    // variable is restored, also discards a threshold that fn set itself.
    platform::resetLogThreshold();
    testing::internal::CaptureStderr();
    fn();
    std::string out = testing::internal::GetCapturedStderr();
    if (before)
        setenv("BRAMBLE_LOG", saved.c_str(), 1);
    else
        unsetenv("BRAMBLE_LOG");
    platform::resetLogThreshold();
    return out;
}

void logOneOfEach()
{
    platform::logDebug("d");
    platform::logInfo("i");
    platform::logWarning("w");
    platform::logError("e");
}

} // namespace

TEST(Logger, TheEnvironmentSetsTheThreshold)
{
    struct Row {
        const char* environment;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {nullptr, "[warning] w\n[error] e\n"},
        {"", "[warning] w\n[error] e\n"},
        {"debug", "[debug] d\n[info] i\n[warning] w\n[error] e\n"},
        {"info", "[info] i\n[warning] w\n[error] e\n"},
        {"warning", "[warning] w\n[error] e\n"},
        {"error", "[error] e\n"},
        {"off", ""},
        {"loud", "[warning] BRAMBLE_LOG=\"loud\" not understood (debug, info, warning, error or off); using "
                 "warning\n[warning] w\n[error] e\n"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(stderrWith(row.environment, logOneOfEach), row.expected)
            << (row.environment ? row.environment : "(unset)");
}

TEST(Logger, ASinkHearsEveryLevelInsteadOfStandardError)
{
    std::vector<std::pair<LogLevel, std::string>> heard;
    // The sink hears even debug text under "off", so the threshold does not filter it. With the
    // sink gone, the Error threshold applies again and the warning is dropped.
    std::string out = stderrWith("off", [&] {
        platform::setLogSink([&](LogLevel level, std::string_view text) { heard.emplace_back(level, text); });
        logOneOfEach();
        platform::setLogSink(nullptr);
        platform::setLogThreshold(LogLevel::Error);
        platform::logWarning("dropped");
        platform::logError("back on stderr");
    });
    EXPECT_EQ(heard, (std::vector<std::pair<LogLevel, std::string>>{{LogLevel::Debug, "d"},
                                                                    {LogLevel::Info, "i"},
                                                                    {LogLevel::Warning, "w"},
                                                                    {LogLevel::Error, "e"}}));
    EXPECT_EQ(out, "[error] back on stderr\n");
}

TEST(Logger, ControlCharactersCannotForgeLines)
{
    std::string out =
        stderrWith(nullptr, [] { platform::logWarning("bad name \"a\n[error] fake\x1b[2J\"\tok"); });
    // The newline turns into the four visible characters \x0A and the escape into \x1B, so the
    // message stays on one line; the quotes and the tab pass unchanged.
    EXPECT_EQ(out, "[warning] bad name \"a\\x0A[error] fake\\x1B[2J\"\tok\n");
}
