#include "controllers/commands/animal/CmdUpdateAnimalItem.hpp"

#include "controllers/events/EventAnimalItem.hpp"
#include "models/ModelAnimalsItems.hpp"

namespace bramble {

void CmdUpdateAnimalItem::execute()
{
    CmdShopBase::execute();
    auto request = event<EventAnimalItem>();
    // The model warns about a request without an item.
    injector().getInstance<ModelAnimalsItems>()->update(request ? request->animalItem() : nullptr);
}

} // namespace bramble
