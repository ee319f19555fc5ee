// The sponsors screen reached as a player reaches it: home's footer button in the whole game in
// this process, the shell around it following, and back home by the header.
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelSponsors.hpp"
#include "views/components/ViewBackground.hpp"
#include "views/components/ViewFooter.hpp"
#include "views/components/ViewHeader.hpp"
#include "views/components/ViewHome.hpp"
#include "views/components/ViewSheep.hpp"
#include "views/components/ViewSponsorsheep.hpp"
#include "views/components/background/UIBackgroundParts.hpp"
#include "views/components/sponsors/UIPanelActiveSponsor.hpp"
#include "views/components/uis/UIButton.hpp"

#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "e2e/LoopSave.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using bramble::EventUI;
using e2e::Findings;
using e2e::InProcessGame;
using e2e::screenOf;

// Runs as the body of an `EXPECT_EXIT`, so in a child process, and must end by exiting:
// `found.done()` closes the run, and the test accepts exit code 0 alone. What it changes in the
// models stays in that child.
[[noreturn]] void visitSponsors(const fs::path& save)
{
    InProcessGame::Options options;
    options.storageDir = save;
    // The two build commands are listed here because their counts are read below, one for the
    // footer's press and one for the way back.
    InProcessGame game(options, {bramble::EventApplication::CMD_START_VIEWS, EventUI::CMD_BUILD_SPONSORSHEEP,
                                 EventUI::CMD_BUILD_HOME});
    auto log = std::make_shared<testing_support::RecordingLogger>("we");
    bramble::Log::addLogger(log);
    Findings found(game);
    e2e::startGame(game, found);
    found.require(game.runUntil([] { return screenOf<bramble::ViewHome>() != nullptr; }), "home never showed");
    game.frames(45);

    // Races won since start-up make the next sponsor available, though the model computed it
    // before.
    auto& injector = game.context()->injector();
    auto races = injector.getInstance<bramble::ModelRaces>();
    // Takes the first sponsor, in the model's order, that asks for more races than are won. The
    // comparison is strict: with 5 races won, a sponsor asking for 5 counts as reached and is
    // passed over.
    auto sponsors = injector.getInstance<bramble::ModelSponsors>();
    std::shared_ptr<bramble::VOSponsor> next;
    for (const auto& sponsor : sponsors->sponsors())
        if (sponsor->races() > races->getCountUniqueRacesWin()) {
            next = sponsor;
            break;
        }
    found.require(next != nullptr, "every sponsor is reached already");
    // The count is read again on each turn, so the wins stop once the sponsor's threshold is met:
    // with 3 won and 5 asked for, two more races are marked. Races already won are left as they
    // are.
    for (const auto& race : races->races())
        if (race->win() == 0 && races->getCountUniqueRacesWin() < next->races())
            race->setWin(1);
    // Taken after the wins and before the press. It shows that marking races does not by itself
    // refresh the sponsor, so the availability checked later comes from opening the screen.
    found.expect(!next->available(), "the sponsor was available before the screen");

    // Remembers where the log stands before the press, so that the check for missing things starts
    // at the opening of the screen and leaves out the start-up's lines.
    const std::size_t from = log->lines.size();
    e2e::pressShown(game, found, "sponsors");
    // Exactly one: a press that asked for the screen twice would fail here, even if the screen
    // then looked right.
    found.expectEq(game.count(EventUI::CMD_BUILD_SPONSORSHEEP), std::size_t{1}, "sponsors asked for by the footer");
    found.require(game.runUntil([] { return screenOf<bramble::ViewSponsorsheep>() != nullptr; }),
                  "the sponsors screen never showed");
    game.frames(60);
    auto screen = screenOf<bramble::ViewSponsorsheep>();
    found.expect(next->available(), "the model's sponsor is still unavailable");
    // Looked up by id and not by pointer, so the check holds whether the screen shares the model's
    // sponsor objects or has its own.
    std::shared_ptr<bramble::VOSponsor> shown;
    for (const auto& sponsor : screen->sponsors())
        if (sponsor->id() == next->id())
            shown = sponsor;
    found.require(shown != nullptr, "the sponsor is not on the screen");
    found.expect(shown->available(), "the screen shows the sponsor unavailable");
    found.expectEq(screen->racesWin(), races->getCountUniqueRacesWin(), "the races won on the screen");
    // `front()` has an element to return here, since `shown` was found in this same list.
    found.expect(screen->currentSponsor() == screen->sponsors().front(), "the first sponsor is not selected");

    // The shell: the header's way back home, no footer, no home, no animal, the sponsors decor.
    auto header = screenOf<bramble::ViewHeader>();
    // Required and not merely expected, because the next checks go through both pointers.
    found.require(header && header->backButton(), "no header");
    found.expect(header->backButton()->visible(), "the header shows no back button");
    found.expectEq(header->viewBack().name(), std::string("ViewHome"), "where the back button leads");
    auto footer = screenOf<bramble::ViewFooter>();
    // Either state will do: no footer at all, or one whose row has been emptied.
    found.expect(!footer || footer->row().empty(), "the footer's row is still up");
    found.expect(screenOf<bramble::ViewHome>() == nullptr, "home stayed under the sponsors");
    auto sheep = screenOf<bramble::ViewSheep>();
    found.expect(sheep && sheep->mode() == "none", "the animals layer still shows animals");
    auto background = screenOf<bramble::ViewBackground>();
    // The decor is recognised by one of its parts, so renaming `sBuntingLeft` would fail this
    // check.
    found.expect(background && background->decor() && background->decor()->resolveUI("sBuntingLeft", true),
                 "the background has not the sponsors decor");
    e2e::checkNothingMissing(found, *log, from);

    // Back home by the header.
    const std::size_t homes = game.count(EventUI::CMD_BUILD_HOME);
    // Home was already built once on the way in, so the wait compares with the count taken just
    // before this press and not with a fixed number.
    e2e::pressShown(game, found, "back");
    found.require(game.runUntil([&] {
        // All three must hold in the same frame: a new request for home, home on show and the
        // sponsors gone. The request alone would be met before the screens had changed places.
        return game.count(EventUI::CMD_BUILD_HOME) > homes && screenOf<bramble::ViewHome>() != nullptr &&
               screenOf<bramble::ViewSponsorsheep>() == nullptr;
    }),
                  "the sponsors screen never gave way to home");
    found.done();
}

TEST(SponsorsRun, TheFooterOpensTheSponsorsWithTheRacesWonSinceStartUpAndTheHeaderLeadsHome)
{
    testing_support::TempDir save;
    // The child plays on a copy, so the prepared save is not the folder it writes to.
    e2e::copyFolder(e2e::preparedSave(), save.path());
    EXPECT_EXIT(visitSponsors(save.path()), ::testing::ExitedWithCode(0), "");
}

} // namespace
