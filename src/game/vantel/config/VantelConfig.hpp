#pragma once

#include "vantel/config/IVantelConfig.hpp"

#include <optional>

namespace bramble {

// The game's GPU layer settings: the four given values, the rest fixed or worked out from the
// device. showStats follows the framework's DEBUG flag at each read.
class VantelConfig : public IVantelConfig {
public:
    // Without a view port, the rectangle at (0, 0) of the stage's full-screen size.
    VantelConfig(platform::display::GpuLayer::RootClass rootClass,
                 std::shared_ptr<platform::display::RuntimeStage> stage,
                 std::optional<platform::display::Rectangle> viewPort = std::nullopt,
                 std::string profile = "baselineConstrained");

    platform::display::GpuLayer::RootClass rootClass() const override { return _rootClass; }
    std::shared_ptr<platform::display::RuntimeStage> stage() const override { return _stage; }
    platform::display::Rectangle viewPort() const override { return _viewPort; }
    bool showStats() const override;
    bool enableErrorChecking() const override { return true; }
    int antiAliasing() const override { return 0; }
    bool multitouchEnabled() const override { return false; }
    bool simulateMultitouch() const override { return false; }
    // False on iOS devices only.
    bool handleLostContext() const override;
    std::string renderMode() const override { return "auto"; }
    std::string profile() const override { return _profile; }

protected:
    platform::display::GpuLayer::RootClass _rootClass;
    std::shared_ptr<platform::display::RuntimeStage> _stage;
    platform::display::Rectangle _viewPort;
    std::string _profile;
};

} // namespace bramble
