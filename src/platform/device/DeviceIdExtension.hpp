#pragma once

#include "platform/core/AppIdentity.hpp"
#include "platform/device/NativeExtension.hpp"

#include <optional>
#include <string>

namespace platform::device {

// The phone's identifiers. None on the desktop; a test installs a fake.
class DeviceIdExtension : public NativeExtension {
public:
    // Found under the application's name: <name>.device.id.
    static std::string name() { return AppIdentity::extensionName("device.id"); }

    // None when the device does not give one.
    virtual std::optional<std::string> getDeviceId(const std::string& salt) = 0;
    virtual std::optional<std::string> getAdvertisingId() = 0;
    virtual std::optional<std::string> getVendorId() = 0;
};

} // namespace platform::device
