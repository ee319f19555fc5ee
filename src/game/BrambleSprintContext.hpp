#pragma once

#include "platform/core/EventListener.hpp"
#include "platform/mvc/Context.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform::device {
class NativeApplication;
}

namespace bramble {

// The game's one MVC context. Its start-up wires, once, which mediator serves which screen,
// which command runs for which request and which models exist as single instances, and then
// sends the first start-up step. Rows join the wiring as their screens, commands and models are
// written; `wiring()` names what is wired so the gaps stay visible.
class BrambleSprintContext : public platform::mvc::Context {
public:
    // What the start-up mapped, by the names the game gives its classes.
    struct Wiring {
        std::vector<std::string> views;      // "View -> Mediator"; the root is "contextView"
        std::vector<std::string> commands;   // "type -> Command"
        std::vector<std::string> singletons; // "Contract -> Instance"
    };

    explicit BrambleSprintContext(
        const std::shared_ptr<platform::display::DisplayObjectContainer>& contextView = nullptr,
        bool autoStartup = true);
    ~BrambleSprintContext() override;

    void startup() override;

    const Wiring& wiring() const { return _wiring; }

private:
    void mapViews();
    void mapEvents();
    void mapSingletons();

    template <class View, class Med> void view(const char* viewName, const char* mediatorName);
    template <class Cmd, class Ev> void command(const char* type, const char* commandName, bool oneShot);
    template <class Contract, class Impl> void singleton(const char* contract, const char* impl);

    // Background and foreground alternate, starting with a deactivation.
    void listenForDeactivate();
    void onDeactivate();
    void onActivate();

    Wiring _wiring;
    std::weak_ptr<platform::device::NativeApplication> _application;
    platform::EventListener _onDeactivate;
    platform::EventListener _onActivate;
};

} // namespace bramble
