// The loop a player goes round, played by the whole game in this process on a save whose animal
// is adopted: the intro's Play, home with the animals, the map from the footer's race button, a
// ranked race chosen and launched on the map, the race, the result after it, and home again after
// its continue; each screen photographed in each language.
#include "controllers/events/EventRace.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "views/components/ViewHome.hpp"
#include "views/components/ViewMaps.hpp"
#include "views/components/ViewRace.hpp"
#include "views/components/ViewRaceResult.hpp"
#include "views/components/ViewSheep.hpp"
#include "views/components/maps/UIInfosRankRacePanel.hpp"
#include "views/components/race/UIRace.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/uis/UIPanelBuy.hpp"
#include "views/components/uis/UIPanelInfos.hpp"
#include "views/components/uis/animals/UISheeps.hpp"

#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "e2e/LoopSave.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bramble::EventRace;
using bramble::EventUI;
using e2e::Findings;
using e2e::InProcessGame;
using e2e::screenOf;

// Handed to InProcessGame when it is built. The home, maps, launch and finish requests are counted
// in the steps below.
const std::vector<std::string> kHeard = {bramble::EventApplication::CMD_START_VIEWS, EventUI::CMD_BUILD_HOME, EventUI::CMD_BUILD_MAPS, EventRace::CMD_LAUNCH,
                                         EventRace::CMD_FINISH, EventUI::CMD_BUILD_RACE_RESULT};
// These must match the names given to shoot() in playLoop: the test looks for one picture per
// entry, so a screen added there is checked for only once it is listed here too.
const std::vector<std::string> kScreens = {"intro", "home", "map", "race", "result", "home_again"};

// Warnings of a missing picture, layout or atlas since the line numbered from.
void checkNothingMissing(Findings& found, const testing_support::RecordingLogger& log, std::size_t from)
{
    for (std::size_t i = from; i < log.lines.size(); ++i) {
        const std::string& line = log.lines[i];
        if (line.starts_with("w:") &&
            (line.find("no picture") != std::string::npos || line.find("no texture") != std::string::npos ||
             line.find("no layout") != std::string::npos || line.find("cannot be") != std::string::npos ||
             line.find(" has no ") != std::string::npos))
            found.expect(false, "warning: " + line);
    }
}

// Runs in the child process of EXPECT_EXIT and never returns; found.done() ends it. The steps
// depend on each other, since each screen is reached from the one before, so a require guards each
// passage to the next.
[[noreturn]] void playLoop(const std::string& language, const fs::path& save, const fs::path& shots)
{
    InProcessGame::Options options;
    options.storageDir = save;
    options.language = language;
    options.seed = 11;
    options.window = true;
    InProcessGame game(options, kHeard);
    // Added once the game is built, so lines logged during its construction are not recorded. The
    // pointer is kept here because the lines are read at the very end.
    auto log = std::make_shared<testing_support::RecordingLogger>("we");
    bramble::Log::addLogger(log);
    Findings found(game);
    const std::size_t from = log->lines.size();
    auto shoot = [&](const std::string& name) {
        const fs::path file = shots / (name + ".png");
        const auto saved = game.screenshot(file);
        found.require(saved.ok(), "no screenshot: " + saved.error());
        // The shots folder is temporary and goes with the test. When this variable names a folder,
        // a copy is kept there, for instance as loop_fr_home.png; the language in the name stops
        // the three runs overwriting each other. A failed copy is ignored and does not fail the
        // run.
        if (const char* keep = std::getenv("BRAMBLE_ART_SHOTS")) {
            std::error_code ignored;
            fs::copy_file(file, fs::path(keep) / ("loop_" + language + "_" + name + ".png"),
                          fs::copy_options::overwrite_existing, ignored);
        }
        e2e::checkPicture(found, file);
    };

    // The intro, still, waiting for its Play.
    found.require(game.runUntil([&] {
        return InProcessGame::loadingFinished() && game.intro() && game.takesTouch() &&
               game.playButtonCentre();
    }),
                  "the intro never took touch after the loading");
    game.frames(15);
    shoot("intro");

    // Home, with the current animal in the middle of the carousel and its panels in.
    e2e::startGame(game, found);
    found.require(game.runUntil([] { return screenOf<bramble::ViewHome>() != nullptr; }), "home never showed");
    game.frames(45);
    auto home = screenOf<bramble::ViewHome>();
    // Held across the change of screen: its mode is read again on the map, where it must have gone
    // from "all" to "none".
    auto sheep = screenOf<bramble::ViewSheep>();
    found.require(sheep && sheep->sheeps(), "the animals layer is not up");
    found.expectEq(sheep->mode(), std::string("all"), "the animals layer's mode on home");
    found.expect(sheep->sheeps()->current() != nullptr, "no animal in the middle of the carousel");
    // An adopted animal has nothing to buy: its infos only.
    found.expect(home->panelInfos() && home->panelInfos()->visible(), "the infos panel is not in");
    found.expect(!home->panelBuy() || !home->panelBuy()->visible(),
                 "the buy panel is in for an adopted animal");
    shoot("home");

    // The map, from the footer's race button; the first tier chosen, its race launched.
    e2e::pressShown(game, found, "race");
    found.expectEq(game.count(EventUI::CMD_BUILD_MAPS), std::size_t{1}, "maps asked for by the race button");
    found.require(game.runUntil([] { return screenOf<bramble::ViewMaps>() != nullptr; }), "the map never showed");
    game.frames(30);
    // Home must have been taken down, not merely covered by the map.
    found.expect(screenOf<bramble::ViewHome>() == nullptr, "home stayed under the map");
    found.expectEq(sheep->mode(), std::string("none"), "the animals layer's mode on the map");
    auto maps = screenOf<bramble::ViewMaps>();
    // Two presses with the picture between them: the first chooses the tier, the picture shows the
    // map with that choice, and the second launches the race and so leaves the map.
    e2e::pressFocus(game, found, *maps, "race_bronze");
    game.frames(45);
    shoot("map");
    e2e::pressFocus(game, found, *maps, "race_ranked_run");
    found.expectEq(game.count(EventRace::CMD_LAUNCH), std::size_t{1}, "launches from the map");

    // The race, in its first round; skipped from there; then the result.
    found.require(game.runUntil([] {
        auto race = screenOf<bramble::ViewRace>();
        return race && race->skipButton() && race->skipButton()->visible();
    }),
                  "the race never offered its skip");
    game.frames(20);
    auto race = screenOf<bramble::ViewRace>();
    // The replay may still be null when the skip button appears. Waiting for round 1 also makes
    // the dereference in the next check sound.
    found.require(game.runUntil([&] { return race->replay() && race->replay()->currentRound() >= 1; }),
                  "the race never reached its first round");
    game.frames(30);
    // A finished replay would give a picture of the end instead of the race, so the 30 frames
    // above must fit within what is left of it.
    found.expect(!race->replay()->isFinished(), "the replay was over before its picture");
    shoot("race");
    // Skipping goes to the result without playing out the remaining rounds.
    e2e::tapMiddle(game, found, race->skipButton(), "skip button");
    found.require(game.runUntil([] { return screenOf<bramble::ViewRaceResult>() != nullptr; }),
                  "the result never showed");
    game.frames(75);
    found.expect(screenOf<bramble::ViewRace>() == nullptr, "the race screen stayed under the result");
    found.expect(screenOf<bramble::ViewMaps>() == nullptr, "the map stayed under the result");
    // Looked up again and tested for null, as expect, unlike require, is not relied on to stop the
    // run.
    auto layer = screenOf<bramble::ViewSheep>();
    found.expect(layer && layer->mode() == "podium", "the animals are not on the podium");
    shoot("result");
    // Exactly one, although the replay was cut short: a skipped race must still be settled, and
    // not settled twice.
    found.expectEq(game.count(EventRace::CMD_FINISH), std::size_t{1}, "settlements");

    // The footer's continue: home again, with the animals back in the carousel.
    const std::size_t homes = game.count(EventUI::CMD_BUILD_HOME);
    e2e::pressShown(game, found, "race_continue");
    found.require(game.runUntil([&] {
        return game.count(EventUI::CMD_BUILD_HOME) > homes && screenOf<bramble::ViewHome>() != nullptr;
    }),
                  "home never came back after the result");
    game.frames(45);
    found.expect(screenOf<bramble::ViewRaceResult>() == nullptr, "the result stayed under home");
    auto back = screenOf<bramble::ViewSheep>();
    found.expect(back && back->mode() == "all", "the animals layer is not back in the carousel");
    shoot("home_again");
    // Done last so that it covers the log of all six screens.
    checkNothingMissing(found, *log, from);
    found.done();
}

class CoreLoopRun : public ::testing::TestWithParam<std::string> {};

TEST_P(CoreLoopRun, EveryScreenOfTheLoopInEachLanguage)
{
    // Both folders belong to the test process and outlive the child, so the pictures can still be
    // looked for after it exits.
    testing_support::TempDir shots;
    testing_support::TempDir save;
    // The run plays on a copy, so the race it settles leaves the prepared save as it was for the
    // other languages.
    e2e::copyFolder(e2e::preparedSave(), save.path());
    EXPECT_EXIT(playLoop(GetParam(), save.path(), shots.path()), ::testing::ExitedWithCode(0), "");
    // Only presence is checked here; the content of each picture was already examined in the child
    // by checkPicture.
    for (const std::string& name : kScreens)
        EXPECT_TRUE(fs::exists(shots.path() / (name + ".png"))) << "no picture of " << name;
}

// Each language becomes a test of its own, with its own process and folders. The code itself
// serves as the test's name suffix, where GoogleTest accepts only letters, digits and underscores:
// "fr" is fine, but "pt-BR" would need converting first.
INSTANTIATE_TEST_SUITE_P(Languages, CoreLoopRun, ::testing::Values("en", "fr", "es"),
                         [](const auto& info) { return info.param; });

} // namespace
