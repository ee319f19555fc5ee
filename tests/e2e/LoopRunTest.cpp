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
#include <iostream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using e2e::kFinish;
using e2e::kHome;
using e2e::kLaunch;
using e2e::kMaps;
using e2e::kResult;
using e2e::missingInOrder;
using e2e::Outcome;
using e2e::saveWarnings;
using e2e::startToHome;
using platform::Value;

// Game times, with seconds of margin: home shows at 3.1 s, the map at 7.7 s, the race is
// launched at 11 s and finishes at 42.2 s, home is back at 50.1 s.
const std::vector<std::string> kLoop = {"--tap",   "370,588@3",        "--press",   "race@7",
                                        "--press", "race_bronze@9",    "--press",   "race_ranked_run@11",
                                        "--press", "race_continue@50", "--seconds", "54"};
constexpr double kLoopEnds = 54;
constexpr double kFinishesAt = 42.2;

Outcome playLoop(const fs::path& folder, int seed, const e2e::Launch& launch = {})
{
    std::vector<std::string> args = {"--headless", "--seed",        std::to_string(seed),
                                     "--storage",  folder.string(), "--trace-events",
                                     "--log",      "warning"};
    args.insert(args.end(), kLoop.begin(), kLoop.end());
    return e2e::run(testing_support::binDir() / "bramble", args, {}, launch);
}

// A new player's save with the first animal adopted, and nothing played yet. With
// BRAMBLE_KEEP_SAVE=DIR it is kept in DIR, for playing the loop by hand.
TEST(PreparedSave, HoldsANewPlayerWithTheCurrentAnimalAdopted)
{
    const fs::path& prepared = e2e::preparedSave();
    if (const char* keep = std::getenv("BRAMBLE_KEEP_SAVE"))
        e2e::copyFolder(prepared, keep);
    const Value save = e2e::readSave(prepared);
    ASSERT_EQ(save.get("animals").items().size(), 1u);
    const Value& animal = save.get("animals").items().front();
    EXPECT_TRUE(animal.get("adopted").asBool());
    EXPECT_TRUE(animal.get("equipped").asBool());
    ASSERT_EQ(save.get("users").items().size(), 1u);
    const Value& player = save.get("users").items().front();
    EXPECT_EQ(player.get("ticketsCount").asInt(), player.get("maxTickets").asInt());
    EXPECT_EQ(player.get("xp").asInt(), 0);
    EXPECT_TRUE(save.get("races").items().empty());
}

TEST(LoopByPresses, PlaysTheLoopAndSavesWhatTheFinishSettlesRepeatably)
{
    const fs::path& prepared = e2e::preparedSave();
    const Value before = e2e::readSave(prepared);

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
        EXPECT_EQ(missingInOrder(played->out, {kHome, kMaps, kLaunch, kFinish, kResult, kHome}), "")
            << played->out;
        const auto trace = e2e::lines(played->out);
        EXPECT_EQ(std::count(trace.begin(), trace.end(), kFinish), 1);
        EXPECT_TRUE(saveWarnings(*played).empty()) << played->err;
    }

    const Value after = e2e::readSave(first);
    const e2e::Settlement settled = e2e::settlementBetween(before, after, first);
    EXPECT_EQ(settled.wrong, "") << platform::toJson(after);
    EXPECT_GT(after.get("v").asInt(), before.get("v").asInt());
    // The same seed, the same presses: the same race, the same save.
    EXPECT_EQ(platform::toJson(e2e::withoutClock(e2e::readSave(second))),
              platform::toJson(e2e::withoutClock(after)));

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

// The stable by presses: the garage from the footer, the head items' strip, the first item bought
// for hard currency (worn at once), home again by the header's back, and a race with it.
TEST(GarageByPresses, BuysAnItemForHardCurrencyWearsItAndRacesWithIt)
{
    const fs::path& prepared = e2e::preparedSave();
    const Value before = e2e::readSave(prepared);
    testing_support::TempDir runs;
    const fs::path folder = runs.path() / "garage";
    e2e::copyFolder(prepared, folder);
    const Outcome run = e2e::run(testing_support::binDir() / "bramble",
                                 {"--headless", "--seed", "31", "--storage", folder.string(), "--trace-events",
                                  "--log", "warning", "--tap", "370,588@3", "--press", "garage@7", "--press",
                                  "garage_head@9", "--press", "garage_item_0@11", "--press", "buyHard@13",
                                  "--press", "back@16", "--press", "race@19", "--press", "race_bronze@21",
                                  "--press", "race_ranked_run@23", "--seconds", "60"},
                                 {}, {});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("no screen shown hands out"), std::string::npos) << run.err;
    // Back from the garage, home shows again without a new build.
    EXPECT_EQ(missingInOrder(run.out, {kHome, "UIEvent.CMD_BUILD_GARAGE", "EventAnimalItem.CMD_BUY", kMaps, kLaunch,
                                       kFinish}),
              "")
        << run.out;
    EXPECT_TRUE(saveWarnings(run).empty()) << run.err;

    const Value after = e2e::readSave(folder);
    const auto owned = [](const Value& save) {
        std::vector<const Value*> rows;
        for (const Value& row : save.get("animalsItems").items())
            if (row.get("purchased").asBool())
                rows.push_back(&row);
        return rows;
    };
    ASSERT_EQ(owned(after).size(), owned(before).size() + 1) << platform::toJson(after.get("animalsItems"));
    const Value* bought = nullptr;
    for (const Value* row : owned(after)) {
        bool had = false;
        for (const Value* old : owned(before))
            had = had || old->get("id").asInt() == row->get("id").asInt();
        if (!had)
            bought = row;
    }
    ASSERT_NE(bought, nullptr);
    EXPECT_TRUE(bought->get("equipped").asBool()) << platform::toJson(*bought);
    const int hardBefore = before.get("users").items().front().get("hardMoney").asInt();
    const int hardAfter = after.get("users").items().front().get("hardMoney").asInt();
    EXPECT_LT(hardAfter, hardBefore);
    EXPECT_EQ(after.get("races").items().size(), 1u) << platform::toJson(after.get("races"));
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
    const fs::path& prepared = e2e::preparedSave();
    testing_support::TempDir runs;

    std::mt19937 random(20261229);
    std::vector<Trial> trials;
    auto near = [&](const std::string& anchor, double fromMs, double toMs, int count) {
        std::uniform_real_distribution<double> ms(fromMs, toMs);
        for (int i = 0; i < count; ++i)
            trials.push_back({anchor, std::chrono::nanoseconds(static_cast<std::int64_t>(ms(random) * 1e6))});
    };
    near(kFinish, 0, 3, 6);  // inside the finish's save, or just after
    // The result screen requested: the finish's save went before it, however slow the machine.
    near(kResult, 0, 40, 2);
    near(kLaunch, 0, 3, 3);  // inside the launch's save
    near("", 500, (kFinishesAt - 3) * 1000, 4);
    near("", (kFinishesAt - 3) * 1000, kLoopEnds * 1000, 3);
    // The longest first, so that the workers end together.
    auto lasts = [](const Trial& t) {
        return (t.anchor == kFinish || t.anchor == kResult ? kFinishesAt * 1e9
                : t.anchor == kLaunch                       ? 11e9
                                                            : 0) +
               double(t.delay.count());
    };
    std::stable_sort(trials.begin(), trials.end(),
                     [&](const Trial& a, const Trial& b) { return lasts(a) > lasts(b); });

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
        bool insideATransaction = false; // a journal was left to roll back
    };
    std::vector<Result> results(trials.size());
    std::atomic<std::size_t> next{0};
    // Each run keeps to real time on about one core.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency() * 2 / 3, 3u, 9u);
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
                for (const auto& file : fs::directory_iterator(folder / "db"))
                    results[i].insideATransaction |=
                        file.path().string().ends_with("-journal") || file.path().string().ends_with("-wal");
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

    const Value states[] = {e2e::withoutClock(e2e::readSave(prepared)),
                            e2e::withoutClock(e2e::readSave(launched)),
                            e2e::withoutClock(e2e::readSave(finished))};
    const char* const names[] = {"before the race", "after its launch", "after its finish"};
    ASSERT_NE(platform::toJson(states[0]), platform::toJson(states[1]));
    ASSERT_NE(platform::toJson(states[1]), platform::toJson(states[2]));
    ASSERT_EQ(e2e::settlementBetween(states[0], states[2], finished).wrong, "");

    int seen[3] = {0, 0, 0};
    for (std::size_t i = 0; i < trials.size(); ++i) {
        SCOPED_TRACE("killed at " + trials[i].describe());
        const fs::path folder = runs.path() / ("trial" + std::to_string(i));
        EXPECT_EQ(results[i].killed.signal, SIGKILL) << "the run ended before its kill:\n"
                                                     << results[i].killed.err;
        const Value save = e2e::withoutClock(e2e::readSave(folder));
        const std::string read = platform::toJson(save);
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
        // And the start kept what it found.
        const Value kept = e2e::withoutClock(e2e::readSave(runs.path() / ("restart" + std::to_string(i))));
        for (const char* table : {"users", "races", "animals"})
            EXPECT_EQ(platform::toJson(kept.get(table)), platform::toJson(save.get(table))) << table;
    }
    int inside = 0;
    for (const Result& r : results)
        inside += r.insideATransaction;
    std::cout << "[ kills    ] " << trials.size() << " kills left " << seen[0]
              << " saves of before the race, " << seen[1] << " of after its launch, " << seen[2]
              << " of after its finish; " << inside << " inside a transaction\n";
    // The moments reached every part of the loop.
    for (int s = 0; s < 3; ++s)
        EXPECT_GT(seen[s], 0) << "no kill left the save " << names[s];
}

} // namespace
