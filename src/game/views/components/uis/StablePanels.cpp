/*
 * Creates an info panel and a buy panel in a screen and passes two of the buy panel's events to
 * handlers given by the owner. The handlers outlast the listeners, so listen() can restore the
 * link after stopListening() without being given them again.
 */
#include "views/components/uis/StablePanels.hpp"

#include "vantel/convertXHD.hpp"
#include "views/components/uis/UIPanelBuy.hpp"
#include "views/components/uis/UIPanelInfos.hpp"
#include "platform/display/Sprite.hpp"

namespace bramble {

namespace display = platform::display;

StablePanels::StablePanels(display::DisplayObjectContainer& screen, Handler onClicked, Handler onDelivery)
    : _onClicked(std::move(onClicked)), _onDelivery(std::move(onDelivery))
{
    // Called for the info panel first, so the buy panel's holder lies above it in the screen.
    const auto holder = [&screen] {
        auto sprite = std::make_shared<display::Sprite>();
        screen.addChild(sprite);
        return sprite;
    };
    _infos = std::make_unique<UIPanelInfos>(holder());
    _buy = std::make_unique<UIPanelBuy>(holder());
    _infos->setY(convertXHD(PANELS_Y));
    _buy->setY(convertXHD(PANELS_Y));
    listen();
}

StablePanels::~StablePanels()
{
    // Runs before the panels are destroyed, so that nothing they send on the way out reaches the
    // handlers.
    stopListening();
    _infos->destroy();
    _buy->destroy();
}

void StablePanels::listen()
{
    _clicked = _buy->listen(UIPanelBuy::CLICKED, [this](platform::Event& event) {
        // An empty handler is allowed: its event is then ignored.
        if (_onClicked)
            _onClicked(event);
    });
    _delivery = _buy->listen(UIPanelBuy::DELIVERY, [this](platform::Event& event) {
        if (_onDelivery)
            _onDelivery(event);
    });
}

void StablePanels::stopListening()
{
    _clicked.reset();
    _delivery.reset();
}

void StablePanels::hide()
{
    _infos->hide();
    _buy->hide();
}

} // namespace bramble
