#pragma once

#include "platform/display/GpuLayer.hpp"
#include "platform/display/Rectangle.hpp"

#include <memory>
#include <string>

namespace platform::display {
class RuntimeStage;
}

namespace bramble {

// The start-up settings of the GPU layer, readers only.
class IVantelConfig {
public:
    virtual ~IVantelConfig() = default;

    // Makes the root display object.
    virtual platform::display::GpuLayer::RootClass rootClass() const = 0;
    // The runtime's stage, beneath the GPU layer.
    virtual std::shared_ptr<platform::display::RuntimeStage> stage() const = 0;
    // In stage pixels.
    virtual platform::display::Rectangle viewPort() const = 0;
    virtual bool showStats() const = 0;
    virtual bool enableErrorChecking() const = 0;
    virtual int antiAliasing() const = 0;
    virtual bool multitouchEnabled() const = 0;
    virtual bool simulateMultitouch() const = 0;
    virtual bool handleLostContext() const = 0;
    virtual std::string renderMode() const = 0;
    virtual std::string profile() const = 0;
};

} // namespace bramble
