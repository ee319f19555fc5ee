/*
 * Hands the request's item to the items model's delivery and then asks for a save; a request
 * without an item is logged and ends before both.
 */
#include "controllers/commands/animal/CmdDeliveryAnimalItem.hpp"

#include "controllers/events/EventAnimalItem.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelAnimalsItems.hpp"

namespace bramble {

void CmdDeliveryAnimalItem::execute()
{
    CmdShopBase::execute();
    auto request = event<EventAnimalItem>();
    if (!request || !request->animalItem()) {
        Log::w("Warning : CmdDeliveryAnimalItem -> no item to deliver", this);
        return;
    }
    injector().getInstance<ModelAnimalsItems>()->delivery(request->animalItem());
    requestSave();
}

} // namespace bramble
