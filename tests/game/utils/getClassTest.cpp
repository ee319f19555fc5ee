#include "utils/getClass.hpp"

#include "game/fw/tools/system/DeviceCases.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/device/NetworkInfoExtension.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using bramble::getClass;
using bramble::NATIVE_APPLICATION_CLASS;
using platform::device::Device;
using platform::device::NativeApplication;
using platform::device::NativeExtensions;
using platform::device::NetworkInfoExtension;

class FakeNetworkInfo : public NetworkInfoExtension {
public:
    std::vector<platform::device::NetworkInterface> findInterfaces() override { return {}; }
    bool isConnected() override { return true; }
};

class OtherExtension : public platform::device::NativeExtension {};

class GetClassTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Device::reset();
        NativeExtensions::reset();
    }
};

std::string errorOf(std::string_view name)
{
    try {
        getClass(name);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "nothing raised";
}

TEST_F(GetClassTest, FindsTheNativeApplicationAndExtensionsByName)
{
    EXPECT_EQ(getClass(NATIVE_APPLICATION_CLASS).nativeApplication, Device::nativeApplication());
    EXPECT_EQ(getClass<NativeApplication>(NATIVE_APPLICATION_CLASS), Device::nativeApplication());

    auto network = std::make_shared<FakeNetworkInfo>();
    NativeExtensions::install(NetworkInfoExtension::name(), network);
    EXPECT_EQ(getClass(NetworkInfoExtension::name()).extension, network);
    EXPECT_EQ(getClass<NetworkInfoExtension>(NetworkInfoExtension::name()), network);

    NativeExtensions::install("bramble.device.other", std::make_shared<OtherExtension>());
    EXPECT_EQ(getClass<NetworkInfoExtension>("bramble.device.other"), nullptr) << "another type";
}

TEST_F(GetClassTest, ANameTheBuildLacksRaisesTheRuntimesError)
{
    EXPECT_EQ(errorOf("bramble.device.networkInfo"),
              "ReferenceError: Variable bramble.device.networkInfo is not defined.");
    EXPECT_EQ(errorOf(""), "ReferenceError: Variable  is not defined.");

    // The web build has no native application object.
    Device::setFacts(testing_support::deviceFacts(testing_support::DeviceCase::WebPlugIn));
    EXPECT_EQ(errorOf(NATIVE_APPLICATION_CLASS),
              "ReferenceError: Variable platform.device.NativeApplication is not defined.");
    EXPECT_THROW(getClass<NativeApplication>(NATIVE_APPLICATION_CLASS), std::runtime_error);
}

} // namespace
