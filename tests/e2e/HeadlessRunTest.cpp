#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

int runBramble(const std::string& args)
{
    std::string cmd = (testing_support::binDir() / "bramble").string() + " " + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
