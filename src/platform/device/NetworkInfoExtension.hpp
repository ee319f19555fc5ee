#pragma once

#include "platform/core/AppIdentity.hpp"
#include "platform/device/NativeExtension.hpp"
#include "platform/device/NetworkInterface.hpp"

#include <string>
#include <vector>

namespace platform::device {

// The phone's own view of its network, for runtimes whose network information is missing.
// None on the desktop; a test installs a fake.
class NetworkInfoExtension : public NativeExtension {
public:
    // Found under the application's name: <name>.device.networkInfo.
    static std::string name() { return AppIdentity::extensionName("device.networkInfo"); }

    virtual std::vector<NetworkInterface> findInterfaces() = 0;
    virtual bool isConnected() = 0;
};

} // namespace platform::device
