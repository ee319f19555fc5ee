/*
 * Turns the carousel forwards through switchAnimal, reading nothing from the event that triggered
 * it.
 */
#include "controllers/commands/animal/CmdNextAnimal.hpp"

#include "controllers/commands/animal/switchAnimal.hpp"
#include "models/ModelAnimals.hpp"

namespace bramble {

void CmdNextAnimal::execute()
{
    CmdVantelBase::execute();
    switchAnimal(*injector().getInstance<ModelAnimals>(), true);
}

} // namespace bramble
