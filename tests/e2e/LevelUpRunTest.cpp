// A race won one experience point short of level 2, played by the real binary from presses:
// the level-up pop-up shows over the result, its share button is pressed, and the save holds
// the new level's experience.
#include "models/ModelSave.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOUser.hpp"

#include "e2e/BrambleRun.hpp"
#include "e2e/Findings.hpp"
#include "e2e/InProcessGame.hpp"
#include "e2e/LoopSave.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::Value;

// Level 1 ends at 75 experience; a won bronze race gives 5.
constexpr int kXpBefore = 74;

// The prepared save with the player's experience set, saved by the whole game in this process:
// run it in a death-test child (it ends the process).
[[noreturn]] void setExperience(const fs::path& folder, int xp)
{
    e2e::InProcessGame::Options options;
    options.storageDir = folder;
    e2e::InProcessGame game(options, {});
    e2e::Findings found(game);
    found.require(game.runUntil([] { return e2e::InProcessGame::loadingFinished(); }), "the loading never finished");
    found.require(game.context() != nullptr, "no context");
    auto& injector = game.context()->injector();
    auto users = injector.getInstance<bramble::ModelUser>();
    auto user = users->getClonedUser();
    found.require(user != nullptr, "no player");
    user->setXp(xp);
    users->update(user);
    const auto saved = injector.getInstance<bramble::ModelSave>()->saveDB();
    found.require(saved.ok(), "the experience was not saved: " + saved.error());
    found.done();
}

TEST(LevelUpByPresses, AWonRaceThatEndsALevelShowsThePopupWhoseShareIsPressed)
{
    testing_support::TempDir dir;
    const fs::path folder = dir.path() / "storage";
    e2e::copyFolder(e2e::preparedSave(), folder);
    EXPECT_EXIT(setExperience(folder, kXpBefore), ::testing::ExitedWithCode(0), "");
    ASSERT_EQ(e2e::readSave(folder).get("users").items().front().get("xp").asInt(), kXpBefore);

    // The loop's times: the race finishes at about 42 s and its result stays until the footer's
    // continue; the pop-up is over it from the finish on.
    const e2e::Outcome run = e2e::run(
        testing_support::binDir() / "bramble",
        {"--headless", "--seed", "31", "--storage", folder.string(), "--trace-events", "--log", "warning", "--tap",
         "370,588@3", "--press", "race@7", "--press", "race_bronze@9", "--press", "race_ranked_run@11", "--press",
         "level_up_share@46", "--press", "race_continue@50", "--seconds", "54"},
        {}, {});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("no screen shown hands out"), std::string::npos) << run.err;
    EXPECT_EQ(e2e::missingInOrder(run.out, {e2e::kLaunch, e2e::kFinish, "UIEvent.CMD_BUILD_LEVEL_UP",
                                            "EventSocial.CMD_SHARE", e2e::kHome}),
              "")
        << run.out;
    EXPECT_TRUE(e2e::saveWarnings(run).empty()) << run.err;

    const Value player = e2e::readSave(folder).get("users").items().front();
    EXPECT_GE(player.get("xp").asInt(), 75) << platform::toJson(player);
    EXPECT_EQ(player.get("ticketsCount").asInt(), player.get("maxTickets").asInt()) << "filled by the level";
}

} // namespace
