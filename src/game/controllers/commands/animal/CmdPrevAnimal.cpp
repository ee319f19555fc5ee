/*
 * Turns the carousel backwards through switchAnimal, reading nothing from the event that triggered
 * it.
 */
#include "controllers/commands/animal/CmdPrevAnimal.hpp"

#include "controllers/commands/animal/switchAnimal.hpp"
#include "models/ModelAnimals.hpp"

namespace bramble {

void CmdPrevAnimal::execute()
{
    CmdVantelBase::execute();
    switchAnimal(*injector().getInstance<ModelAnimals>(), false);
}

} // namespace bramble
