// A save conflict in the whole game: with both copies sound the player chooses in the pop-up,
// reached by the focus ids that --press uses; with one copy tampered the other is kept at once;
// a cloud copy shaped oddly still shows; the conflict's end shows its notice.
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventCloudSave.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelSave.hpp"
#include "models/vos/SaveModel.hpp"
#include "utils/cloud/encodeCloudData.hpp"
#include "views/components/ViewConflict.hpp"
#include "views/components/ViewWarning.hpp"

#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "e2e/LoopSave.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using bramble::EventCloudSave;
using e2e::Findings;
using e2e::InProcessGame;
using e2e::fieldText;
using e2e::popupOf;
using platform::Value;

[[noreturn]] void settleConflicts(const std::filesystem::path& save)
{
    InProcessGame::Options options;
    options.storageDir = save;
    options.language = "en";
    InProcessGame game(options, {bramble::EventApplication::CMD_START_VIEWS, EventCloudSave::CMD_RESOLVE_CONFLICT_LOCAL,
                                 EventCloudSave::CMD_RESOLVE_CONFLICT_REMOTE, bramble::EventUI::CMD_BUILD_CONFLICT});
    auto log = std::make_shared<testing_support::RecordingLogger>("we");
    bramble::Log::addLogger(log);
    Findings found(game);
    e2e::openHome(game, found);
    const std::size_t from = log->lines.size();

    // The local copy as the synchroniser sends it; the cloud's from another device, without its
    // player record and with a race list that is no list.
    auto modelSave = game.context()->injector().getInstance<bramble::ModelSave>();
    auto local = std::make_shared<bramble::SaveModel>(modelSave->getSaveModel());
    auto odd = std::make_shared<bramble::SaveModel>(
        bramble::encodeCloudData(Value::object({{"timestamp", 1749107224}, {"races", "many"}})), 3, 12);
    EventCloudSave conflict(EventCloudSave::CMD_CONFLICT, nullptr, local, odd);
    game.dispatch(conflict);
    found.require(game.runUntil([] { return popupOf<bramble::ViewConflict>() != nullptr; }), "no conflict pop-up");
    game.frames(45);
    auto popup = popupOf<bramble::ViewConflict>();
    found.expect(fieldText(*popup, "txtSave1").find("Level") != std::string::npos, "the local summary");
    found.expect(fieldText(*popup, "txtSave2").find("Races won: 0") != std::string::npos,
                 "the odd cloud copy's summary: " + fieldText(*popup, "txtSave2"));
    e2e::pressShown(game, found, "conflict_remote");
    found.require(game.runUntil([&] { return game.count(EventCloudSave::CMD_RESOLVE_CONFLICT_REMOTE) == 1; }),
                  "the cloud choice sent nothing");
    found.expect(popupOf<bramble::ViewConflict>() == nullptr, "the pop-up stayed up");
    found.expect(game.count(EventCloudSave::CMD_RESOLVE_CONFLICT_LOCAL) == 0, "both choices were sent");

    // A tampered cloud copy: the local save is kept without asking.
    Value tampered = local->save();
    std::string payload = tampered.get("save").asString();
    payload[payload.size() / 2] = payload[payload.size() / 2] == 'A' ? 'B' : 'A';
    tampered["save"] = payload;
    EventCloudSave automatic(EventCloudSave::CMD_CONFLICT, nullptr, local,
                             std::make_shared<bramble::SaveModel>(tampered, 3, 12));
    game.dispatch(automatic);
    game.frames(30);
    found.expect(game.count(EventCloudSave::CMD_RESOLVE_CONFLICT_LOCAL) == 1, "the local save was not kept");
    found.expect(game.count(bramble::EventUI::CMD_BUILD_CONFLICT) == 1, "the player was asked again");

    // Both choices reached the cloud save, which has no service here: it gives up and says so.
    e2e::dismissWarning(game, found, "Something went wrong with your online save. Your game on this device is safe.");

    // The end of the conflict tells the player.
    EventCloudSave resolved(EventCloudSave::CMD_CONFLICT_RESOLVED, nullptr);
    game.dispatch(resolved);
    e2e::dismissWarning(game, found, "All set! Your game is saved.");
    e2e::checkNothingMissing(found, *log, from);
    found.done();
}

TEST(CloudConflictInProcess, ThePlayerSettlesAConflictByPressesAndATamperedCopyLosesAtOnce)
{
    testing_support::TempDir save;
    e2e::copyFolder(e2e::preparedSave(), save.path());
    EXPECT_EXIT(settleConflicts(save.path()), ::testing::ExitedWithCode(0), "");
}

} // namespace
