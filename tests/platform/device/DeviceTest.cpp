/*
 * Checks the process-wide device state: the facts, the web switch, the launch parameters and the
 * factory for reachability monitors. Facts come from the desktop unless a test replaces them, and
 * the web switch then overrides part of what they say. Because this state is static, the fixture
 * resets it before and after each test.
 */
#include "platform/device/Device.hpp"

#include "platform/core/Logger.hpp"

#include <gtest/gtest.h>

namespace {

using platform::Value;
using platform::device::Device;
using platform::device::DeviceFacts;

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override { Device::reset(); }
    void TearDown() override
    {
        Device::reset();
        platform::setLogSink(nullptr);
    }

    // Sets only the fields the tests compare. The tests that use it also rely on the defaults,
    // under which network information and the native application are supported.
    static DeviceFacts phone()
    {
        DeviceFacts facts;
        facts.versionText = "AND 3,9,1,1030";
        facts.osText = "Linux 3.4.0";
        facts.networkInterfaces = {{"wifi", true, "02:00:00:00:00:01"}};
        return facts;
    }
};

TEST_F(DeviceTest, ReplacedFactsAnswerWholesale)
{
    Device::setFacts(phone());
    EXPECT_EQ(Device::facts().versionText, "AND 3,9,1,1030");
    auto interfaces = Device::networkInterfaces();
    ASSERT_TRUE(interfaces);
    // A second call to phone() builds an equal list, so this compares contents, not identity.
    EXPECT_EQ(interfaces.value(), phone().networkInterfaces);
    EXPECT_TRUE(Device::networkInformationSupported().value());
    EXPECT_TRUE(Device::nativeApplication());
}

TEST_F(DeviceTest, DesktopFactsAreReadOnceAndTheApplicationIsOne)
{
    EXPECT_EQ(Device::facts().playerType, "Desktop");
    // Equal addresses show that the facts are kept after the first reading, not read again for
    // each call.
    EXPECT_EQ(&Device::facts(), &Device::facts());
    EXPECT_FALSE(Device::isWebBuild());
    EXPECT_TRUE(Device::launchParameters().isObject());
    EXPECT_TRUE(Device::launchParameters().empty());
    auto application = Device::nativeApplication();
    ASSERT_TRUE(application);
    // The application must be one shared object, or listeners added through one call would miss
    // events sent through another.
    EXPECT_EQ(application, Device::nativeApplication());
    EXPECT_TRUE(Device::networkInterfaces());
}

TEST_F(DeviceTest, UnsupportedNetworkInformationGivesNoInterfaces)
{
    DeviceFacts facts = phone();
    facts.networkInformationSupported = false;
    Device::setFacts(facts);
    auto supported = Device::networkInformationSupported();
    // The question itself succeeds and answers false. Asking for the interfaces, in contrast,
    // fails instead of giving an empty list.
    ASSERT_TRUE(supported);
    EXPECT_FALSE(supported.value());
    EXPECT_FALSE(Device::networkInterfaces());
}

TEST_F(DeviceTest, WebBuildIsAPlugInWithoutApplicationOrNetworkInformation)
{
    Device::setFacts(phone());
    Device::setWebBuild(Value::object({{"appId", "183"}, {"locale", "fr"}}));
    EXPECT_TRUE(Device::isWebBuild());
    EXPECT_EQ(Device::facts().playerType, "PlugIn");
    EXPECT_EQ(Device::nativeApplication(), nullptr);
    // In a web build even the question fails, unlike the desktop case where it succeeds with
    // false.
    EXPECT_FALSE(Device::networkInformationSupported());
    EXPECT_FALSE(Device::networkInterfaces());
    EXPECT_EQ(Device::launchParameters()["appId"], Value("183"));
    // The facts set later keep the web switch.
    Device::setFacts(phone());
    EXPECT_EQ(Device::facts().playerType, "PlugIn");
    EXPECT_EQ(Device::nativeApplication(), nullptr);
}

TEST_F(DeviceTest, LaunchParametersThatAreNoObjectCountAsNone)
{
    int warnings = 0;
    platform::setLogSink([&](platform::LogLevel level, std::string_view) {
        warnings += level == platform::LogLevel::Warning;
    });
    // An array is not an object, so the parameters become an empty object and one warning is
    // logged. The switch to a web build still takes effect.
    Device::setWebBuild(Value::array({"appId=183"}));
    EXPECT_TRUE(Device::isWebBuild());
    EXPECT_TRUE(Device::launchParameters().isObject());
    EXPECT_TRUE(Device::launchParameters().empty());
    EXPECT_EQ(warnings, 1);
    // Null means that no parameters were given: it adds no warning, so the count stays at 1.
    Device::setWebBuild(nullptr);
    EXPECT_EQ(warnings, 1);
}

TEST_F(DeviceTest, InstalledReachabilityFactoryIsUsed)
{
    std::vector<std::string> asked;
    Device::setReachabilityFactory([&](const std::string& url) {
        asked.push_back(url);
        return std::unique_ptr<platform::device::ReachabilityMonitor>();
    });
    // The null made by the installed factory is passed on as it is, with no default monitor in its
    // place.
    EXPECT_EQ(Device::createReachabilityMonitor("https://probe.test/"), nullptr);
    EXPECT_EQ(asked, std::vector<std::string>{"https://probe.test/"});
    // Clearing the factory brings back the built-in monitor, so the same call now gives an object.
    Device::setReachabilityFactory(nullptr);
    EXPECT_NE(Device::createReachabilityMonitor("https://probe.test/"), nullptr);
}

} // namespace
