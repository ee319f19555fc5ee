// A save linked to the cloud while the cloud service is down: the counted saves still reach the
// disk, the cloud save gives up after its retries with its error notice, which the player closes,
// and the game plays on.
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventCloudSave.hpp"
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "models/ModelCloudSave.hpp"
#include "models/ModelSave.hpp"
#include "models/SaveTypes.hpp"

#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "e2e/LoopSave.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using e2e::Findings;
using e2e::InProcessGame;

// Enough game time for a renewal of the session and four attempts that each wait out the
// call's time-out, should the closed port not answer at once.
constexpr int kFramesForEveryTimeOut = 9000;

[[noreturn]] void saveWithTheCloudDown(const std::filesystem::path& save)
{
    InProcessGame::Options options;
    options.storageDir = save;
    InProcessGame game(options, {bramble::EventApplication::CMD_START_VIEWS, bramble::EventCloudSave::CMD_ERROR});
    Findings found(game);
    e2e::openHome(game, found);

    auto& injector = game.context()->injector();
    auto modelSave = injector.getInstance<bramble::ModelSave>();
    auto cloudSave = injector.getInstance<bramble::ModelCloudSave>();
    modelSave->saveType = bramble::SaveTypes::REMOTE;
    const std::int64_t v = modelSave->v;

    for (int round = 1; round <= 2; ++round) {
        bramble::EventApplication request(bramble::EventApplication::CMD_SAVE, nullptr, true);
        game.dispatch(request);
        found.require(game.runUntil([&] { return game.count(bramble::EventCloudSave::CMD_ERROR) ==
                                                 static_cast<std::size_t>(round); },
                                    InProcessGame::kFrameSeconds, kFramesForEveryTimeOut),
                      "the cloud save never gave up");
        e2e::dismissWarning(game, found,
                            "Something went wrong with your online save. Your game on this device is safe.");
        found.expect(!cloudSave->busy(), "the cloud save stayed busy");
        found.expect(!cloudSave->initialized(), "a failed run counts as initialised");
        found.expectEq(game.count(bramble::EventCloudSave::CMD_ERROR), static_cast<std::size_t>(round),
                       "error notices");
    }
    found.expectEq(modelSave->v, v + 2, "the local version");

    // The disk holds both counted saves.
    auto storage = std::make_shared<bramble::SQLStorage>();
    storage->openDB("DBBrambleSprint", save / "db");
    auto rows = storage->request("SELECT v, saveType FROM save WHERE id = 0");
    found.require(rows && !rows->empty(), "no save row");
    found.expectEq(rows->front().get("v").asInt(), v + 2, "the version on disk");
    found.expectEq(rows->front().get("saveType").asString(), std::string(bramble::SaveTypes::REMOTE),
                   "the save type on disk");
    found.expect(game.takesTouch(), "the game no longer takes touch");
    found.done();
}

TEST(CloudSaveDownInProcess, CountedSavesReachTheDiskAndTheCloudSaveGivesUp)
{
    testing_support::TempDir save;
    e2e::copyFolder(e2e::preparedSave(), save.path());
    EXPECT_EXIT(saveWithTheCloudDown(save.path()), ::testing::ExitedWithCode(0), "");
}

} // namespace
