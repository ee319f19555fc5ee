// The loop a player goes round, played by the whole game in this process: the intro's Play, home
// with the animals, the map as the footer's race button asks for it, a ranked race chosen and
// launched on the map, the race, and the result after it; each screen photographed in each
// language.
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
#include "views/components/uis/animals/UISheeps.hpp"

#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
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

const std::vector<std::string> kHeard = {bramble::EventApplication::CMD_START_VIEWS, EventUI::CMD_BUILD_HOME, EventUI::CMD_BUILD_MAPS, EventRace::CMD_LAUNCH,
                                         EventRace::CMD_FINISH, EventUI::CMD_BUILD_RACE_RESULT};
const std::vector<std::string> kScreens = {"home", "map", "result"};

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

[[noreturn]] void playLoop(const std::string& language, const fs::path& shots)
{
    InProcessGame::Options options;
    options.language = language;
    options.seed = 11;
    options.window = true;
    InProcessGame game(options, kHeard);
    auto log = std::make_shared<testing_support::RecordingLogger>("we");
    bramble::Log::addLogger(log);
    Findings found(game);
    const std::size_t from = log->lines.size();
    auto shoot = [&](const std::string& name) {
        const fs::path file = shots / (name + ".png");
        const auto saved = game.screenshot(file);
        found.require(saved.ok(), "no screenshot: " + saved.error());
        if (const char* keep = std::getenv("BRAMBLE_ART_SHOTS")) {
            std::error_code ignored;
            fs::copy_file(file, fs::path(keep) / ("loop_" + language + "_" + name + ".png"),
                          fs::copy_options::overwrite_existing, ignored);
        }
        e2e::checkPicture(found, file);
    };

    // Home, with the current animal in the middle of the carousel and its panels in.
    e2e::startGame(game, found);
    found.require(game.runUntil([] { return screenOf<bramble::ViewHome>() != nullptr; }), "home never showed");
    game.frames(45);
    auto home = screenOf<bramble::ViewHome>();
    auto sheep = screenOf<bramble::ViewSheep>();
    found.require(sheep && sheep->sheeps(), "the animals layer is not up");
    found.expectEq(sheep->mode(), std::string("all"), "the animals layer's mode on home");
    found.expect(sheep->sheeps()->current() != nullptr, "no animal in the middle of the carousel");
    found.expect(home->panelBuy() && home->panelBuy()->visible(), "the buy panel is not in");
    shoot("home");

    // The map, as the footer's race button asks for it; the first tier chosen, its race launched.
    EventUI map(EventUI::CMD_BUILD_MAPS, nullptr, bramble::ViewClass("ViewMaps"), nullptr, "screen", "RightToLeft");
    game.dispatch(map);
    found.require(game.runUntil([] { return screenOf<bramble::ViewMaps>() != nullptr; }), "the map never showed");
    game.frames(30);
    found.expect(screenOf<bramble::ViewHome>() == nullptr, "home stayed under the map");
    found.expectEq(sheep->mode(), std::string("none"), "the animals layer's mode on the map");
    auto maps = screenOf<bramble::ViewMaps>();
    e2e::pressFocus(game, found, *maps, "race_bronze");
    game.frames(45);
    shoot("map");
    e2e::pressFocus(game, found, *maps, "race_ranked_run");
    found.expectEq(game.count(EventRace::CMD_LAUNCH), std::size_t{1}, "launches from the map");

    // The race, skipped as soon as it offers to be; then the result.
    found.require(game.runUntil([] {
        auto race = screenOf<bramble::ViewRace>();
        return race && race->skipButton() && race->skipButton()->visible();
    }),
                  "the race never offered its skip");
    game.frames(20);
    auto race = screenOf<bramble::ViewRace>();
    const auto skip = race->skipButton()->content()->getBounds(game.stage());
    game.tap(skip.x + skip.width / 2, skip.y + skip.height / 2);
    found.require(game.runUntil([] { return screenOf<bramble::ViewRaceResult>() != nullptr; }),
                  "the result never showed");
    game.frames(75);
    found.expect(screenOf<bramble::ViewRace>() == nullptr, "the race screen stayed under the result");
    found.expect(screenOf<bramble::ViewMaps>() == nullptr, "the map stayed under the result");
    auto layer = screenOf<bramble::ViewSheep>();
    found.expect(layer && layer->mode() == "podium", "the animals are not on the podium");
    shoot("result");
    found.expectEq(game.count(EventRace::CMD_FINISH), std::size_t{1}, "settlements");
    checkNothingMissing(found, *log, from);
    found.done();
}

class CoreLoopRun : public ::testing::TestWithParam<std::string> {};

TEST_P(CoreLoopRun, HomeTheMapARaceAndItsResultInEachLanguage)
{
    testing_support::TempDir shots;
    EXPECT_EXIT(playLoop(GetParam(), shots.path()), ::testing::ExitedWithCode(0), "");
    for (const std::string& name : kScreens)
        EXPECT_TRUE(fs::exists(shots.path() / (name + ".png"))) << "no picture of " << name;
}

INSTANTIATE_TEST_SUITE_P(Languages, CoreLoopRun, ::testing::Values("en", "fr", "es"),
                         [](const auto& info) { return info.param; });

} // namespace
