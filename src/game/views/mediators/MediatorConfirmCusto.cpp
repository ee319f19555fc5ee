/*
 * Dispatches CMD_BUY_CUSTO with the confirmed animal, and hides the pop-up when "ViewHome" is
 * shown.
 */
#include "views/mediators/MediatorConfirmCusto.hpp"

#include "consts/TransitionsList.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/vos/VOAnimal.hpp"

namespace bramble {

void MediatorConfirmCusto::onSignal(const std::string& type, const std::any& data)
{
    PopupMediator::onSignal(type, data);
    if (type != ViewConfirmCusto::CONFIRM)
        return;
    const auto* animal = std::any_cast<std::shared_ptr<VOAnimal>>(&data);
    // The first test catches data of another type, the second an empty pointer of the right type;
    // either way no purchase is requested.
    if (!animal || !*animal)
        return;
    EventAnimal request(EventAnimal::CMD_BUY_CUSTO, this, *animal);
    dispatch(request);
}

void MediatorConfirmCusto::onViewShow(EventUI& event)
{
    if (event.clazz().name() != "ViewHome")
        return;
    if (auto popup = viewConfirmCusto())
        popup->hide(TransitionsList::CLOSE);
}

} // namespace bramble
