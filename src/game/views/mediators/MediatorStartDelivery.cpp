/*
 * Passes the pop-up's BUY signal on as a purchase command, choosing the event by the real type of
 * the delivery it carries.
 */
#include "views/mediators/MediatorStartDelivery.hpp"

#include "consts/MoneysList.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventAnimalItem.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOAnimalItem.hpp"

namespace bramble {

void MediatorStartDelivery::onSignal(const std::string& type, const std::any& data)
{
    PopupMediator::onSignal(type, data);
    if (type != ViewStartDelivery::BUY)
        return;
    // The cast matches the stored type exactly: a value stored as shared_ptr<VOAnimal> would not
    // be found, so the view has to signal a shared_ptr<IDeliverable>.
    const auto* vo = std::any_cast<std::shared_ptr<IDeliverable>>(&data);
    if (!vo || !*vo)
        return;
    if (auto animal = std::dynamic_pointer_cast<VOAnimal>(*vo)) {
        EventAnimal request(EventAnimal::CMD_BUY, this, animal, MoneysList::HARD);
        dispatch(request);
    } else if (auto item = std::dynamic_pointer_cast<VOAnimalItem>(*vo)) {
        EventAnimalItem request(EventAnimalItem::CMD_BUY, this, item, MoneysList::HARD);
        dispatch(request);
    } else {
        Log::w("Warning : MediatorStartDelivery -> the delivery is neither an animal nor an item", this);
    }
}

} // namespace bramble
