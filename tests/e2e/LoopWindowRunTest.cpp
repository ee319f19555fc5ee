// The loop in a real window on a virtual X display, clicked with the pointer as a player clicks:
// the button centres come from the whole game in this process on the same save and stage size,
// and each click waits for the game to say the screen it belongs to is up.
#include "controllers/events/EventUI.hpp"
#include "views/components/ViewHome.hpp"
#include "views/components/ViewMaps.hpp"
#include "views/components/ViewRaceResult.hpp"

#include "e2e/BrambleRun.hpp"
#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "e2e/LoopSave.hpp"
#include "e2e/XvfbServer.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using e2e::InProcessGame;
using e2e::screenOf;
using platform::Value;
using namespace std::chrono_literals;

const std::vector<std::string> kButtons = {"play", "race", "race_bronze", "race_ranked_run", "race_continue"};

// The loop played in this process on a copy of the save, each button's centre written to the
// file as "id x y", in stage points.
[[noreturn]] void findCentres(const fs::path& folder, const fs::path& file)
{
    InProcessGame::Options options;
    options.storageDir = folder;
    options.seed = 31;
    InProcessGame game(options, {bramble::EventUI::CMD_BUILD_HOME, bramble::EventUI::CMD_BUILD_RACE_RESULT});
    e2e::Findings found(game);
    std::ofstream out(file);
    auto note = [&](const std::string& id, platform::display::Point at) {
        out << id << " " << at.x << " " << at.y << "\n";
    };
    found.require(game.runUntil([&] {
        return InProcessGame::loadingFinished() && game.intro() && game.takesTouch() &&
               game.playButtonCentre();
    }),
                  "the intro never took touch");
    const auto play = *game.playButtonCentre();
    note("play", play);
    game.tap(play.x, play.y);
    found.require(game.runUntil([] { return screenOf<bramble::ViewHome>() != nullptr; }),
                  "home never showed");
    game.frames(45);
    note("race", e2e::pressShown(game, found, "race"));
    found.require(game.runUntil([] { return screenOf<bramble::ViewMaps>() != nullptr; }),
                  "the map never showed");
    game.frames(45);
    note("race_bronze", e2e::pressShown(game, found, "race_bronze"));
    game.frames(45);
    note("race_ranked_run", e2e::pressShown(game, found, "race_ranked_run"));
    found.require(game.runUntil([] { return screenOf<bramble::ViewRaceResult>() != nullptr; },
                                InProcessGame::kFrameSeconds, 3000),
                  "the result never showed");
    game.frames(90);
    note("race_continue", e2e::pressShown(game, found, "race_continue"));
    found.require(game.runUntil([&] { return game.count(bramble::EventUI::CMD_BUILD_HOME) >= 2; }),
                  "home never came back");
    out.close();
    found.done();
}


// The lines the game has said so far, for the clicking thread to wait on.
class Heard {
public:
    void add(const std::string& line)
    {
        std::lock_guard lock(_mutex);
        _lines.push_back(line);
        _changed.notify_all();
    }
    // Waits until the line has been said more than `times` times; false after the time.
    bool waitFor(const std::string& line, std::size_t times, std::chrono::seconds limit)
    {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, limit, [&] { return count(line) > times; });
    }
    std::size_t said(const std::string& line)
    {
        std::lock_guard lock(_mutex);
        return count(line);
    }
    void stop()
    {
        std::lock_guard lock(_mutex);
        _stopped = true;
        _changed.notify_all();
    }
    bool stopped()
    {
        std::lock_guard lock(_mutex);
        return _stopped;
    }

private:
    std::size_t count(const std::string& line) const
    {
        std::size_t n = 0;
        for (const auto& l : _lines)
            n += l == line;
        return n;
    }
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::string> _lines;
    bool _stopped = false;
};

TEST(LoopInAWindow, ClickedWithThePointerFromTheIntroToHomeAgain)
{
    if (!e2e::onPath("Xvfb") || !e2e::onPath("xdotool"))
        GTEST_SKIP() << "Xvfb or xdotool is not installed (Debian's xvfb, xdotool)";
    const fs::path& prepared = e2e::preparedSave();
    testing_support::TempDir dir;

    // Where each button stands, from the same game on the same save.
    const fs::path centresFile = dir.path() / "centres.txt";
    e2e::copyFolder(prepared, dir.path() / "inprocess");
    EXPECT_EXIT(findCentres(dir.path() / "inprocess", centresFile), ::testing::ExitedWithCode(0), "");
    std::map<std::string, std::pair<double, double>> centres;
    {
        std::ifstream in(centresFile);
        std::string id;
        double x = 0, y = 0;
        while (in >> id >> x >> y)
            centres[id] = {x, y};
    }
    for (const std::string& id : kButtons)
        ASSERT_TRUE(centres.count(id)) << "no centre for " << id;

    e2e::XvfbServer server;
    const std::string failed = server.start(dir.path());
    ASSERT_TRUE(failed.empty()) << failed;

    const fs::path folder = dir.path() / "storage";
    e2e::copyFolder(prepared, folder);
    const Value before = e2e::readSave(folder);

    Heard heard;
    std::vector<std::string> problems;
    std::string window;
    // Each click once its screen is up and settled, again when the game did not answer it.
    std::thread clicker([&] {
        auto click = [&](const std::string& id) {
            if (window.empty()) {
                const auto found = e2e::shell("xdotool search --name '^Bramble Sprint$'");
                if (!found || found->empty() || found->find('\n') != std::string::npos) {
                    problems.push_back("no one window named Bramble Sprint");
                    return;
                }
                window = *found;
            }
            // Window pixels from stage points: the window shows the stage at its size.
            double scale = 1;
            if (const auto geometry = e2e::shell("xdotool getwindowgeometry --shell " + window)) {
                const auto at = geometry->find("WIDTH=");
                if (at != std::string::npos)
                    scale = std::stod(geometry->substr(at + 6)) / InProcessGame::kWidth;
            }
            const auto [x, y] = centres[id];
            const std::string where = std::to_string(static_cast<int>(x * scale + 0.5)) + " " +
                                      std::to_string(static_cast<int>(y * scale + 0.5));
            if (!e2e::shell("xdotool mousemove --window " + window + " " + where + " click 1"))
                problems.push_back("xdotool could not click " + id);
        };
        // Clicks the button after the line, until the answer comes.
        auto step = [&](const std::string& after, std::size_t afterTimes, std::chrono::seconds settle,
                        const std::vector<std::string>& ids, const std::string& answer,
                        std::size_t answerTimes, std::chrono::seconds answerLimit) {
            if (heard.stopped())
                return false;
            if (!heard.waitFor(after, afterTimes, 60s)) {
                problems.push_back("never heard " + after);
                return false;
            }
            std::this_thread::sleep_for(settle);
            for (int attempt = 0; attempt < 3 && !heard.stopped(); ++attempt) {
                for (const std::string& id : ids) {
                    click(id);
                    std::this_thread::sleep_for(1500ms);
                }
                if (heard.waitFor(answer, answerTimes, answerLimit))
                    return true;
            }
            problems.push_back("clicking " + ids.back() + " never brought " + answer);
            return false;
        };
        step("UIEvent.CMD_BUILD_INTRO", 0, 3s, {"play"}, e2e::kHome, 0, 5s) &&
            step(e2e::kHome, 0, 2s, {"race"}, e2e::kMaps, 0, 5s) &&
            step(e2e::kMaps, 0, 2s, {"race_bronze", "race_ranked_run"}, e2e::kLaunch, 0, 5s) &&
            step(e2e::kResult, 0, 4s, {"race_continue"}, e2e::kHome, 1, 8s);
        heard.stop();
    });
    // Windowed, the game's time is real time: the race takes its half minute.
    e2e::Launch launch;
    launch.stopWhen = [&] { return heard.stopped(); };
    const e2e::Outcome run = e2e::run(
        testing_support::binDir() / "bramble",
        {"--seed", "31", "--storage", folder.string(), "--trace-events", "--log", "warning", "--seconds",
         "120"},
        [&](const std::string& line, bool stdErr, auto) {
            if (!stdErr)
                heard.add(line);
            return false;
        },
        launch);
    heard.stop();
    clicker.join();

    EXPECT_TRUE(problems.empty()) << problems.front() << "\n" << run.out;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(e2e::missingInOrder(run.out, {"UIEvent.CMD_BUILD_INTRO", e2e::kHome, e2e::kMaps, e2e::kLaunch,
                                            e2e::kFinish, e2e::kResult, e2e::kHome}),
              "")
        << run.out;
    EXPECT_EQ(heard.said(e2e::kFinish), 1u);
    EXPECT_TRUE(e2e::saveWarnings(run).empty()) << run.err;

    const Value after = e2e::readSave(folder);
    EXPECT_EQ(e2e::settlementBetween(before, after, folder).wrong, "") << platform::toJson(after);
    // The next start finds it.
    const e2e::Outcome next = e2e::startToHome(folder);
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(platform::toJson(e2e::withoutClock(e2e::readSave(folder)).get("users")),
              platform::toJson(e2e::withoutClock(after).get("users")));
}

} // namespace
