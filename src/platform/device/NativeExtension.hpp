#pragma once

namespace platform::device {

// Base of the device services that a phone build links in and the desktop lacks. They are
// found by name (NativeExtensions), so a build without one runs on.
class NativeExtension {
public:
    virtual ~NativeExtension() = default;
};

} // namespace platform::device
