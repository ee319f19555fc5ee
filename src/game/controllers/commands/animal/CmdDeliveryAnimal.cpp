/*
 * Hands the request's animal to the model's delivery and then asks for a save; a request without
 * an animal is logged and ends before both.
 */
#include "controllers/commands/animal/CmdDeliveryAnimal.hpp"

#include "controllers/events/EventAnimal.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelAnimals.hpp"

namespace bramble {

void CmdDeliveryAnimal::execute()
{
    CmdShopBase::execute();
    auto request = event<EventAnimal>();
    if (!request || !request->animal()) {
        Log::w("Warning : CmdDeliveryAnimal -> no animal to deliver", this);
        return;
    }
    injector().getInstance<ModelAnimals>()->delivery(request->animal());
    requestSave();
}

} // namespace bramble
