// A sponsor unlocked by taps on the real game's pop-up, with the farmer as the one helper, and
// still unlocked, with the farmer's help written down, when the game starts again.

#include "controllers/commands/build/datas/DataBuilderUnlockSponsor.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelFriends.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelSponsors.hpp"
#include "views/components/ViewUnlockSponsor.hpp"
#include "views/mediators/StageMediator.hpp"

#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "e2e/LoopSave.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bramble::EventUI;
using e2e::Findings;
using e2e::InProcessGame;

// Plays two games one after the other on one copied save folder, each in its own process. The
// first opens the sponsor pop-up through an event, presses the farmer and then the button, and
// waits until the model reports the unlock; the second reads the models back. The folder is what
// carries the unlock across, so the second game depends on what the first one wrote and must run
// after it.
const std::vector<std::string> kHeard = {bramble::EventApplication::CMD_START_VIEWS,
                                         "EventSponsor.UNLOCKED", "EventSocial.CMD_SHARE",
                                         bramble::EventApplication::CMD_SAVE};

std::shared_ptr<bramble::ViewUnlockSponsor> popup()
{
    // Null when there is no stage mediator, no such view found or a view of another type; the
    // callers take that as the sign that the pop-up is not there.
    auto stack = bramble::StageMediator::getInstance();
    return std::dynamic_pointer_cast<bramble::ViewUnlockSponsor>(
        stack ? stack->findView(bramble::ViewUnlockSponsor::viewClass(), true) : nullptr);
}

InProcessGame::Options on(const fs::path& folder)
{
    InProcessGame::Options options;
    options.storageDir = folder;
    return options;
}

[[noreturn]] void unlockWithTheFarmer(const fs::path& folder)
{
    InProcessGame game(on(folder), kHeard);
    Findings found(game);
    e2e::openHome(game, found);
    auto& injector = game.context()->injector();
    auto sponsors = injector.getInstance<bramble::ModelSponsors>();
    // One race won makes the first sponsor available.
    injector.getInstance<bramble::ModelRaces>()->races().front()->setWin(1);
    auto first = sponsors->sponsors().front();
    // The presses below count on this: with a quantity of 1, the farmer's single tick is enough to
    // activate the button.
    found.require(first && !first->unlocked() && first->quantity() == 1, "the first sponsor is not the one-friend one");

    auto record = std::make_shared<bramble::DataBuilderUnlockSponsor>();
    // The pop-up is handed a clone, so the unlock has to reach the model's own sponsor to be seen
    // below.
    record->sponsor = first->cloneSponsor();
    EventUI build(EventUI::CMD_BUILD_UNLOCK_SPONSOR, nullptr, bramble::ViewUnlockSponsor::viewClass(), record,
                  "popup", "RightToLeft");
    game.dispatch(build);
    found.require(game.runUntil([] { return popup() && popup()->rows().size() == 1; }),
                  "the pop-up never showed the farmer alone");
    game.frames(45);
    e2e::pressFocus(game, found, *popup(), "friend_farmer");
    game.frames(5);
    found.expect(popup()->activateButton()->active(), "the farmer's tick did not activate the button");
    e2e::pressFocus(game, found, *popup(), "active");
    // Asks the model for its first sponsor afresh each time, so the check still holds if the
    // unlock puts another object in its place.
    found.require(game.runUntil([&] { return sponsors->sponsors().front()->unlocked(); }), "the sponsor never unlocked");
    found.expectEq(game.count("EventSocial.CMD_SHARE"), std::size_t{1}, "stories asked for");
    game.frames(60);
    found.expect(popup() == nullptr, "the pop-up stayed");
    found.done();
}

[[noreturn]] void startAgain(const fs::path& folder)
{
    InProcessGame game(on(folder), kHeard);
    Findings found(game);
    e2e::openHome(game, found);
    auto& injector = game.context()->injector();
    auto first = injector.getInstance<bramble::ModelSponsors>()->sponsors().front();
    found.expect(first->unlocked(), "the sponsor is locked again");
    found.expectEq(first->friends().size(), std::size_t{1}, "helpers kept");
    // The help is looked for from both sides, in the sponsor's friends and through the farmer for
    // that sponsor's world, and both must survive the restart.
    const auto farmer = injector.getInstance<bramble::ModelFriends>()->farmer();
    found.expect(farmer && farmer->isUsedIntoWorld(first->world()), "the farmer's help is forgotten");
    found.done();
}

TEST(UnlockSponsorRun, TheFarmerUnlocksTheFirstSponsorForGood)
{
    testing_support::TempDir dir;
    const fs::path folder = dir.path() / "save";
    e2e::copyFolder(e2e::preparedSave(), folder);
    EXPECT_EXIT(unlockWithTheFarmer(folder), ::testing::ExitedWithCode(0), "");
    // Runs even when the first game failed, since EXPECT_EXIT does not stop the test; a locked
    // sponsor here may then just follow from that failure.
    EXPECT_EXIT(startAgain(folder), ::testing::ExitedWithCode(0), "");
}

} // namespace
