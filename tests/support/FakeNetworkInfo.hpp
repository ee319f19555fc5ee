#pragma once

#include "platform/device/NativeExtensions.hpp"
#include "platform/device/NetworkInfoExtension.hpp"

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

} // namespace testing_support
