#pragma once

#include "controllers/commands/Wiring.hpp"

#include "platform/core/EventListener.hpp"
#include "platform/mvc/Context.hpp"

#include <memory>

namespace platform::device {
class NativeApplication;
}

namespace bramble {

// The game's one MVC context. Its start-up wires, once, which mediator serves which screen,
// which command runs for which request and which models exist as single instances, and then
// sends the first start-up step. Each feature adds its own rows (see Wiring); `wiring()` names
// what is mapped.
class BrambleSprintContext : public platform::mvc::Context {
public:
    explicit BrambleSprintContext(
        const std::shared_ptr<platform::display::DisplayObjectContainer>& contextView = nullptr,
        bool autoStartup = true);
    ~BrambleSprintContext() override;

    void startup() override;

    const Wiring& wiring() const { return _wiring; }

private:
    // Background and foreground alternate, starting with a deactivation.
    void listenForDeactivate();
    void onDeactivate();
    void onActivate();

    Wiring _wiring{*this};
    std::weak_ptr<platform::device::NativeApplication> _application;
    platform::EventListener _onDeactivate;
    platform::EventListener _onActivate;
};

} // namespace bramble
