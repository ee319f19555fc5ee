/*
 * Checks the registry that maps extension names to installed objects. A lookup by name alone
 * returns whatever is installed there, while a typed lookup also requires the object to be of that
 * kind. The registry is shared by the process, so the test resets it at both ends.
 */
#include "platform/device/NativeExtensions.hpp"

#include "platform/device/DeviceIdExtension.hpp"
#include "platform/device/NetworkInfoExtension.hpp"

#include <gtest/gtest.h>

namespace {

using namespace platform::device;

// Gives the registry a concrete object of one kind. The test never calls its answers.
class FakeIds : public DeviceIdExtension {
public:
    std::optional<std::string> getDeviceId(const std::string&) override { return "id"; }
    std::optional<std::string> getAdvertisingId() override { return std::nullopt; }
    std::optional<std::string> getVendorId() override { return std::nullopt; }
};

TEST(NativeExtensionsTest, FoundByNameOnlyWhenInstalledAndOfTheAskedKind)
{
    NativeExtensions::reset();
    // The desktop links none in.
    EXPECT_EQ(NativeExtensions::find<DeviceIdExtension>(), nullptr);
    EXPECT_EQ(NativeExtensions::find<NetworkInfoExtension>(), nullptr);

    auto ids = std::make_shared<FakeIds>();
    NativeExtensions::install(DeviceIdExtension::name(), ids);
    EXPECT_EQ(NativeExtensions::find<DeviceIdExtension>(), ids);
    EXPECT_EQ(NativeExtensions::find(DeviceIdExtension::name()), ids);
    // Under another extension's name it is not that extension.
    NativeExtensions::install(NetworkInfoExtension::name(), ids);
    EXPECT_EQ(NativeExtensions::find<NetworkInfoExtension>(), nullptr);

    // Installing null under a name removes what was there.
    NativeExtensions::install(DeviceIdExtension::name(), nullptr);
    EXPECT_EQ(NativeExtensions::find<DeviceIdExtension>(), nullptr);
    NativeExtensions::reset();
    // The object left under the other name shows that reset() really clears the registry.
    EXPECT_EQ(NativeExtensions::find(NetworkInfoExtension::name()), nullptr);
}

} // namespace
