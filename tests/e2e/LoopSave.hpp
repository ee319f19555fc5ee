#pragma once

#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelLevels.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelSave.hpp"
#include "platform/core/Json.hpp"
#include "platform/core/Value.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Settings.hpp"

#include "e2e/BrambleRun.hpp"
#include "e2e/Findings.hpp"
#include "e2e/InProcessGame.hpp"
#include "support/GameState.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

// A saved game of a player who has finished the tutorial (testing_support::finishTutorial): a new
// player's folder, and with `adopted` its current animal adopted as the customisation screen
// adopts it, with its look as it came. Made by the whole game in this process on that folder,
// through its models, saved and stopped: run it in a death-test child (it ends the process).
[[noreturn]] inline void preparePlayerSave(const std::filesystem::path& folder, bool adopted)
{
    InProcessGame::Options options;
    options.storageDir = folder;
    InProcessGame game(options, {});
    Findings found(game);
    found.require(game.runUntil([] { return InProcessGame::loadingFinished(); }),
                  "the loading never finished");
    found.require(game.context() != nullptr, "no context");
    const std::string unfinished = testing_support::finishTutorial(game.context()->injector());
    found.require(unfinished.empty(), unfinished);
    auto& injector = game.context()->injector();
    if (adopted) {
        auto animals = injector.getInstance<bramble::ModelAnimals>();
        found.require(animals && animals->animal(), "no current animal");
        animals->adopt(animals->animal());
        found.require(animals->animal()->adopted(), "the current animal cannot be adopted");
    }
    const auto saved = injector.getInstance<bramble::ModelSave>()->saveDB();
    found.require(saved.ok(), "the player was not saved: " + saved.error());
    found.done();
}

// A saved game that can race: the tutorial finished and the current animal adopted.
[[noreturn]] inline void prepareRacingSave(const std::filesystem::path& folder)
{
    preparePlayerSave(folder, true);
}

// One prepared folder per kind for the whole test program, made on first use; never played on
// (copy it).
inline const std::filesystem::path& preparedPlayer(bool adopted)
{
    struct Prepared {
        testing_support::TempDir dir;
        bool made = false;
    };
    static Prepared prepared[2];
    Prepared& one = prepared[adopted ? 1 : 0];
    if (!one.made) {
        one.made = true;
        EXPECT_EXIT(preparePlayerSave(one.dir.path(), adopted), ::testing::ExitedWithCode(0), "");
    }
    return one.dir.path();
}

// The racing save (prepareRacingSave).
inline const std::filesystem::path& preparedSave()
{
    return preparedPlayer(true);
}

// A new player who has adopted nothing yet but has finished the tutorial: for a run that would
// start on an empty folder and is not about the tutorial.
inline const std::filesystem::path& tutorialDoneSave()
{
    return preparedPlayer(false);
}

// The save in the folder as the game's models read it at a start, as a cloud-save object (one
// list of rows per table) with the save row's version as "v"; the models are shown to `look`
// before they go.
inline platform::Value readSave(const std::filesystem::path& folder,
                                const std::function<void(testing_support::GameState&)>& look = {})
{
    const auto oldStorage = platform::storage::Folders::storageDir();
    platform::storage::Folders::setAppDir(testing_support::appDir());
    platform::storage::Folders::setStorageDir(folder);
    platform::storage::Settings::reload();
    testing_support::GameState::loadDataFiles(testing_support::assetsDir());
    platform::Value object;
    {
        auto storage = std::make_shared<bramble::SQLStorage>();
        storage->openDB("DBBrambleSprint", folder / "db");
        testing_support::GameState game(storage);
        game.save->pullDB();
        object = game.save->getCloudObject();
        object.set("v", platform::Value(game.save->v));
        if (look)
            look(game);
    }
    bramble::XMLManager::reset();
    bramble::Log::reset();
    platform::storage::Folders::setStorageDir(oldStorage);
    return object;
}

// The save without what the wall clock writes (when it was made, when the ticket refill
// started), which two runs of the same loop never share.
inline platform::Value withoutClock(platform::Value save)
{
    save.set("timestamp", platform::Value());
    platform::Value row = save.get("save");
    row.set("ts", platform::Value());
    save.set("save", row);
    platform::Value users = platform::Value::array();
    for (platform::Value row : save.get("users").items()) {
        row.set("tsTicket", platform::Value());
        users.push(row);
    }
    save.set("users", users);
    return save;
}

// The one row of the table whose field has that value, or null.
inline platform::Value rowOf(const platform::Value& save, const std::string& table, const std::string& field,
                             std::int64_t value)
{
    for (const auto& row : save.get(table).items())
        if (row.get(field).asInt() == value)
            return row;
    return platform::Value();
}

// What one race's settlement changed between two saves, checked against what the race and the
// levels pay as the game's models hold them: "" when the after save is the before save with
// one ticket price paid, one race counted and its rewards (and a level's, when one was gained)
// paid; otherwise what differs. The race and its outcome are told.
struct Settlement {
    std::int64_t raceId = -1;
    std::string outcome; // "win", "lose" or "draw"
    std::string wrong;
};

inline Settlement settlementBetween(const platform::Value& before, const platform::Value& after,
                                    const std::filesystem::path& folder)
{
    Settlement settled;
    auto fail = [&](const std::string& what) {
        settled.wrong += what + "\n";
        return settled;
    };
    for (const auto& row : after.get("races").items()) {
        const platform::Value old = rowOf(before, "races", "id", row.get("id").asInt());
        for (const char* counter : {"win", "lose", "draw"}) {
            const std::int64_t added = row.get(counter).asInt() - old.get(counter).asInt();
            if (added == 0)
                continue;
            if (added != 1 || settled.raceId >= 0)
                return fail("the race counters moved more than one race by one: " +
                            platform::toJson(after.get("races")));
            settled.raceId = row.get("id").asInt();
            settled.outcome = counter;
        }
    }
    if (settled.raceId < 0)
        return fail("no race was counted");
    const platform::Value was = before.get("users").items().at(0);
    const platform::Value is = after.get("users").items().at(0);
    std::int64_t cost = 0, soft = 0, hard = 0, xp = 0, levelSoft = 0, levelHard = 0;
    bool levelled = false;
    readSave(folder, [&](testing_support::GameState& game) {
        auto race = game.get<bramble::ModelRaces>()->getRaceById(static_cast<std::int32_t>(settled.raceId));
        if (!race)
            return;
        const bool won = settled.outcome == "win";
        cost = race->ticketCost();
        soft = won ? race->rewardSoftWinner() : race->rewardSoftLoser();
        hard = won ? race->rewardHardWinner() : race->rewardHardLoser();
        xp = won ? race->rewardXPWinner() : race->rewardXPLoser();
        auto levels = game.get<bramble::ModelLevels>();
        const auto from = levels->getLevelByXp(static_cast<std::int32_t>(was.get("xp").asInt()));
        const auto to = levels->getLevelByXp(static_cast<std::int32_t>(was.get("xp").asInt() + xp));
        if (from && to && to->id() > from->id()) {
            levelled = true;
            levelSoft = levels->getLevelRewardSoft(from->id(), to->id());
            levelHard = levels->getLevelRewardHard(from->id(), to->id());
        }
    });
    if (cost <= 0 && soft <= 0 && xp <= 0)
        return fail("race " + std::to_string(settled.raceId) + " costs and pays nothing in the data");
    auto expect = [&](const char* field, std::int64_t wanted) {
        if (is.get(field).asInt() != wanted)
            fail(std::string(field) + ": " + std::to_string(is.get(field).asInt()) + ", expected " +
                 std::to_string(wanted) + " (" + std::to_string(was.get(field).asInt()) + " before)");
    };
    expect("xp", was.get("xp").asInt() + xp);
    expect("softMoney", was.get("softMoney").asInt() + soft + levelSoft);
    expect("hardMoney", was.get("hardMoney").asInt() + hard + levelHard);
    expect("ticketsCount", levelled ? is.get("maxTickets").asInt() : was.get("ticketsCount").asInt() - cost);
    // Nothing else of the player changed but the device's language the start read.
    platform::Value rest = is;
    platform::Value old = was;
    for (const char* field : {"xp", "softMoney", "hardMoney", "ticketsCount", "tsTicket", "locale"}) {
        rest.set(field, platform::Value());
        old.set(field, platform::Value());
    }
    if (platform::toJson(rest) != platform::toJson(old))
        fail("the player changed besides the settlement: " + platform::toJson(is) + " from " +
             platform::toJson(was));
    for (const char* table : {"animals", "animalsItems", "sponsors"})
        if (platform::toJson(after.get(table)) != platform::toJson(before.get(table)))
            fail(std::string("the table ") + table + " changed");
    return settled;
}

// Trace lines of the loop.
inline const std::string kMaps = "UIEvent.CMD_BUILD_MAPS";
inline const std::string kLaunch = "EventRace.CMD_LAUNCH";
inline const std::string kFinish = "EventRace.CMD_FINISH";
inline const std::string kResult = "UIEvent.CMD_BUILD_RACE_RESULT";
inline const std::string kHome = "UIEvent.CMD_BUILD_HOME";

// A start up to home, stopped there.
inline Outcome startToHome(const std::filesystem::path& folder)
{
    return e2e::run(testing_support::binDir() / "bramble",
                    {"--headless", "--storage", folder.string(), "--trace-events", "--log", "warning",
                     "--tap", "370,588@3", "--seconds", "10"},
                    [](const std::string& line, bool stdErr, auto) { return !stdErr && line == kHome; });
}

// The trace's lines in order, each after the one before.
inline std::string missingInOrder(const std::string& trace, const std::vector<std::string>& wanted)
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
inline std::vector<std::string> saveWarnings(const Outcome& run)
{
    std::vector<std::string> found;
    for (const std::string& line : e2e::lines(run.err))
        if ((line.starts_with("[warning]") || line.starts_with("[error]")) &&
            (line.find("DBBrambleSprint") != std::string::npos || line.find("SQL") != std::string::npos ||
             line.find("database") != std::string::npos || line.find("save") != std::string::npos))
            found.push_back(line);
    return found;
}

// Copies the folder's files, for a run that must not change the original.
inline void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::filesystem::create_directories(to);
    std::filesystem::copy(from, to,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

} // namespace e2e
