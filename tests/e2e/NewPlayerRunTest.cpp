// A player's first minutes past the tutorial (nothing adopted yet) played by the real binary, by
// presses alone: home's adopt button, the customisation validated with the animal as it came (its
// default name), home again with the footer's race button, a ranked race and its result, home
// once more; headless, and in a window on a virtual X display. Headless, the sponsors screen
// follows and the first sponsor is unlocked with the farmer. The tutorial's own run is in
// TutorialRunTest.
#include "e2e/BrambleRun.hpp"
#include "e2e/LoopSave.hpp"
#include "e2e/XvfbServer.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::Value;

const std::vector<std::string> kPresses = {
    "--tap",   "370,588@3",      "--press", "adopt@7",        "--press", "perso_valid@10",
    "--press", "race@14",        "--press", "race_bronze@16", "--press", "race_ranked_run@18",
    "--press", "race_continue@58"};
// Then, the race won, the first sponsor unlocked with the farmer's help from home's footer.
const std::vector<std::string> kSponsor = {"--press", "sponsors@62",      "--press", "active@66",
                                           "--press", "friend_farmer@69", "--press", "active@71"};

void playFirstMinutes(bool headless, const fs::path& folder)
{
    e2e::copyFolder(e2e::tutorialDoneSave(), folder);
    // A window's game runs in real time, where the frames before the launch (and so the draws
    // that decide the race) vary: only the headless run is sure to win, as the sponsor needs.
    const bool sponsor = headless;
    std::vector<std::string> args = {"--seed", "3", "--storage", folder.string(), "--trace-events", "--log",
                                     "warning"};
    if (headless)
        args.push_back("--headless");
    args.insert(args.end(), kPresses.begin(), kPresses.end());
    if (sponsor)
        args.insert(args.end(), kSponsor.begin(), kSponsor.end());
    args.insert(args.end(), {"--seconds", sponsor ? "76" : "62"});
    const e2e::Outcome run = e2e::run(testing_support::binDir() / "bramble", args, {}, {});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("no screen shown hands out"), std::string::npos) << run.err;
    EXPECT_EQ(e2e::missingInOrder(run.out, {e2e::kHome, "UIEvent.CMD_BUILD_CUSTO", "EventAnimal.CMD_CONFIRM_CUSTO",
                                            e2e::kHome, e2e::kMaps, e2e::kLaunch, e2e::kFinish, e2e::kResult,
                                            e2e::kHome}),
              "")
        << run.out;
    // A first adoption shows no confirmation and charges nothing.
    EXPECT_EQ(run.out.find("UIEvent.CMD_BUILD_CONFIRM_CUSTO"), std::string::npos);
    EXPECT_TRUE(e2e::saveWarnings(run).empty()) << run.err;

    // The save adopts nothing by itself: the one adopted animal is the one customised.
    const Value save = e2e::readSave(folder);
    std::vector<Value> adopted;
    for (const Value& row : save.get("animals").items())
        if (row.get("adopted").asBool())
            adopted.push_back(row);
    ASSERT_EQ(adopted.size(), 1u) << platform::toJson(save.get("animals"));
    EXPECT_FALSE(adopted.front().get("name").asString().empty()) << platform::toJson(adopted.front());
    EXPECT_EQ(save.get("races").items().size(), 1u) << platform::toJson(save.get("races"));
    if (!sponsor)
        return;
    EXPECT_EQ(e2e::missingInOrder(run.out, {"UIEvent.CMD_BUILD_SPONSORSHEEP", "UIEvent.CMD_BUILD_UNLOCK_SPONSOR",
                                            "EventSponsor.CMD_UNLOCK", "EventSponsor.UNLOCKED"}),
              "")
        << run.out;
    const Value first = e2e::rowOf(save, "sponsors", "id", 0);
    EXPECT_TRUE(first.get("unlocked").asBool()) << platform::toJson(save.get("sponsors"));
}

TEST(FirstMinutesByPresses, AdoptsRacesAndUnlocksTheFirstSponsorHeadless)
{
    testing_support::TempDir dir;
    playFirstMinutes(true, dir.path() / "storage");
}

TEST(FirstMinutesByPresses, AdoptsTheFirstAnimalAsItCameAndRacesInAWindow)
{
    if (!e2e::onPath("Xvfb"))
        GTEST_SKIP() << "Xvfb is not installed (Debian's xvfb)";
    testing_support::TempDir dir;
    e2e::XvfbServer server;
    const std::string failed = server.start(dir.path());
    ASSERT_TRUE(failed.empty()) << failed;
    playFirstMinutes(false, dir.path() / "storage");
}

} // namespace
