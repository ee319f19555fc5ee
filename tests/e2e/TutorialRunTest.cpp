// A new player's whole tutorial played by the real binary, headless, on a fresh storage folder:
// the intro's Play, then only what the farmer asks for, a tap anywhere for each speech bubble and
// a press of each button the arrow points at, at the times the script's delays allow. Then a
// restart, which does not start the tutorial again, and a run stopped inside a chapter, which
// the next start plays again from that chapter's first action with the game as it was before it.
#include "e2e/BrambleRun.hpp"
#include "e2e/LoopSave.hpp"
#include "support/LoopbackCollector.hpp"
#include "support/TestPaths.hpp"

#include "platform/core/Json.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::Value;

// A tap on the sky: while a speech bubble shows, the shield takes it wherever it lands.
constexpr const char* kBubbleTap = "480,120@";

struct Step {
    const char* press; // a focus id, or nullptr for a tap that moves a speech bubble on
    double at;         // game seconds
};

// Each chapter's steps, in game seconds from the start; the comments say what each one answers.
// A speech bubble is tapped a second or more after it shows, a button pressed a second after
// the arrow points at it (each lift follows the script's delay after the step before).
const std::vector<Step> kWelcome = {
    {nullptr, 4.5}, {nullptr, 5.5}, {nullptr, 6.5}, // hello, luggages, race intro; the scripted race
    {nullptr, 43},  {nullptr, 44},  {nullptr, 45},  {nullptr, 46}, {nullptr, 47}, // the result's five
};
const std::vector<Step> kFirstLamb = {
    {nullptr, 49.5},       {nullptr, 50.5}, {nullptr, 51.5}, {nullptr, 52.5}, {nullptr, 53.5}, // home's five
    {"adopt", 55.5},       {nullptr, 57.5},                  // the customisation
    {"perso_valid", 58.5}, {nullptr, 60.5}, {nullptr, 61.5}, // home again
};
const std::vector<Step> kFirstItem = {
    {"garage", 64},          {nullptr, 66},     {"garage_back", 67},
    {"garage_item_0", 68.5}, {"buySoft", 70.5}, {nullptr, 72.5}, // on its way; delivered at 101.5
    {nullptr, 106.5},        {"equip", 107.5},  {nullptr, 109},  // arrived, worn, off home
    {"back", 110},           {"back", 111.5},                    // the item strip closed, then home
};
const std::vector<Step> kFirstSponsor = {
    {"sponsors", 113.5}, {nullptr, 115}, {"active", 116}, {"friend_farmer", 118},
    {"active", 119},     {nullptr, 121}, {"back", 122},
};
// The ranked race's result shows at 160.9; Continue leads home, where the tutorial ends.
const std::vector<Step> kFirstRace = {
    {nullptr, 124},
    {"race", 125},
    {nullptr, 126.5},
    {"race_bronze", 127.5},
    {"race_ranked_run", 129.5},
    {nullptr, 163.5},
    {"race_continue", 164.5},
};
constexpr double kEnd = 170;

std::vector<std::string> steps(std::initializer_list<const std::vector<Step>*> chapters, double shift = 0)
{
    std::vector<std::string> args = {"--tap", "370,588@3"};
    for (const auto* chapter : chapters)
        for (const Step& step : *chapter) {
            const std::string at = std::to_string(step.at - shift);
            if (step.press) {
                args.insert(args.end(), {"--press", std::string(step.press) + "@" + at});
            } else {
                args.insert(args.end(), {"--tap", kBubbleTap + at});
            }
        }
    return args;
}

e2e::Outcome play(const fs::path& folder, std::vector<std::string> steps, double seconds,
                  std::vector<std::string> env = {})
{
    std::vector<std::string> args = {"--headless",    "--seed",         "3",     "--storage",
                                     folder.string(), "--trace-events", "--log", "warning"};
    args.insert(args.end(), steps.begin(), steps.end());
    args.insert(args.end(), {"--seconds", std::to_string(seconds)});
    e2e::Launch launch;
    launch.env = std::move(env);
    return e2e::run(testing_support::binDir() / "bramble", args, {}, launch);
}

std::vector<std::int64_t> finishedChapters(const Value& save)
{
    std::vector<std::int64_t> ids;
    for (const Value& row : save.get("ftu").items())
        if (row.get("finished").asBool())
            ids.push_back(row.get("id").asInt());
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::size_t adoptedAnimals(const Value& save)
{
    const auto rows = save.get("animals").items();
    return static_cast<std::size_t>(std::count_if(
        rows.begin(), rows.end(), [](const Value& row) { return row.get("adopted").asBool(); }));
}

std::size_t count(const std::string& trace, const std::string& line)
{
    const auto said = e2e::lines(trace);
    return static_cast<std::size_t>(std::count(said.begin(), said.end(), line));
}

std::vector<int> arrivedIds(const testing_support::LoopbackCollector& collector)
{
    std::vector<int> ids;
    for (const std::string& body : collector.bodies()) {
        const auto batch = platform::parseJson(body);
        if (batch.ok())
            for (const Value& event : batch.value().get("events").items())
                ids.push_back(static_cast<int>(event.get("eid").toInt()));
    }
    return ids;
}

const std::string kBuild = "UIEvent.CMD_BUILD_FTU";
const std::string kSave = "EventFTU.CMD_SAVE";

TEST(TutorialByPresses, ANewPlayerPlaysItToItsEndAndARestartLeavesItFinished)
{
    testing_support::TempDir dir;
    const fs::path folder = dir.path() / "storage";
    testing_support::LoopbackCollector collector;
    const e2e::Outcome run =
        play(folder, steps({&kWelcome, &kFirstLamb, &kFirstItem, &kFirstSponsor, &kFirstRace}), kEnd,
             {"BRAMBLE_SETTING_INSIGHT_URL=" + collector.url()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("no screen shown hands out"), std::string::npos) << run.err;
    EXPECT_TRUE(e2e::saveWarnings(run).empty()) << run.err;
    EXPECT_EQ(count(run.out, kBuild), 1u) << run.out;
    EXPECT_EQ(count(run.out, kSave), 5u) << run.out;
    EXPECT_EQ(e2e::missingInOrder(run.out, {kBuild,
                                            "EventFTU.CMD_FAKE_RACE",
                                            e2e::kResult,
                                            "EventFTU.CMD_REDIRECT",
                                            kSave,
                                            "UIEvent.CMD_BUILD_CUSTO",
                                            "EventAnimal.CMD_CONFIRM_CUSTO",
                                            kSave,
                                            "UIEvent.CMD_BUILD_GARAGE",
                                            "EventAnimalItem.CMD_BUY",
                                            "EventAnimalItem.DELIVERED",
                                            "EventAnimalItem.CMD_EQUIP",
                                            kSave,
                                            "UIEvent.CMD_BUILD_SPONSORSHEEP",
                                            "EventSponsor.CMD_UNLOCK",
                                            kSave,
                                            e2e::kMaps,
                                            e2e::kLaunch,
                                            e2e::kResult,
                                            e2e::kHome,
                                            kSave,
                                            "UIEvent.HIDE"}),
              "")
        << run.out;

    // Every chapter is on disk, the player's tutorial is over, and what it led to was kept.
    const Value save = e2e::readSave(folder);
    EXPECT_EQ(finishedChapters(save), (std::vector<std::int64_t>{0, 1, 2, 3, 4}))
        << platform::toJson(save.get("ftu"));
    ASSERT_EQ(save.get("users").items().size(), 1u);
    EXPECT_EQ(save.get("users").items().front().get("ftu").asInt(), 1);
    EXPECT_EQ(adoptedAnimals(save), 1u) << platform::toJson(save.get("animals"));
    const auto items = save.get("animalsItems").items();
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const Value& row) {
        return row.get("purchased").asBool() && row.get("equipped").asBool();
    })) << platform::toJson(save.get("animalsItems"));
    EXPECT_TRUE(e2e::rowOf(save, "sponsors", "id", 0).get("unlocked").asBool())
        << platform::toJson(save.get("sponsors"));
    // The scripted race and the ranked one are both counted.
    const auto races = save.get("races").items();
    const auto ran = [](const Value& row) {
        return row.get("win").asInt() + row.get("lose").asInt() + row.get("draw").asInt();
    };
    EXPECT_EQ(ran(e2e::rowOf(save, "races", "id", 99999)), 1) << platform::toJson(save.get("races"));
    EXPECT_TRUE(std::any_of(races.begin(), races.end(), [&](const Value& row) {
        return row.get("id").asInt() != 99999 && ran(row) == 1;
    })) << platform::toJson(save.get("races"));

    // Each chapter's save point was reported, then the end of the tutorial.
    const std::vector<int> ids = arrivedIds(collector);
    std::vector<int> tutorial;
    std::copy_if(ids.begin(), ids.end(), std::back_inserter(tutorial),
                 [](int id) { return id >= 30000 && id < 31000; });
    std::vector<int> closing;
    std::copy_if(tutorial.begin(), tutorial.end(), std::back_inserter(closing), [](int id) {
        return id == 30010 || id == 30110 || id == 30207 || id == 30308 || id == 30407 || id == 30999;
    });
    EXPECT_EQ(closing, (std::vector<int>{30010, 30110, 30207, 30308, 30407, 30999}))
        << "arrived: " << ::testing::PrintToString(tutorial);

    // A restart goes straight to home, without the farmer.
    const e2e::Outcome again = play(folder, {"--tap", "370,588@3"}, 10);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(e2e::missingInOrder(again.out, {"EventFTU.CMD_CHECK", e2e::kHome}), "") << again.out;
    EXPECT_EQ(again.out.find(kBuild), std::string::npos) << again.out;
}

// Stopped after the customisation was confirmed but before the chapter's save point: the saves
// the game asked for inside the chapter wrote nothing, so the next start has no adopted animal
// and plays the first lamb's chapter again from its first speech, not the welcome.
TEST(TutorialByPresses, ARunStoppedInsideAChapterResumesAtThatChapter)
{
    testing_support::TempDir dir;
    const fs::path folder = dir.path() / "storage";
    const std::vector<Step> toTheCustomisation(kFirstLamb.begin(), kFirstLamb.begin() + 8);
    const e2e::Outcome stopped = play(folder, steps({&kWelcome, &toTheCustomisation}), 60);
    ASSERT_EQ(stopped.exitCode, 0) << stopped.err;
    ASSERT_EQ(e2e::missingInOrder(stopped.out,
                                  {kSave, "EventAnimal.CMD_CONFIRM_CUSTO", "EventApplication.CMD_SAVE"}),
              "")
        << stopped.out;
    EXPECT_EQ(count(stopped.out, kSave), 1u) << stopped.out;
    const Value before = e2e::readSave(folder);
    EXPECT_EQ(finishedChapters(before), (std::vector<std::int64_t>{0}))
        << platform::toJson(before.get("ftu"));
    EXPECT_EQ(adoptedAnimals(before), 0u) << platform::toJson(before.get("animals"));
    EXPECT_EQ(before.get("users").items().front().get("ftu").asInt(), 0);

    // The first lamb's steps again, as soon as home shows: its first speech comes at once.
    const double shift = kFirstLamb.front().at - kWelcome.front().at;
    const e2e::Outcome resumed = play(folder, steps({&kFirstLamb}, shift), kFirstLamb.back().at - shift + 3);
    ASSERT_EQ(resumed.exitCode, 0) << resumed.err;
    EXPECT_EQ(resumed.err.find("no screen shown hands out"), std::string::npos) << resumed.err;
    EXPECT_EQ(resumed.out.find("EventFTU.CMD_FAKE_RACE"), std::string::npos) << resumed.out;
    EXPECT_EQ(e2e::missingInOrder(
                  resumed.out, {kBuild, "UIEvent.CMD_BUILD_CUSTO", "EventAnimal.CMD_CONFIRM_CUSTO", kSave}),
              "")
        << resumed.out;
    const Value after = e2e::readSave(folder);
    EXPECT_EQ(finishedChapters(after), (std::vector<std::int64_t>{0, 1}))
        << platform::toJson(after.get("ftu"));
    EXPECT_EQ(adoptedAnimals(after), 1u) << platform::toJson(after.get("animals"));
}

} // namespace
