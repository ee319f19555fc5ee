/*
 * Checks which platforms count as supporting push, and that a phone goes on working when no native
 * context is there. PushPhone sets up the device and hands back a recorder whose calls are
 * counted.
 */
#include "extensions/PushNotification.hpp"

#include "support/models/RecordFixture.hpp"
#include "game/tracking/RecordingPushContext.hpp"

#include <gtest/gtest.h>

namespace bramble::test {
namespace {

class PushNotificationTest : public RecordFixture {
protected:
    void TearDown() override
    {
        PushPhone::undo();
        RecordFixture::TearDown();
    }
};

TEST_F(PushNotificationTest, IsSupportedOnPhonesOnly)
{
    const std::pair<const char*, bool> cases[] = {
        {"IOS 1,1,0,0", true}, {"AND 1,1,0,0", true}, {"LNX 1,1,0,0", false}, {"WIN 1,1,0,0", false}};
    for (const auto& [versionText, supported] : cases) {
        auto push = PushPhone().install(versionText);
        PushNotification::getInstance().setInteger("level", 4);
        EXPECT_EQ(PushNotification::getInstance().isPushNotificationSupported(), supported) << versionText;
        // The single setInteger() above is the probe: it reaches the native side once on a phone
        // and not at all elsewhere.
        EXPECT_EQ(push->calls.size(), supported ? 1u : 0u) << versionText;
    }
}

TEST_F(PushNotificationTest, APhoneWithoutTheNativeSideRunsOn)
{
    PushPhone().install();
    // This takes away what install() has just put in place. The wrapper is reset too, so that the
    // next instance starts without a context.
    platform::device::NativeExtensions::reset();
    PushNotification::reset();

    PushNotification& push = PushNotification::getInstance();
    push.setString("lang", "en");
    push.sendLocalNotification("title", "message", 60);
    push.cancelLocalNotification(110006);
    push.setBadgeNb(1);
    // Support depends on the platform, not on the native side being present.
    EXPECT_TRUE(push.isPushNotificationSupported());
}

} // namespace
} // namespace bramble::test
