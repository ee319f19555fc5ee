#include "views/mediators/PopupMediator.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "vantel/view/ViewClass.hpp"

namespace bramble {

void PopupMediator::onSignal(const std::string& type, const std::any& data)
{
    ViewMediator::onSignal(type, data);
    if (type != CLICK_CLOSE)
        return;
    const auto* clazz = std::any_cast<ViewClass>(&data);
    if (!clazz || clazz->isNone()) {
        Log::w("Warning : _onSignal -> " + type + " came without the pop-up's class", this);
        return;
    }
    // Always "popup", also for a pop-up on "popupHigh": the stack searches both pop-up layers
    // and puts the dimmer back at the bottom of "popup".
    EventUI hide(EventUI::HIDE, this, *clazz, nullptr, LayersList::POPUP, TransitionsList::CLOSE);
    dispatch(hide);
}

} // namespace bramble
