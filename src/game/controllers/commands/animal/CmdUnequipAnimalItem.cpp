#include "controllers/commands/animal/CmdUnequipAnimalItem.hpp"

#include "controllers/events/EventAnimalItem.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelAnimalsItems.hpp"

namespace bramble {

void CmdUnequipAnimalItem::execute()
{
    CmdShopBase::execute();
    auto request = event<EventAnimalItem>();
    auto items = injector().getInstance<ModelAnimalsItems>();
    // The stored entry, so that a copy the screen kept cannot bring back an older state.
    auto stored =
        request && request->animalItem() ? items->getAnimalItemById(request->animalItem()->id()) : nullptr;
    if (!stored) {
        Log::w("Warning : CmdUnequipAnimalItem -> no such item to take off", this);
        return;
    }
    items->unequip(stored->cloneAnimalItem());
    refreshCurrentAnimal();
    requestSave();
}

} // namespace bramble
