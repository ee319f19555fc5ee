// The loop a player goes round, played by the real binary from a script of presses on a saved
// game that can race: the intro's Play, home, the map, the bronze tier's ranked race replayed to
// its finish, the result, home again. What the finish settles is saved, found again by the next
// start, and a kill at any moment leaves a whole save behind.
#include "e2e/BrambleRun.hpp"
#include "e2e/LoopSave.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using e2e::Outcome;
using platform::Value;

const std::string kMaps = "UIEvent.CMD_BUILD_MAPS";
const std::string kLaunch = "EventRace.CMD_LAUNCH";
const std::string kFinish = "EventRace.CMD_FINISH";
const std::string kResult = "UIEvent.CMD_BUILD_RACE_RESULT";
const std::string kHome = "UIEvent.CMD_BUILD_HOME";

// Game times, with seconds of margin: home shows at 3.1 s, the map at 7.7 s, the race is
// launched at 11 s and finishes at 42.2 s, home is back at 50.1 s.
const std::vector<std::string> kLoop = {"--tap",   "370,588@3",           "--press", "race@7",
                                        "--press", "race_bronze@9",       "--press", "race_ranked_run@11",
                                        "--press", "race_continue@50",    "--seconds", "54"};
constexpr double kLoopEnds = 54;
constexpr double kFinishesAt = 42.2;

Outcome playLoop(const fs::path& folder, int seed, const e2e::Launch& launch = {})
{
    std::vector<std::string> args = {"--headless", "--seed",  std::to_string(seed), "--storage",
                                     folder.string(), "--trace-events", "--log", "warning"};
    args.insert(args.end(), kLoop.begin(), kLoop.end());
    return e2e::run(testing_support::binDir() / "bramble", args, {}, launch);
}

// A start up to home, stopped there.
Outcome startToHome(const fs::path& folder)
{
    return e2e::run(testing_support::binDir() / "bramble",
                    {"--headless", "--storage", folder.string(), "--trace-events", "--log", "warning", "--tap",
                     "370,588@3", "--seconds", "10"},
                    [](const std::string& line, bool stdErr, auto) { return !stdErr && line == kHome; });
}

// The trace's lines in order, each after the one before.
std::string missingInOrder(const std::string& trace, const std::vector<std::string>& wanted)
{
    const auto said = e2e::lines(trace);
    auto at = said.begin();
    for (const std::string& line : wanted) {
        at = std::find(at, said.end(), line);
        if (at == said.end())
            return line;
        ++at;
    }
    return "";
}

// Warnings of the start about the save: one it could not use, moved aside, or left half-written.
std::vector<std::string> saveWarnings(const Outcome& run)
{
    std::vector<std::string> found;
    for (const std::string& line : e2e::lines(run.err))
        if ((line.starts_with("[warning]") || line.starts_with("[error]")) &&
            (line.find("DBBrambleSprint") != std::string::npos || line.find("SQL") != std::string::npos ||
             line.find("database") != std::string::npos || line.find("save") != std::string::npos))
            found.push_back(line);
    return found;
}

// The prepared folder, made once for the program's tests.
const fs::path& preparedSave()
{
    static testing_support::TempDir dir;
    static bool made = false;
    if (!made) {
        made = true;
        EXPECT_EXIT(e2e::prepareRacingSave(dir.path()), ::testing::ExitedWithCode(0), "");
    }
    return dir.path();
}

TEST(LoopByPresses, PlaysTheLoopAndSavesWhatTheFinishSettlesRepeatably)
{
    const fs::path& prepared = preparedSave();
    // For playing the loop by hand on the same kind of save.
    if (const char* keep = std::getenv("BRAMBLE_KEEP_SAVE"))
        e2e::copyFolder(prepared, keep);
    const Value before = e2e::readSave(prepared);
    ASSERT_EQ(before.get("animals").items().size(), 1u);
    ASSERT_TRUE(before.get("animals").items().front().get("adopted").asBool());

    testing_support::TempDir runs;
    const fs::path first = runs.path() / "first";
    const fs::path second = runs.path() / "second";
    e2e::copyFolder(prepared, first);
    e2e::copyFolder(prepared, second);
    // Both at once: each takes the loop's game time in real time.
    auto other = std::async(std::launch::async, [&] { return playLoop(second, 31); });
    const Outcome run = playLoop(first, 31);
    const Outcome again = other.get();

    for (const Outcome* played : {&run, &again}) {
        ASSERT_EQ(played->exitCode, 0) << played->err;
        EXPECT_EQ(played->err.find("no screen shown hands out"), std::string::npos) << played->err;
        EXPECT_EQ(missingInOrder(played->out, {kHome, kMaps, kLaunch, kFinish, kResult, kHome}), "") << played->out;
        const auto trace = e2e::lines(played->out);
        EXPECT_EQ(std::count(trace.begin(), trace.end(), kFinish), 1);
        EXPECT_TRUE(saveWarnings(*played).empty()) << played->err;
    }

    const Value after = e2e::readSave(first);
    const e2e::Settlement settled = e2e::settlementBetween(before, after, first);
    EXPECT_EQ(settled.wrong, "") << platform::toJson(after);
    EXPECT_GT(after.get("v").asInt(), before.get("v").asInt());
    // The same seed, the same presses: the same race, the same save.
    EXPECT_EQ(platform::toJson(e2e::withoutClock(e2e::readSave(second))), platform::toJson(e2e::withoutClock(after)));

    // The next start finds the settled game.
    const Outcome next = startToHome(first);
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_NE(missingInOrder(next.out, {kHome}), kHome) << next.out;
    EXPECT_TRUE(saveWarnings(next).empty()) << next.err;
    const Value found = e2e::readSave(first);
    for (const char* table : {"users", "races", "animals"})
        EXPECT_EQ(platform::toJson(e2e::withoutClock(found).get(table)),
                  platform::toJson(e2e::withoutClock(after).get(table)))
            << table;
}

// One kill: when, and what the save read after it was.
struct Trial {
    std::string anchor; // the line the delay counts from; none: from the start
    std::chrono::nanoseconds delay{0};
    std::string describe() const
    {
        return (anchor.empty() ? std::string("the start") : anchor) + " + " +
               std::to_string(static_cast<double>(delay.count()) / 1e6) + " ms";
    }
};

// Killed at random moments of the loop, many around the launch's and the finish's saves, each
// trial on its own copy of the prepared save: what the next start reads is always the whole
// save of before the race, of after its launch, or of after its finish, and the game starts on
// it as on any save.
TEST(LoopKilled, EveryKillLeavesAWholeSaveOfBeforeOrAfter)
{
    const fs::path& prepared = preparedSave();
    testing_support::TempDir runs;

    std::mt19937 random(20261229);
    std::vector<Trial> trials;
    auto near = [&](const std::string& anchor, double fromMs, double toMs, int count) {
        std::uniform_real_distribution<double> ms(fromMs, toMs);
        for (int i = 0; i < count; ++i)
            trials.push_back({anchor, std::chrono::nanoseconds(static_cast<std::int64_t>(ms(random) * 1e6))});
    };
    near(kFinish, 0, 3, 8);  // inside the finish's save, or just after
    near(kFinish, 3, 40, 2); // the result screen coming
    near(kLaunch, 0, 3, 4);  // inside the launch's save
    near("", 500, (kFinishesAt - 3) * 1000, 4);
    near("", (kFinishesAt - 3) * 1000, kLoopEnds * 1000, 4);

    // What an unkilled loop leaves: the race launched (stopped by its own end mid-race), and
    // the whole loop.
    const fs::path launched = runs.path() / "launched";
    const fs::path finished = runs.path() / "finished";
    e2e::copyFolder(prepared, launched);
    e2e::copyFolder(prepared, finished);
    auto midRace = std::async(std::launch::async, [&] {
        return e2e::run(testing_support::binDir() / "bramble",
                        {"--headless", "--seed", "5", "--storage", launched.string(), "--tap", "370,588@3",
                         "--press", "race@7", "--press", "race_bronze@9", "--press", "race_ranked_run@11",
                         "--seconds", "20"});
    });
    auto whole = std::async(std::launch::async, [&] { return playLoop(finished, 5); });

    struct Result {
        Outcome killed;
        Outcome restarted;
    };
    std::vector<Result> results(trials.size());
    std::atomic<std::size_t> next{0};
    const unsigned workers = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 8u);
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            for (std::size_t i; (i = next++) < trials.size();) {
                const fs::path folder = runs.path() / ("trial" + std::to_string(i));
                e2e::copyFolder(prepared, folder);
                e2e::Launch launch;
                launch.killOn = trials[i].anchor;
                launch.killAfter = trials[i].delay;
                results[i].killed = playLoop(folder, 5, launch);
                // The start after the kill runs on a copy, the kill's own files left to be read.
                const fs::path copy = runs.path() / ("restart" + std::to_string(i));
                e2e::copyFolder(folder, copy);
                results[i].restarted = startToHome(copy);
            }
        });
    for (auto& worker : pool)
        worker.join();
    ASSERT_EQ(midRace.get().exitCode, 0);
    ASSERT_EQ(whole.get().exitCode, 0);

    const Value states[] = {e2e::withoutClock(e2e::readSave(prepared)), e2e::withoutClock(e2e::readSave(launched)),
                            e2e::withoutClock(e2e::readSave(finished))};
    const char* const names[] = {"before the race", "after its launch", "after its finish"};
    ASSERT_NE(platform::toJson(states[0]), platform::toJson(states[1]));
    ASSERT_NE(platform::toJson(states[1]), platform::toJson(states[2]));
    ASSERT_EQ(e2e::settlementBetween(states[1], states[2], finished).wrong, "");

    int seen[3] = {0, 0, 0};
    for (std::size_t i = 0; i < trials.size(); ++i) {
        SCOPED_TRACE("killed at " + trials[i].describe());
        const fs::path folder = runs.path() / ("trial" + std::to_string(i));
        EXPECT_EQ(results[i].killed.signal, SIGKILL) << "the run ended before its kill:\n" << results[i].killed.err;
        const std::string read = platform::toJson(e2e::withoutClock(e2e::readSave(folder)));
        int which = -1;
        for (int s = 0; s < 3; ++s)
            if (read == platform::toJson(states[s]))
                which = s;
        EXPECT_GE(which, 0) << "the save is none of the three:\n" << read;
        if (which >= 0)
            ++seen[which];
        const Outcome& next = results[i].restarted;
        EXPECT_EQ(next.exitCode, 0) << next.err;
        EXPECT_EQ(missingInOrder(next.out, {kHome}), "") << next.out;
        EXPECT_TRUE(saveWarnings(next).empty()) << next.err;
    }
    // The moments reached every part of the loop.
    for (int s = 0; s < 3; ++s)
        EXPECT_GT(seen[s], 0) << "no kill left the save " << names[s];
}

} // namespace
