/*
 * Runs the bramble executable with many command lines and judges it from outside, by the exit
 * code, standard output and standard error gathered in an Outcome. The tests hold it to three
 * codes: 0 for a run that ends normally, 1 for a storage folder it cannot use, 2 for a command
 * line it cannot read. Runs that get as far as playing are given a temporary storage folder. The
 * last test checks the process runner itself, with a shell in place of the game.
 */
#include "e2e/BrambleRun.hpp"
#include "e2e/LoopSave.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using e2e::bramble;
using e2e::Outcome;

// Sends the signal as soon as bramble has started.
Outcome signalled(std::vector<std::string> args, int signal)
{
    // Goes through e2e::run with the binary's full path because the signal travels in the Launch
    // argument.
    e2e::Launch launch;
    launch.signal = signal;
    return e2e::run(testing_support::binDir() / "bramble", std::move(args), {}, launch);
}

} // namespace

TEST(HeadlessRun, RunsTheAskedFramesAndExitsCleanly)
{
    testing_support::TempDir storage;
    Outcome run = e2e::bramble({"--headless", "--frames", "30", "--storage", storage.path().string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST(HeadlessRun, RejectsAnUnknownOption)
{
    EXPECT_NE(e2e::bramble({"--headless", "--frames", "1", "--no-such-option"}).exitCode, 0);
}

TEST(HeadlessRun, BadCommandLinesGiveTheUsageAndExitTwo)
{
    // The long numbers test overflow: 18446744073709551616 is 2^64, one more than an unsigned
    // 64-bit seed can hold.
    const std::vector<std::vector<std::string>> rows = {
        {"--no-such-option"}, {"--frames"},       {"--frames", "0"},  {"--frames", "-3"},
        {"--frames", "+3"},   {"--frames", "3x"}, {"--frames", " 3"}, {"--frames", "99999999999"},
        {"--storage"},        {"--storage", ""},  {"stray"},          {"--headless", "--frames=3"},
        {"--seed"},           {"--seed", "-1"},   {"--seed", "x"},    {"--seed", "18446744073709551616"},
        {"--press"},          {"--press", "adopt"}, {"--press", "@3"}, {"--press", "a-b@3"},
        {"--press", "adopt@x"}, {"--press", "adopt@-1"},
    };
    for (const auto& row : rows) {
        Outcome run = e2e::bramble(row);
        // Brackets keep empty and blank arguments visible in a failure: {"--storage", ""} shows as
        // [--storage][].
        std::string shown;
        for (const auto& a : row)
            shown += "[" + a + "]";
        EXPECT_EQ(run.exitCode, 2) << shown;
        EXPECT_NE(run.err.find("usage: bramble"), std::string::npos) << shown << ": " << run.err;
    }
}

TEST(HeadlessRun, HelpPrintsTheUsage)
{
    Outcome run = e2e::bramble({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    // rfind with position 0 matches only at the very start, so anything printed before the usage
    // fails.
    EXPECT_EQ(run.out.rfind("usage: bramble", 0), 0u) << run.out;
}

TEST(HeadlessRun, CreatesTheStorageFolderOrSaysWhyNot)
{
    testing_support::TempDir dir;
    // Neither "a" nor "b" exists yet, so the parent has to be created too.
    const auto fresh = dir.path() / "a" / "b";
    Outcome made = e2e::bramble({"--headless", "--frames", "1", "--storage", fresh.string()});
    EXPECT_EQ(made.exitCode, 0) << made.err;
    EXPECT_TRUE(std::filesystem::is_directory(fresh));

    const auto file = dir.path() / "plain-file";
    std::ofstream(file) << "x";
    // A regular file can be neither the folder nor the parent of one. The command line is well
    // formed, hence 1 and not 2.
    for (const auto& bad : {file, file / "below"}) {
        Outcome refused = e2e::bramble({"--headless", "--frames", "1", "--storage", bad.string()});
        EXPECT_EQ(refused.exitCode, 1) << bad;
        EXPECT_NE(refused.err.find("storage folder"), std::string::npos) << refused.err;
    }
}

TEST(HeadlessRun, AStopSignalEndsTheLoopCleanly)
{
    testing_support::TempDir storage;
    // Without --frames the signal is what ends the run. Both signals kill a process by default, so
    // exit code 0 shows they were handled.
    for (int signal : {SIGTERM, SIGINT}) {
        Outcome run = signalled({"--headless", "--storage", storage.path().string()}, signal);
        EXPECT_EQ(run.exitCode, 0) << "signal " << signal << ": " << run.err;
    }
}

TEST(HeadlessRun, WebLaunchParametersChooseTheEnvironment)
{
    struct Row {
        std::vector<std::string> args;
        const char* environment;
    };
    const std::vector<Row> rows = {
        {{"--headless", "--frames", "30"}, "ENVIRONMENT = prod"},
        {{"--headless", "--frames", "30", "--web", "appId=183"}, "ENVIRONMENT = preprod"},
        {{"--headless", "--frames", "3", "--web"}, "ENVIRONMENT = prod"},
        {{"--headless", "--web", "appId=abc", "locale=fr", "--frames", "3"}, "ENVIRONMENT = development"},
    };
    for (const auto& row : rows) {
        testing_support::TempDir storage;
        auto args = row.args;
        // Appended last, so in the second row --storage directly follows appId=183 and must end
        // the list of web parameters.
        args.insert(args.end(), {"--storage", storage.path().string(), "--log", "info"});
        Outcome run = e2e::bramble(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find(row.environment), std::string::npos) << run.err;
    }
}

TEST(HeadlessRun, WebParametersMustBePairs)
{
    EXPECT_EQ(e2e::bramble({"--web", "appId"}).exitCode, 2);
    EXPECT_EQ(e2e::bramble({"--web", "=183"}).exitCode, 2);
}

// Presses by focus id: home hands out its adopt button, whose press asks for customisation; an id
// that no shown screen hands out is said and skipped. A new player past the tutorial, which
// would take the presses.
TEST(HeadlessRun, PressesTheButtonsTheShownScreensHandOut)
{
    testing_support::TempDir storage;
    // The game plays on a copy, so its writes stay out of the source save.
    e2e::copyFolder(e2e::tutorialDoneSave(), storage.path());
    // The unknown id comes before adopt, so the adopt event also proves that a skipped press does
    // not stop later ones.
    Outcome run = e2e::bramble({"--headless", "--seconds", "8", "--trace-events", "--seed", "4", "--storage",
                           storage.path().string(), "--tap", "370,588@3", "--press", "nothing_here@5", "--press",
                           "adopt@6"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("UIEvent.CMD_BUILD_CUSTO"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("--press nothing_here@5: no screen shown hands out that button"), std::string::npos)
        << run.err;
}

// A child that ends while something it started still holds its output: the run ends with the
// child, keeps what it wrote, and does not wait for the holder.
TEST(BrambleRunHelper, EndsWithTheChildEvenWhenItsOutputStaysOpen)
{
    e2e::Launch launch;
    launch.searchPath = true;
    const auto started = std::chrono::steady_clock::now();
    // The background sleep inherits the output and holds it open for 30 seconds; a runner waiting
    // for end of file would break the 10-second limit.
    const Outcome run = e2e::run("sh", {"-c", "sleep 30 & echo started; exit 3"}, {}, launch);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out, "started\n");
}
