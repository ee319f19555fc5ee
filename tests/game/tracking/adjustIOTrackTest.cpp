/*
 * Checks which tracking calls reach the native AdjustIO side on a phone, on the desktop and on the
 * web, and the shape of the configured token lists. Tests choose the platform with becomeDevice
 * and then install a recording context under the extension's name.
 */
#include "tracking/adjustIOTrack.hpp"

#include "config/ConfigApplication.hpp"
#include "extensions/AdjustIO.hpp"
#include "tracking/AdjustIOList.hpp"

#include "game/extensions/RecordingContext.hpp"

#include <gtest/gtest.h>

namespace bramble::test {
namespace {

using platform::Value;

class AdjustIOTrackTest : public ::testing::Test {
protected:
    // Device facts, system properties, configuration and the AdjustIO state are all static, so
    // each has to go back before another test runs.
    void TearDown() override
    {
        platform::device::NativeExtensions::reset();
        platform::device::Device::reset();
        SystemProperties::reset();
        ConfigApplication::reset();
        AdjustIO::reset();
    }
};

TEST_F(AdjustIOTrackTest, APhonePassesEventsOnAndRevenueOnlyWithAToken)
{
    becomeDevice("AND 1,1,0,0");
    auto context = RecordingContext::install(AdjustIO::NAME);
    adjustIOTrackEvent("");
    adjustIOTrackRevenue(350, "");
    adjustIOTrackRevenue(499.5, "rev001");
    // Three calls go in and two come out: an event with an empty token is passed on, while revenue
    // with an empty token is dropped.
    ASSERT_EQ(context->names(), (std::vector<std::string>{"trackEvent", "trackRevenue"}));
    EXPECT_EQ(context->calls[0].arguments, (std::vector<Value>{"", Value::array()}));
    EXPECT_EQ(context->calls[1].arguments, (std::vector<Value>{499.5, "rev001", Value::array()}));
}

TEST_F(AdjustIOTrackTest, TheDesktopAndTheWebSendNothing)
{
    for (bool web : {false, true}) {
        // The web pass uses a phone's version text, so PLATFORM_WEB is what must hold the calls
        // back there.
        becomeDevice(web ? "AND 1,1,0,0" : "LNX 1,1,0,0");
        ConfigApplication::PLATFORM_WEB = web;
        AdjustIO::reset();
        auto context = RecordingContext::install(AdjustIO::NAME);
        adjustIOTrackEvent("shop01");
        adjustIOTrackRevenue(100, "rev001");
        EXPECT_TRUE(context->calls.empty()) << web;
    }
}

TEST_F(AdjustIOTrackTest, TheMilestonesAreFiveSettingsInLevelOrder)
{
    std::vector<int> levels;
    for (const auto& level : AdjustIOList::LEVELS()) {
        levels.push_back(level.level);
        EXPECT_EQ(level.token.size(), 6u) << level.level;
    }
    EXPECT_EQ(levels, (std::vector<int>{3, 6, 9, 12, 15}));
    EXPECT_EQ(AdjustIOList::SHOP_IAP().size(), 6u);
}

} // namespace
} // namespace bramble::test
