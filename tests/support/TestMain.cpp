// The tests' main: the platform serves the game here as it does in the executable.
#include "config/applicationIdentity.hpp"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    platform::AppIdentity::install(bramble::applicationIdentity());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
