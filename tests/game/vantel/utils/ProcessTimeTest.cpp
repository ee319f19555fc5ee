/*
 * Times named steps against a manual clock and checks both the milliseconds ProcessTime returns
 * and the lines it writes. Time moves only through clock.advanceMs(), which makes each result
 * exact. A measured line has to reach two places, the console and the logger, so the two recorders
 * are read side by side.
 */
#include "vantel/utils/ProcessTime.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "utils/logger/log.hpp"
#include "platform/core/Clock.hpp"

#include "support/RecordingLogger.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using bramble::ProcessTime;
using testing_support::RecordingLogger;

class LinesConsole : public bramble::ILogConsole {
public:
    void log(const std::string& text) override { lines.push_back(text); }
    // Leaves a mark in the list, so an unexpected clear would show up as an extra line.
    void clear() override { lines.push_back("<clear>"); }
    std::vector<std::string> lines;
};

class ProcessTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProcessTime::reset();
        platform::installClock(&clock);
        bramble::Log::addLogger(logger);
        bramble::installLogConsole(&console);
    }
    void TearDown() override
    {
        // The clock and the console were installed as plain pointers to members of this fixture,
        // so they are taken out before those members are destroyed.
        ProcessTime::reset();
        platform::installClock(nullptr);
        bramble::Log::reset();
        bramble::installLogConsole(nullptr);
    }

    static std::string lineFor(const std::string& name, long long ms)
    {
        return "ProcessTime : " + name + " -> time = " + std::to_string(ms) + " [ProcessTime]";
    }

    platform::ManualClock clock;
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    LinesConsole console;
};

TEST_F(ProcessTimeTest, MeasuresWholeMillisecondsAndWritesOneLineToEachPath)
{
    clock.advanceMs(1234.7);
    EXPECT_EQ(ProcessTime::start("CMD_LOAD_CONFIG"), 1234);
    clock.advanceMs(250.6); // 1485.3: whole milliseconds on both ends
    // Both ends are cut to whole milliseconds before subtracting: 1485 - 1234 = 251, although only
    // 250.6 passed.
    EXPECT_EQ(ProcessTime::stop("CMD_LOAD_CONFIG"), 251);

    ASSERT_EQ(console.lines, std::vector<std::string>{lineFor("CMD_LOAD_CONFIG", 251)});
    ASSERT_EQ(logger->lines, std::vector<std::string>{"i:" + lineFor("CMD_LOAD_CONFIG", 251)});
    EXPECT_EQ(logger->callerOf(0), nullptr);
}

TEST_F(ProcessTimeTest, LimitsAndTheDebugFlagDecideWhetherALineIsWritten)
{
    struct Row {
        const char* name;
        std::int64_t limit; // -1: the default
        double stepMs;
        bool debug;
        bool written;
    };
    const std::vector<Row> rows = {
        {"same millisecond, default limit", -1, 0, true, true},
        {"below the limit", 500, 499, true, false},
        {"at the limit", 500, 500, true, true},
        {"above the limit", 500, 501, true, true},
        {"debug off", -1, 40, false, false},
    };
    for (const auto& row : rows) {
        console.lines.clear();
        logger->lines.clear();
        // The flag silences the output only; stop() must still return the elapsed time, 40 in the
        // last row.
        ProcessTime::DEBUG = row.debug;
        if (row.limit == -1)
            ProcessTime::start(row.name);
        else
            ProcessTime::start(row.name, row.limit);
        clock.advanceMs(row.stepMs);
        EXPECT_EQ(ProcessTime::stop(row.name), std::int64_t(row.stepMs)) << row.name;
        // The limit is inclusive: with 500, a step of 499 writes nothing and one of 500 writes its
        // line.
        EXPECT_EQ(console.lines.size(), row.written ? 1u : 0u) << row.name;
        EXPECT_EQ(logger->lines.size(), row.written ? 1u : 0u) << row.name;
    }
}

TEST_F(ProcessTimeTest, StopKeepsTheRecordAndStartReplacesIt)
{
    ProcessTime::start("Models :: saveDB");
    clock.advanceMs(100);
    EXPECT_EQ(ProcessTime::stop("Models :: saveDB"), 100);
    clock.advanceMs(50);
    EXPECT_EQ(ProcessTime::stop("Models :: saveDB"), 150); // again from the same start

    ProcessTime::start("Models :: saveDB");
    clock.advanceMs(7);
    EXPECT_EQ(ProcessTime::stop("Models :: saveDB"), 7);

    // Steps are kept apart by name.
    ProcessTime::start("PRELOADER");
    clock.advanceMs(10);
    ProcessTime::start("CMD_INIT_ANE");
    clock.advanceMs(5);
    EXPECT_EQ(ProcessTime::stop("CMD_INIT_ANE"), 5);
    // The outer step kept running while the inner one was measured: 10 + 5 = 15.
    EXPECT_EQ(ProcessTime::stop("PRELOADER"), 15);
}

TEST_F(ProcessTimeTest, StopOfAStepNeverStartedAnswersZeroWithAWarning)
{
    // Moves the clock off zero, so that a time counted from the clock's beginning would give 900
    // and not pass for the expected 0.
    clock.advanceMs(900);
    EXPECT_EQ(ProcessTime::stop("CMD_NEVER"), 0);
    // The warning goes to the logger alone, unlike a measured line.
    EXPECT_TRUE(console.lines.empty());
    ASSERT_EQ(logger->lines.size(), 1u);
    EXPECT_EQ(logger->count("w:"), 1u);
    EXPECT_NE(logger->lines[0].find("CMD_NEVER"), std::string::npos);
}

} // namespace
