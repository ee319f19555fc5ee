/*
 * Checks that hasInternet asks the network extension on phones, and answers true on other builds
 * without asking it. A fake extension is installed in the global registry, and resetInstalled
 * removes it around each test.
 */
#include "utils/system/hasInternet.hpp"

#include "DeviceFixture.hpp"
#include "game/fw/tools/system/DeviceCases.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/device/NetworkInfoExtension.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::device::NativeExtensions;
using testing_support::DeviceCase;

// The answer can be switched and the questions are counted, so a test can tell a fresh answer from
// a remembered one or from no question at all.
class FakeNetworkInfo : public platform::device::NetworkInfoExtension {
public:
    std::vector<platform::device::NetworkInterface> findInterfaces() override { return {}; }
    bool isConnected() override
    {
        ++asked;
        return connected;
    }
    bool connected = true;
    int asked = 0;
};

class HasInternetTest : public utils_test::DeviceFixture {
protected:
    void resetInstalled() override { NativeExtensions::reset(); }
};

TEST_F(HasInternetTest, PhonesAskTheExtensionAtEveryCall)
{
    auto extension = std::make_shared<FakeNetworkInfo>();
    NativeExtensions::install(FakeNetworkInfo::name(), extension);
    useDevice(DeviceCase::Android);

    EXPECT_TRUE(bramble::hasInternet());
    extension->connected = false;
    EXPECT_FALSE(bramble::hasInternet()) << "no cached answer";
    EXPECT_EQ(extension->asked, 2);
}

TEST_F(HasInternetTest, EveryOtherBuildIsOnlineWithoutAsking)
{
    auto extension = std::make_shared<FakeNetworkInfo>();
    // Set to offline on purpose: a true answer below cannot have come from the extension, and the
    // count of 0 confirms it.
    extension->connected = false;
    NativeExtensions::install(FakeNetworkInfo::name(), extension);
    for (DeviceCase kind :
         {DeviceCase::Linux, DeviceCase::Windows, DeviceCase::WebPlugIn, DeviceCase::Other}) {
        useDevice(kind);
        EXPECT_TRUE(bramble::hasInternet());
    }
    EXPECT_EQ(extension->asked, 0);
}

TEST_F(HasInternetTest, APhoneWithoutTheExtensionIsOfflineWithAWarning)
{
    useDevice(DeviceCase::IPhone);
    // Nothing is installed here, as the fixture has cleared the registry in SetUp. The phone then
    // counts as offline.
    EXPECT_FALSE(bramble::hasInternet());
    ASSERT_EQ(log->lines.size(), 1u);
    EXPECT_EQ(log->lines[0], "hasInternet - the network information extension is not integrated");
}

} // namespace
