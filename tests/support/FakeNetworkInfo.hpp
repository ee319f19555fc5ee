#pragma once

#include "config/ConfigCloud.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/device/NetworkInfoExtension.hpp"

#include "game/fw/tools/system/DeviceCases.hpp"

#include <memory>
#include <vector>

namespace testing_support {

// A phone's network information whose connection the test switches.
class FakeNetworkInfo : public platform::device::NetworkInfoExtension {
public:
    std::vector<platform::device::NetworkInterface> findInterfaces() override { return {}; }
    bool isConnected() override { return connected; }

    // Installs a connected one as the build's.
    static std::shared_ptr<FakeNetworkInfo> install()
    {
        auto network = std::make_shared<FakeNetworkInfo>();
        platform::device::NativeExtensions::install(name(), network);
        return network;
    }

    bool connected = true;
};

// The game runs on that kind of device from now on; a phone asks the fake for its network.
inline void useDevice(DeviceCase kind, const std::shared_ptr<FakeNetworkInfo>& network)
{
    platform::device::Device::reset();
    platform::device::Device::setFacts(deviceFacts(kind));
    bramble::SystemProperties::reset();
    bramble::ConfigCloud::reset();
    if (kind == DeviceCase::IPhone || kind == DeviceCase::Android)
        platform::device::NativeExtensions::install(FakeNetworkInfo::name(), network);
}

} // namespace testing_support
