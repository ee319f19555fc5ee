#pragma once

#include "platform/core/Event.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <functional>
#include <memory>

namespace platform::display {
class DisplayObjectContainer;
}

namespace bramble {

class UIPanelBuy;
class UIPanelInfos;

// The info and buy panels that home and the garage show at the same height, each on a holder
// of its own in the screen, and the buy panel's two requests handed to the screen.
class StablePanels {
public:
    // Design units from the top of the stage.
    static constexpr double PANELS_Y = 212;

    using Handler = std::function<void(platform::Event&)>;

    StablePanels(platform::display::DisplayObjectContainer& screen, Handler onClicked, Handler onDelivery);
    // Both panels destroyed.
    ~StablePanels();
    StablePanels(const StablePanels&) = delete;
    StablePanels& operator=(const StablePanels&) = delete;

    UIPanelInfos* infos() const { return _infos.get(); }
    UIPanelBuy* buy() const { return _buy.get(); }

    // The buy panel's requests reach the screen again (after stopListening).
    void listen();
    void stopListening();
    void hide();

private:
    std::unique_ptr<UIPanelInfos> _infos;
    std::unique_ptr<UIPanelBuy> _buy;
    Handler _onClicked;
    Handler _onDelivery;
    platform::ListenerHandle _clicked;
    platform::ListenerHandle _delivery;
};

} // namespace bramble
