// A race launched on the game's bus and replayed by the whole game in this process, on a manual
// clock: the launch, every step of the replay, the pictures at its three moments, the skip and
// the settlement's effects.
#include "controllers/commands/build/datas/DataBuilderRace.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventRace.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelUser.hpp"
#include "views/components/ViewRace.hpp"
#include "views/components/race/UICountRace.hpp"
#include "views/components/race/UIRace.hpp"
#include "views/components/race/UISheepsRace.hpp"
#include "views/components/race/UITrackPieces.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/uis/animals/UIAnimal.hpp"
#include "views/mediators/StageMediator.hpp"
#include "platform/display/PngDecoder.hpp"
#include "platform/skeleton/WorldClock.hpp"

#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "e2e/XvfbServer.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bramble::EventRace;
using bramble::EventUI;
using e2e::Findings;
using e2e::checkPicture;
using e2e::startGame;
using e2e::InProcessGame;

const std::string kStartViews = bramble::EventApplication::CMD_START_VIEWS;
const std::string kSave = bramble::EventApplication::CMD_SAVE;
const std::vector<std::string> kHeard = {kStartViews, EventRace::CMD_LAUNCH, EventUI::CMD_BUILD_RACE,
                                         EventRace::CMD_FINISH, EventUI::CMD_BUILD_RACE_RESULT, kSave};

// One race of each tier of the one world the data lists.
struct RaceCase {
    int id;
    const char* tier;
};
const std::vector<RaceCase> kRaces = {{0, "bronze"}, {15, "silver"}, {25, "gold"}};

// The three moments photographed.
const std::vector<std::string> kShots = {"countdown", "mid", "finish"};

std::shared_ptr<bramble::ViewRace> raceScreen()
{
    auto stack = bramble::StageMediator::getInstance();
    return stack ? std::dynamic_pointer_cast<bramble::ViewRace>(
                       stack->findView(bramble::ViewRace::viewClass(), false))
                 : nullptr;
}

bramble::UIRace* replayOf(const std::shared_ptr<bramble::ViewRace>& screen)
{
    return screen ? screen->replay() : nullptr;
}

struct Outcome {
    std::shared_ptr<bramble::VORaceResult> built;
    std::shared_ptr<bramble::VORaceResult> finished;
    int finishes = 0;
};

// What travels on the bus: the result the screen was built with and the one sent to be settled.
void watchResults(InProcessGame& game, Outcome& outcome)
{
    auto& bus = *game.context()->eventDispatcher();
    bus.addEventListener(EventUI::CMD_BUILD_RACE, platform::EventListener([&outcome](platform::Event& event) {
                             if (auto* request = dynamic_cast<EventUI*>(&event))
                                 if (auto data = std::dynamic_pointer_cast<bramble::DataBuilderRace>(
                                         request->dataBuilder()))
                                     outcome.built = data->raceResult;
                         }));
    bus.addEventListener(EventRace::CMD_FINISH, platform::EventListener([&outcome](platform::Event& event) {
                             if (auto* request = dynamic_cast<EventRace*>(&event))
                                 outcome.finished = request->raceResult();
                             ++outcome.finishes;
                         }));
}

void launch(InProcessGame& game, Findings& found, int raceId)
{
    auto races = game.context()->injector().getInstance<bramble::ModelRaces>();
    found.require(races != nullptr, "no race model");
    auto race = races->getRaceById(raceId, true);
    found.require(race != nullptr, "no race " + std::to_string(raceId));
    EventRace request(EventRace::CMD_LAUNCH, nullptr, race);
    game.dispatch(request);
    found.require(game.runUntil([] { return replayOf(raceScreen()) != nullptr; }), "the race screen never came");
}

std::vector<platform::display::Rectangle> figureBounds(InProcessGame& game, bramble::UIRace& replay)
{
    std::vector<platform::display::Rectangle> out;
    for (bramble::UIAnimal* figure : {replay.sheeps()->player1(), replay.sheeps()->player2()}) {
        if (!figure || !figure->content())
            continue;
        const auto bounds = figure->content()->getBounds(game.stage());
        // Only what is on the screen.
        if (bounds.x + bounds.width > 0 && bounds.x < InProcessGame::kWidth)
            out.push_back(bounds);
    }
    return out;
}

struct RunOptions {
    int raceId = 0;
    std::uint64_t seed = 1;
    bool window = false;
    // On a display rather than SDL's dummy driver.
    bool visible = false;
    // Where the three pictures go; none without a window.
    std::optional<fs::path> shots;
};

// The whole replay, frame by frame, to its settlement; each moment is checked as it comes.
[[noreturn]] void playRace(const RunOptions& run)
{
    InProcessGame::Options options;
    options.seed = run.seed;
    options.tutorialDone = true;
    options.window = run.window;
    options.visible = run.visible;
    InProcessGame game(options, kHeard);
    auto log = std::make_shared<testing_support::RecordingLogger>("we");
    bramble::Log::addLogger(log);
    Findings found(game);
    startGame(game, found);

    auto users = game.context()->injector().getInstance<bramble::ModelUser>();
    const int ticketsBefore = users->user()->ticketsCount();
    Outcome outcome;
    watchResults(game, outcome);
    const std::size_t warningsBefore = log->lines.size();
    launch(game, found, run.raceId);

    auto screen = raceScreen();
    bramble::UIRace* replay = replayOf(screen);
    // The screen came up within the last frame, which the replay may have heard already.
    const int leadIn = replay->callbackTime();
    found.expect(leadIn == 11 || leadIn == 12, "the lead-in holds " + std::to_string(leadIn) + " frames");
    // Frames of each moment, counted from the first frame the replay was on screen.
    std::map<std::string, int> at;
    int frame = 0;
    std::vector<std::string> taken;
    auto shoot = [&](const std::string& name) {
        if (!run.shots || std::find(taken.begin(), taken.end(), name) != taken.end())
            return;
        taken.push_back(name);
        const fs::path file = *run.shots / (name + ".png");
        const auto saved = game.screenshot(file);
        found.require(saved.ok(), "no screenshot: " + saved.error());
        // Kept for a look where the render tests keep theirs.
        if (const char* keep = std::getenv("BRAMBLE_ART_SHOTS")) {
            std::error_code ignored;
            fs::copy_file(file, fs::path(keep) / ("race" + std::to_string(run.raceId) + "_" + name + ".png"),
                          fs::copy_options::overwrite_existing, ignored);
        }
        checkPicture(found, file, figureBounds(game, *replay));
    };
    found.expect(platform::skeleton::WorldClock::clock().timeScale() <= 1, "the figures' clock runs fast");
    bool stoodStill = true;
    while (outcome.finishes == 0 && frame < 3000) {
        game.frame();
        ++frame;
        if (frame < 14 && platform::skeleton::WorldClock::clock().timeScale() != 0)
            stoodStill = false;
        if (replay->countRace() && !at.count("countdown"))
            at["countdown"] = frame;
        if (replay->isStarted() && !at.count("race"))
            at["race"] = frame;
        if (replay->sheeps()->endPoint() && !at.count("arrival"))
            at["arrival"] = frame;
        if (replay->isFinished() && !at.count("finish")) {
            at["finish"] = frame;
            // The arrival post stops where the leader stands, at the end of its course.
            const double x1 = replay->sheeps()->player1()->x();
            const double x2 = replay->sheeps()->player2()->x();
            found.expectEq(std::max(x1, x2), double(replay->sheeps()->maxPos()), "the leader's place at the arrival");
            if (outcome.built && outcome.built->draw())
                found.expectEq(x1, x2, "the two places after a draw");
        }
        if (screen->skipButton() && screen->skipButton()->visible() && !at.count("skip"))
            at["skip"] = frame;
        // The 3, well into the count; the speed round with its blocks on the track; the arrival.
        if (at.count("countdown") && frame == at["countdown"] + 8)
            shoot("countdown");
        if (replay->currentRound() == 1 && replay->sheeps()->blockSpeedPlayer1() &&
            replay->sheeps()->blockSpeedPlayer1()->x() < InProcessGame::kWidth * 0.75)
            shoot("mid");
        if (replay->isFinished())
            shoot("finish");
    }
    found.require(outcome.finishes == 1, "the race was settled " + std::to_string(outcome.finishes) + " times");
    found.expect(stoodStill, "the figures moved in the first half second");

    // The countdown 12 frames after the show; the race proper 2.15 s later; then 815 frames to the
    // arrival post, 30 more for each round with a combo.
    const auto& result = *outcome.built;
    int combos = 0;
    for (const auto& round : result.rounds())
        combos += round.comboPlayer1 || round.comboPlayer2;
    found.expectEq(at["countdown"], leadIn, "frames before the countdown");
    found.expect(std::abs(at["race"] - at["countdown"] - 65) <= 1,
                 "the countdown took " + std::to_string(at["race"] - at["countdown"]) + " frames");
    found.expectEq(at["arrival"] - at["race"], 815 + 30 * combos, "frames of the four rounds");
    found.expect(at.count("skip") == 1 && at["skip"] == at["race"], "the skip button did not show at the race start");
    found.expect(at["finish"] > at["arrival"], "the arrival post never stopped");
    const auto* sheeps = replay->sheeps();
    found.expect(outcome.finished == outcome.built, "the settled result is not the one replayed");

    found.require(game.runUntil([&] { return game.count(EventUI::CMD_BUILD_RACE_RESULT) > 0; }),
                  "the result screen was never asked for");
    auto races = game.context()->injector().getInstance<bramble::ModelRaces>();
    auto race = races->getRaceById(run.raceId);
    found.expectEq(race->win() + race->lose() + race->draw(), 1, "races counted");
    found.expectEq(race->win(), result.win() ? 1 : 0, "wins counted");
    found.expect(users->user()->ticketsCount() < ticketsBefore, "no ticket was spent");
    found.expect(game.count(kSave) >= 2, "the launch and the finish did not both ask for a save");
    found.expect(sheeps == replay->sheeps(), "the replay was rebuilt");

    // The result screen follows; its show hides the race screen, which goes with its atlases; the figures'
    // clock, which the replay scaled, runs at its own pace again.
    found.expect(bramble::GetVantelAssets::existTextureAtlas("race_world0_base"), "the race atlas is not loaded");
    found.require(game.runUntil([] {
        auto stack = bramble::StageMediator::getInstance();
        return stack->findView(bramble::ViewClass("ViewRaceResult"), false) != nullptr;
    }),
                  "the result screen never showed");
    game.frames(3);
    found.expect(raceScreen() == nullptr, "the race screen stayed after the result showed");
    found.expect(screen->destroyed(), "the race screen was not removed");
    found.expect(!bramble::GetVantelAssets::existTextureAtlas("race_world0_base"), "the race atlas stayed");
    found.expect(!bramble::GetVantelAssets::existTextureAtlas("world0"), "the billboards' atlas stayed");
    found.expectEq(platform::skeleton::WorldClock::clock().timeScale(), 1.0, "the figures' clock after the race");
    found.expect(!bramble::AudioEngine::isSoundPlaying("musicRaceWorld0-0") &&
                     !bramble::AudioEngine::isSoundPlaying("musicRaceWorld0-1"),
                 "the race music plays on");
    // Nothing of the race was missing: no picture, layout or atlas warning since the launch.
    for (std::size_t i = warningsBefore; i < log->lines.size(); ++i) {
        const std::string& line = log->lines[i];
        if (line.starts_with("w:") &&
            (line.find("no picture") != std::string::npos || line.find("no texture") != std::string::npos ||
             line.find("no layout") != std::string::npos || line.find("cannot") != std::string::npos ||
             line.find(" has no ") != std::string::npos))
            found.expect(false, "warning during the race: " + line);
    }
    found.done();
}

// Skipped as soon as the button shows: settled once, with the result the replay would carry.
[[noreturn]] void skipRace()
{
    InProcessGame::Options options;
    options.tutorialDone = true;
    InProcessGame game(options, kHeard);
    Findings found(game);
    startGame(game, found);
    Outcome outcome;
    watchResults(game, outcome);
    launch(game, found, 1);
    auto screen = raceScreen();
    found.require(game.runUntil([&] { return screen->skipButton()->visible(); }), "the skip button never showed");
    found.expect(replayOf(screen)->isStarted(), "the button showed before the race start");
    // Half-faded in: a press counts at once.
    game.frames(8);
    e2e::tapMiddle(game, found, screen->skipButton(), "skip button");
    found.expectEq(outcome.finishes, 1, "settlements after the skip");
    found.expect(outcome.finished == outcome.built, "the skip settled another result");
    found.expect(replayOf(screen)->isResult(), "the replay goes on after the skip");
    game.frames(60);
    found.expectEq(outcome.finishes, 1, "settlements a while after the skip");
    found.done();
}

// The race's own packs damaged in the application folder: a cut scenery pack, a billboard pack
// of garbage. The race plays without what they held, and says so.
[[noreturn]] void raceWithBrokenPacks(const fs::path& appDir)
{
    InProcessGame::Options options;
    options.appDir = appDir;
    options.tutorialDone = true;
    InProcessGame game(options, kHeard);
    auto log = std::make_shared<testing_support::RecordingLogger>("we");
    bramble::Log::addLogger(log);
    Findings found(game);
    startGame(game, found);
    Outcome outcome;
    watchResults(game, outcome);
    launch(game, found, 0);
    found.require(game.runUntil([&] { return outcome.finishes > 0; }), "the race never ended");
    found.expectEq(outcome.finishes, 1, "settlements");
    for (const char* atlas : {"race_world0_base", "world0"})
        found.expect(log->contains("the atlas \"" + std::string(atlas) + "\" cannot be loaded"),
                     std::string("no warning names the atlas ") + atlas);
    found.done();
}

class RaceRun : public ::testing::TestWithParam<RaceCase> {};

TEST_P(RaceRun, PlaysFromTheCountdownToTheSettlementInAWindow)
{
    testing_support::TempDir shots;
    RunOptions run;
    run.raceId = GetParam().id;
    run.window = true;
    run.shots = shots.path();
    EXPECT_EXIT(playRace(run), ::testing::ExitedWithCode(0), "");
    for (const std::string& name : kShots)
        EXPECT_TRUE(fs::exists(shots.path() / (name + ".png"))) << "no picture at the " << name;
}

INSTANTIATE_TEST_SUITE_P(EachTier, RaceRun, ::testing::ValuesIn(kRaces),
                         [](const auto& info) { return std::string(info.param.tier); });

// The same in a window a player would see, on a display of the test's own.
TEST(RaceRunVisible, PlaysToTheSettlementInAWindowOnADisplay)
{
    if (!e2e::onPath("Xvfb"))
        GTEST_SKIP() << "Xvfb is not installed (Debian's xvfb): no display to open the window on";
    testing_support::TempDir dir;
    e2e::XvfbServer server;
    const std::string failed = server.start(dir.path());
    ASSERT_TRUE(failed.empty()) << failed;
    RunOptions run;
    run.raceId = 5;
    run.window = true;
    run.visible = true;
    run.shots = dir.path();
    EXPECT_EXIT(playRace(run), ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::exists(dir.path() / "finish.png"));
}

TEST(RaceRunHeadless, PlaysToTheSettlementWithoutAWindow)
{
    RunOptions run;
    run.raceId = 3;
    EXPECT_EXIT(playRace(run), ::testing::ExitedWithCode(0), "");
}

TEST(RaceRunHeadless, BrokenRacePacksLeaveTheirPicturesOutAndTheRacePlays)
{
    testing_support::TempDir dir;
    const fs::path app = dir.path() / "app";
    fs::copy(testing_support::appDir(), app, fs::copy_options::recursive);
    for (const char* set : {"SD", "HD", "XHD"}) {
        const fs::path base = app / "textures" / set / "views" / "race_world0_base.bin";
        fs::resize_file(base, fs::file_size(base) / 3);
        std::ofstream(app / "textures" / set / "sponsors" / "world0.bin", std::ios::binary | std::ios::trunc)
            << "not a pack at all";
    }
    EXPECT_EXIT(raceWithBrokenPacks(app), ::testing::ExitedWithCode(0), "");
}

TEST(RaceRunHeadless, TheSkipSettlesTheRaceOnce)
{
    EXPECT_EXIT(skipRace(), ::testing::ExitedWithCode(0), "");
}

// The same seed, the same race, the same pictures.
TEST(RaceRunSeed, TheSameSeedGivesTheSamePictures)
{
    testing_support::TempDir first;
    testing_support::TempDir second;
    for (const fs::path& dir : {first.path(), second.path()}) {
        RunOptions run;
        run.raceId = 2;
        run.seed = 42;
        run.window = true;
        run.shots = dir;
        EXPECT_EXIT(playRace(run), ::testing::ExitedWithCode(0), "");
    }
    auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    for (const std::string& name : kShots) {
        const std::string a = read(first.path() / (name + ".png"));
        EXPECT_FALSE(a.empty()) << name;
        EXPECT_EQ(a, read(second.path() / (name + ".png"))) << "the " << name << " differs between two runs";
    }
}

} // namespace
