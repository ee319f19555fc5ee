#include "utils/logger/InAppLoggerVantel.hpp"

#include "ConsoleFixture.hpp"
#include "utils/logger/ConsoleVantel.hpp"
#include "utils/logger/log.hpp"
#include "platform/display/Quad.hpp"

#include <gtest/gtest.h>

using namespace bramble;

using InAppLoggerVantelTest = logger_test::ConsoleFixture;

TEST_F(InAppLoggerVantelTest, AsShippedNothingIsInstalledAndLogDoesNothing)
{
    EXPECT_EQ(InAppLoggerVantel::console(), nullptr);
    EXPECT_EQ(installedLogConsole(), nullptr);
    log("nowhere", true);
    InAppLoggerVantel::destroy(); // nothing to remove
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(InAppLoggerVantelTest, InstallsTheConsoleWithTheRedSquareAboveIt)
{
    InAppLoggerVantel::initialize(*stage);
    ASSERT_EQ(stage->numChildren(), 2);
    EXPECT_EQ(stage->getChildAt(0), InAppLoggerVantel::console());
    const auto& square = InAppLoggerVantel::btnConsole();
    EXPECT_EQ(stage->getChildAt(1), square);
    EXPECT_EQ(square->color(), 0xFF0000u);
    EXPECT_DOUBLE_EQ(square->alpha(), 0.5);
    EXPECT_EQ(square->width(), 50); // 100 design units on the HD set
    EXPECT_EQ(square->height(), 50);
    EXPECT_EQ(square->x(), 0);
    EXPECT_EQ(square->y(), 590);
    log("line");
    EXPECT_EQ(InAppLoggerVantel::console()->text(), "\n\n\nline\n");
}

TEST_F(InAppLoggerVantelTest, ATouchEndingOnTheSquareToggles)
{
    InAppLoggerVantel::initialize(*stage);
    const auto& console = *InAppLoggerVantel::console();
    log("line");
    tap(20, 620);
    EXPECT_FALSE(console.visible());
    EXPECT_EQ(console.text(), "\n\n\n");
    tap(20, 620);
    EXPECT_TRUE(console.visible());
    // Touches elsewhere pass through the console to whatever lies beneath.
    tap(500, 300);
    EXPECT_TRUE(console.visible());
    // A touch that begins on the square but has not ended does not toggle.
    stage->touchProcessor().enqueue(0, platform::display::TouchPhase::Began, 20, 620);
    runtime.step();
    EXPECT_TRUE(console.visible());
}

TEST_F(InAppLoggerVantelTest, AfterDestroyTheSquareDoesNothing)
{
    InAppLoggerVantel::initialize(*stage);
    std::weak_ptr<ConsoleVantel> console = InAppLoggerVantel::console();
    InAppLoggerVantel::destroy();
    EXPECT_EQ(InAppLoggerVantel::console(), nullptr);
    EXPECT_TRUE(console.expired());
    ASSERT_EQ(stage->numChildren(), 1);
    EXPECT_EQ(stage->getChildAt(0), InAppLoggerVantel::btnConsole());
    tap(20, 620);
    log("nowhere");
    EXPECT_EQ(installedLogConsole(), nullptr);
}
