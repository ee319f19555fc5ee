#include "controllers/commands/animal/CmdUpdateAnimal.hpp"

#include "controllers/events/EventAnimal.hpp"
#include "models/ModelAnimals.hpp"

namespace bramble {

void CmdUpdateAnimal::execute()
{
    CmdShopBase::execute();
    auto request = event<EventAnimal>();
    // The model warns about a request without an animal.
    injector().getInstance<ModelAnimals>()->update(request ? request->animal() : nullptr);
}

} // namespace bramble
