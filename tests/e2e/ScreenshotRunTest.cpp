/*
 * Runs the bramble program as a child process and judges it from outside, by its exit code, its
 * error output and the PNG it leaves behind. The tests go through one helper that builds a shell
 * command, waits for it to end and hands back the code with the captured error text. Files live in
 * temporary folders made for the test or the single run, so runs share no state through them.
 */
#include "e2e/LoopbackSettings.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
    int exitCode = -1;
    std::string err;
};

Outcome bramble(const std::string& args)
{
    testing_support::TempDir logs;
    const auto err = logs.path() / "err";
    // Every service address on the closed loopback port, as the other runs have them.
    std::string cmd;
    // Written before the program's path, each NAME=value pair is set by the shell for this one
    // command and leaves the test's own environment alone.
    for (const auto& [name, value] : e2e::kLoopbackSettings)
        cmd += std::string(name) + "=" + value + " ";
    cmd += (testing_support::binDir() / "bramble").string() + " " + args + " </dev/null >/dev/null 2>" + err.string();
    const int status = std::system(cmd.c_str());
    Outcome run;
    // A status that is no normal exit becomes -1, which matches none of the codes the tests
    // expect.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(err);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

// Reads four bytes, highest first: 00 00 03 C0 gives 0x3C0, or 960. The caller makes sure that at
// + 4 lies within the string. Without the unsigned cast, a signed char such as C0 would extend its
// sign and overwrite the higher bytes.
std::uint32_t be32(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

TEST(ScreenshotRun, HeadlessFramesEndInAPngOfTheWindowSize)
{
    testing_support::TempDir dir;
    const auto shot = dir.path() / "shot.png";
    const Outcome run = bramble("--headless --frames 5 --screenshot " + shot.string() + " --storage " +
                                (dir.path() / "storage").string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("[warning]"), std::string::npos) << run.err;

    std::ifstream in(shot, std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The PNG signature (8 bytes) and the IHDR chunk (25) fill 33 bytes, so passing this also
    // keeps the reads below in range.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(be32(png, 16), 960u);
    EXPECT_EQ(be32(png, 20), 640u);
}

std::string fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each run on a storage folder of its own, so that both are first starts.
TEST(ScreenshotRun, TheSameSeedAndTapsGiveTheSameLastFrame)
{
    testing_support::TempDir dir;
    std::string shots[2];
    for (int i = 0; i < 2; ++i) {
        const auto shot = dir.path() / ("shot" + std::to_string(i) + ".png");
        const Outcome run = bramble("--headless --seconds 4 --seed 18446744073709551615 --tap 370,588@3 "
                                    "--screenshot " + shot.string() + " --storage " +
                                    (dir.path() / ("storage" + std::to_string(i))).string());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        shots[i] = fileBytes(shot);
    }
    // An unreadable file comes back as an empty string, and two of those would compare equal.
    ASSERT_GT(shots[0].size(), 33u);
    // Compared inside EXPECT_TRUE so that a failure doesn't print the binary contents.
    EXPECT_TRUE(shots[0] == shots[1]) << "the two runs drew different last frames";
}

TEST(ScreenshotRun, AShotThatCannotBeWrittenFailsWithTheReason)
{
    testing_support::TempDir dir;
    const auto nowhere = dir.path() / "missing-folder" / "shot.png";
    const Outcome run = bramble("--headless --frames 1 --screenshot " + nowhere.string() + " --storage " +
                                (dir.path() / "storage").string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("screenshot"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

TEST(ScreenshotRun, TheOptionNeedsAFileName)
{
    // The shell turns the quoted pair into an empty argument, so both a missing and an empty name
    // are tried.
    for (const char* args : {"--headless --screenshot", "--screenshot \"\" --frames 1"}) {
        const Outcome run = bramble(args);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_NE(run.err.find("usage: bramble"), std::string::npos) << run.err;
    }
}

} // namespace
