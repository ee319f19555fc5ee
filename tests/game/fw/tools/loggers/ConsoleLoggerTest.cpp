/*
 * Checks the path from Log through ConsoleLogger to the platform log, with a sink lambda that
 * captures what arrives. Threshold, sink and logger list are global, so the tests put them back
 * before they end.
 */
#include "fw/tools/loggers/ConsoleLogger.hpp"

#include "fw/tools/loggers/Log.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using bramble::ConsoleLogger;
using bramble::Log;

namespace {
// It sits in an unnamed namespace, yet the expected prefix is just its class name in brackets.
struct Caller {
    int unused = 0;
};
} // namespace

TEST(ConsoleLogger, EveryLevelReachesThePlatformLogWithItsCaller)
{
    std::vector<std::pair<platform::LogLevel, std::string>> lines;
    platform::setLogThreshold(platform::LogLevel::Debug);
    // The text arrives as a string_view, and storing it in a std::string makes a copy that stays
    // valid after the call.
    platform::setLogSink([&](platform::LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
    Log::addLogger(std::make_shared<ConsoleLogger>());
    Caller caller;
    Log::d("debug", &caller);
    Log::i(42);
    Log::w(platform::Value::object({{"a", 1}}));
    Log::e("broken", &caller);
    Log::reset();
    // The sink refers to the local vector, so it must be removed before this function returns.
    platform::setLogSink(nullptr);
    platform::resetLogThreshold();

    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::make_pair(platform::LogLevel::Debug, std::string("[Caller] debug")));
    // A call made without a caller gives a line with no bracketed prefix.
    EXPECT_EQ(lines[1], std::make_pair(platform::LogLevel::Info, std::string("42")));
    EXPECT_EQ(lines[2], std::make_pair(platform::LogLevel::Warning, std::string(R"({"a":1})")));
    EXPECT_EQ(lines[3], std::make_pair(platform::LogLevel::Error, std::string("[Caller] broken")));
}

TEST(ConsoleLogger, LinesBelowTheThresholdAreNotEvenFormatted)
{
    int lines = 0;
    platform::setLogThreshold(platform::LogLevel::Warning);
    platform::setLogSink([&](platform::LogLevel, std::string_view) { ++lines; });
    ConsoleLogger logger;
    logger.d("x", nullptr, nullptr);
    logger.i("x", nullptr, nullptr);
    logger.w("x", nullptr, nullptr);
    platform::setLogSink(nullptr);
    platform::resetLogThreshold();
    // With the threshold at Warning the first two calls are dropped and only the third reaches the
    // sink.
    EXPECT_EQ(lines, 1);
}
