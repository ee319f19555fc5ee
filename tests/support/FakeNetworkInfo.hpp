#pragma once

#include "platform/device/NetworkInfoExtension.hpp"

#include <vector>

namespace testing_support {

// A phone's network-information extension whose answer the test sets.
class FakeNetworkInfo : public platform::device::NetworkInfoExtension {
public:
    std::vector<platform::device::NetworkInterface> findInterfaces() override { return {}; }
    bool isConnected() override { return connected; }
    bool connected = true;
};

} // namespace testing_support
