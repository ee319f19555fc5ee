/*
 * Checks what the game's layer settings return, both the constants and the values that depend on
 * the debug flag, the device and the stage. make() builds a new config over the fixture's stage on
 * each call. Device facts and platform constants are static, so a test sets them before it reads
 * the config, and the fixture clears them on both sides.
 */
#include "vantel/config/VantelConfig.hpp"

#include "config/ConfigApplication.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "game/fw/tools/system/DeviceCases.hpp"
#include "platform/device/Device.hpp"
#include "platform/display/RuntimeStage.hpp"
#include "platform/display/Sprite.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble {
namespace {

using platform::display::Rectangle;
using platform::display::RuntimeStage;
using testing_support::DeviceCase;

class VantelConfigTest : public ::testing::Test {
protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }
    // Also called between the rows of the device table, so that one row's device and web flag do
    // not carry over to the next.
    static void resetAll()
    {
        SystemProperties::reset();
        platform::device::Device::reset();
        Consts::reset();
        ConfigApplication::reset();
    }

    VantelConfig make(std::optional<Rectangle> viewPort = std::nullopt)
    {
        return VantelConfig(platform::display::GpuLayer::rootClassOf<platform::display::Sprite>(), stage,
                            viewPort);
    }

    // The two size pairs differ, 1024 x 700 against 2048 x 1536, so a default view port taken from
    // the wrong pair fails the test.
    std::shared_ptr<RuntimeStage> stage = std::make_shared<RuntimeStage>(1024, 700, 2048, 1536);
};

TEST_F(VantelConfigTest, GivesTheFixedSettings)
{
    const VantelConfig config = make(Rectangle{0, 0, 1024, 768});
    EXPECT_EQ(config.stage(), stage);
    EXPECT_TRUE(config.rootClass());
    EXPECT_EQ(config.viewPort(), (Rectangle{0, 0, 1024, 768}));
    EXPECT_EQ(config.profile(), "baselineConstrained");
    EXPECT_TRUE(config.enableErrorChecking());
    EXPECT_EQ(config.antiAliasing(), 0);
    EXPECT_FALSE(config.multitouchEnabled());
    EXPECT_FALSE(config.simulateMultitouch());
    EXPECT_EQ(config.renderMode(), "auto");

    // Null is enough as the root class here, since construction accepts it and only the profile is
    // read.
    const VantelConfig extended(nullptr, stage, std::nullopt, "baselineExtended");
    EXPECT_EQ(extended.profile(), "baselineExtended");
}

TEST_F(VantelConfigTest, WithoutAViewPortCoversTheFullScreen)
{
    EXPECT_EQ(make().viewPort(), (Rectangle{0, 0, 2048, 1536}));
}

TEST_F(VantelConfigTest, StatisticsFollowTheDebugFlagAtEachRead)
{
    // One config serves all three reads, which shows that the flag is looked up on each call and
    // not stored at construction.
    const VantelConfig config = make();
    EXPECT_FALSE(config.showStats());
    Consts::DEBUG = true;
    EXPECT_TRUE(config.showStats());
    Consts::DEBUG = false;
    EXPECT_FALSE(config.showStats());
}

TEST_F(VantelConfigTest, LostContextsAreHandledEverywhereButOnIOS)
{
    struct Row {
        DeviceCase device;
        bool web;
        bool handled;
    };
    // Only the two iOS devices expect false. The web plug-in and the unknown device count as not
    // iOS and expect true.
    const std::vector<Row> rows = {
        {DeviceCase::IPhone, false, false},  {DeviceCase::IPad, false, false},
        {DeviceCase::Android, false, true},  {DeviceCase::Linux, false, true},
        {DeviceCase::Windows, false, true},  {DeviceCase::Mac, false, true},
        {DeviceCase::WebPlugIn, true, true}, {DeviceCase::Other, false, true},
    };
    for (const Row& row : rows) {
        resetAll();
        // Facts and flag go in after the reset, which would clear them, and before the config is
        // built and read.
        platform::device::Device::setFacts(testing_support::deviceFacts(row.device));
        ConfigApplication::PLATFORM_WEB = row.web;
        // The printed enum value tells which row failed, as all rows share this one check.
        EXPECT_EQ(make().handleLostContext(), row.handled) << static_cast<int>(row.device);
    }
}

} // namespace
} // namespace bramble
