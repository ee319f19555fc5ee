/*
 * Dispatches CMD_BUILD_HOME for the screen layer, with a right-to-left transition, when the pop-up
 * signals CLICK.
 */
#include "views/mediators/MediatorEndDeliveryAnimal.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/events/EventUI.hpp"

namespace bramble {

void MediatorEndDeliveryAnimal::onSignal(const std::string& type, const std::any& data)
{
    PopupMediator::onSignal(type, data);
    // Other signals get just the base handling above.
    if (type != ViewEndDeliveryAnimal::CLICK)
        return;
    EventUI request(EventUI::CMD_BUILD_HOME, this, ViewClass("ViewHome"), nullptr, LayersList::SCREEN,
                    TransitionsList::RIGHT_TO_LEFT);
    dispatch(request);
}

} // namespace bramble
