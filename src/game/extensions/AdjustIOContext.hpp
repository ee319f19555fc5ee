#pragma once

#include "platform/core/Value.hpp"
#include "platform/device/NativeExtension.hpp"

#include <string>
#include <vector>

namespace bramble {

// The native side of the attribution service: named calls with positional arguments. None on
// the desktop; a phone build links one in, a test installs a recording one.
class AdjustIOContext : public platform::device::NativeExtension {
public:
    static constexpr const char* NAME = "com.quorvel.LumoAdjustIO";
    static std::string name() { return NAME; }

    virtual platform::Value call(const std::string& name, const std::vector<platform::Value>& arguments) = 0;
};

} // namespace bramble
