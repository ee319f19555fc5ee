#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

int runBramble(const std::string& args)
{
    std::string cmd = (testing_support::binDir() / "bramble").string() + " " + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Outcome {
    int exitCode = -1; // -1 when killed by a signal
    std::string out;
    std::string err;
};

std::string slurp(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts bramble with the stop signals blocked (it unblocks them once its handlers are in), so
// a signal sent at once is neither lost nor fatal; sends the signal when given one.
Outcome spawnBramble(std::vector<std::string> args, int signal = 0)
{
    testing_support::TempDir logs;
    const std::string outFile = (logs.path() / "out").string();
    const std::string errFile = (logs.path() / "err").string();
    args.insert(args.begin(), (testing_support::binDir() / "bramble").string());
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGINT);
    sigaddset(&blocked, SIGTERM);
    posix_spawnattr_setsigmask(&attr, &blocked);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);

    Outcome run;
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &files, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start bramble";
        return run;
    }
    if (signal)
        kill(pid, signal);
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = slurp(outFile);
    run.err = slurp(errFile);
    return run;
}

} // namespace

TEST(HeadlessRun, RunsTheAskedFramesAndExitsCleanly)
{
    testing_support::TempDir storage;
    EXPECT_EQ(runBramble("--headless --frames 30 --storage " + storage.path().string()), 0);
}

TEST(HeadlessRun, RejectsAnUnknownOption)
{
    EXPECT_NE(runBramble("--headless --frames 1 --no-such-option"), 0);
}

TEST(HeadlessRun, BadCommandLinesGiveTheUsageAndExitTwo)
{
    const std::vector<std::vector<std::string>> rows = {
        {"--no-such-option"}, {"--frames"},       {"--frames", "0"},  {"--frames", "-3"},
        {"--frames", "+3"},   {"--frames", "3x"}, {"--frames", " 3"}, {"--frames", "99999999999"},
        {"--storage"},        {"--storage", ""},  {"stray"},          {"--headless", "--frames=3"},
    };
    for (const auto& row : rows) {
        Outcome run = spawnBramble(row);
        std::string shown;
        for (const auto& a : row)
            shown += "[" + a + "]";
        EXPECT_EQ(run.exitCode, 2) << shown;
        EXPECT_NE(run.err.find("usage: bramble"), std::string::npos) << shown << ": " << run.err;
    }
}

TEST(HeadlessRun, HelpPrintsTheUsage)
{
    Outcome run = spawnBramble({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.rfind("usage: bramble", 0), 0u) << run.out;
}

TEST(HeadlessRun, CreatesTheStorageFolderOrSaysWhyNot)
{
    testing_support::TempDir dir;
    const auto fresh = dir.path() / "a" / "b";
    Outcome made = spawnBramble({"--headless", "--frames", "1", "--storage", fresh.string()});
    EXPECT_EQ(made.exitCode, 0) << made.err;
    EXPECT_TRUE(std::filesystem::is_directory(fresh));

    const auto file = dir.path() / "plain-file";
    std::ofstream(file) << "x";
    for (const auto& bad : {file, file / "below"}) {
        Outcome refused = spawnBramble({"--headless", "--frames", "1", "--storage", bad.string()});
        EXPECT_EQ(refused.exitCode, 1) << bad;
        EXPECT_NE(refused.err.find("storage folder"), std::string::npos) << refused.err;
    }
}

TEST(HeadlessRun, AStopSignalEndsTheLoopCleanly)
{
    testing_support::TempDir storage;
    for (int signal : {SIGTERM, SIGINT}) {
        Outcome run = spawnBramble({"--headless", "--storage", storage.path().string()}, signal);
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
        args.insert(args.end(), {"--storage", storage.path().string(), "--log", "info"});
        Outcome run = spawnBramble(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find(row.environment), std::string::npos) << run.err;
    }
}

TEST(HeadlessRun, WebParametersMustBePairs)
{
    EXPECT_EQ(spawnBramble({"--web", "appId"}).exitCode, 2);
    EXPECT_EQ(spawnBramble({"--web", "=183"}).exitCode, 2);
}
