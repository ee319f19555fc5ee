// The players the suite plays as when a test is not about the tutorial: one who has finished it, as
// the tutorial's end leaves a player (every chapter's row in the table "ftu", the tutorial flag 1),
// on the prepared folders and in an in-process game; their start builds no tutorial overlay.
#include "controllers/events/EventFTU.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelFTU.hpp"
#include "vantel/view/ViewClass.hpp"
#include "views/mediators/StageMediator.hpp"

#include "e2e/BrambleRun.hpp"
#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "e2e/LoopSave.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::Value;

// "" when the save holds a finished tutorial: the flag 1 and one finished row per chapter of the
// script; else what differs.
std::string tutorialDoneIn(const fs::path& folder)
{
    std::size_t chapters = 0;
    const Value save = e2e::readSave(
        folder, [&](testing_support::GameState& game) { chapters = game.get<bramble::ModelFTU>()->ftus().size(); });
    if (chapters == 0)
        return "the script has no chapter";
    const auto& users = save.get("users").items();
    if (users.size() != 1 || users.front().get("ftu").asInt() != 1)
        return "the player's tutorial flag is not 1: " + platform::toJson(save.get("users"));
    const auto& rows = save.get("ftu").items();
    if (rows.size() != chapters)
        return std::to_string(chapters) + " chapters, rows: " + platform::toJson(save.get("ftu"));
    for (const Value& row : rows)
        if (!row.get("finished").asBool())
            return "an unfinished row: " + platform::toJson(save.get("ftu"));
    return "";
}

std::size_t adoptedIn(const fs::path& folder)
{
    std::size_t adopted = 0;
    const Value save = e2e::readSave(folder);
    for (const Value& row : save.get("animals").items())
        adopted += row.get("adopted").asBool();
    return adopted;
}

TEST(TutorialDonePlayer, ThePreparedFoldersHoldAFinishedTutorial)
{
    struct Case {
        const char* name;
        const fs::path& folder;
        std::size_t adopted;
    };
    const Case cases[] = {{"racing save", e2e::preparedSave(), 1u}, {"new player", e2e::tutorialDoneSave(), 0u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tutorialDoneIn(c.folder), "");
        EXPECT_EQ(adoptedIn(c.folder), c.adopted);
    }
}

// The real binary on a copy: the start checks the tutorial and builds no overlay.
TEST(TutorialDonePlayer, TheBinarysStartToHomeBuildsNoOverlay)
{
    testing_support::TempDir dir;
    e2e::copyFolder(e2e::tutorialDoneSave(), dir.path());
    const e2e::Outcome run = e2e::startToHome(dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(e2e::missingInOrder(run.out, {bramble::EventFTU::CMD_CHECK, e2e::kHome}), "") << run.out;
    EXPECT_EQ(run.out.find(bramble::EventUI::CMD_BUILD_FTU), std::string::npos) << run.out;
}

[[noreturn]] void playAsDone(const fs::path& folder)
{
    e2e::InProcessGame::Options options;
    options.storageDir = folder;
    options.tutorialDone = true;
    e2e::InProcessGame game(options, {bramble::EventApplication::CMD_START_VIEWS, bramble::EventFTU::CMD_CHECK,
                                      bramble::EventUI::CMD_BUILD_FTU});
    e2e::Findings found(game);
    e2e::openHome(game, found);
    found.expect(game.count(bramble::EventFTU::CMD_CHECK) > 0, "the start checked no tutorial");
    found.expectEq(game.count(bramble::EventUI::CMD_BUILD_FTU), std::size_t{0}, "overlay builds");
    found.expect(!bramble::StageMediator::getInstance()->findView(bramble::ViewClass("ViewFTU"), false),
                 "an overlay is up");
    found.expect(!game.context()->injector().getInstance<bramble::ModelFTU>()->getFTU(), "a chapter is pending");
    found.done();
}

// The in-process option on a fresh folder: the same player, written to the folder at the start.
TEST(TutorialDonePlayer, TheInProcessOptionStartsAsThatPlayer)
{
    // The child writes to the parent's folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    testing_support::TempDir dir;
    EXPECT_EXIT(playAsDone(dir.path() / "save"), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(tutorialDoneIn(dir.path() / "save"), "");
    EXPECT_EQ(adoptedIn(dir.path() / "save"), 0u);
}

} // namespace
