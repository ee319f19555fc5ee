#include "utils/logger/InAppLoggerOrvix.hpp"

#include "utils/logger/ConsoleOrvix.hpp"
#include "platform/device/Device.hpp"
#include "platform/display/RuntimeStage.hpp"

#include <gtest/gtest.h>

using namespace bramble;

class InAppLoggerOrvixTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        InAppLoggerOrvix::destroy();
        platform::device::Device::reset();
    }
};

TEST_F(InAppLoggerOrvixTest, DestroyWithoutAConsoleDoesNothing)
{
    InAppLoggerOrvix::destroy();
    EXPECT_EQ(InAppLoggerOrvix::console(), nullptr);
    InAppLoggerOrvix::pressSquare();
}

TEST_F(InAppLoggerOrvixTest, TheSquareIsATenthOfTheStageInWholePixelsAndToggles)
{
    platform::device::DeviceFacts facts = platform::device::Device::facts();
    facts.screenDpi = 480;
    platform::device::Device::setFacts(facts);
    const platform::display::RuntimeStage stage(1005, 700, 1200, 800);
    InAppLoggerOrvix::initialize(stage);
    ASSERT_TRUE(InAppLoggerOrvix::btnConsole());
    EXPECT_EQ(*InAppLoggerOrvix::btnConsole(), (platform::display::Rectangle{0, 600, 100, 100}));
    const ConsoleOrvix& console = *InAppLoggerOrvix::console();
    EXPECT_EQ(console.zone().width, 1005); // a dense screen: the stage's size
    InAppLoggerOrvix::pressSquare();
    EXPECT_FALSE(console.visible());
    InAppLoggerOrvix::pressSquare();
    EXPECT_TRUE(console.visible());

    InAppLoggerOrvix::destroy();
    EXPECT_EQ(InAppLoggerOrvix::console(), nullptr);
    EXPECT_TRUE(InAppLoggerOrvix::btnConsole()); // the square stays, doing nothing
    InAppLoggerOrvix::pressSquare();
    ConsoleOrvix::log("nowhere");
}
