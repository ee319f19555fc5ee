#include "controllers/commands/animal/mapStable.hpp"

#include "controllers/commands/Wiring.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"

namespace bramble {

void mapStable(Wiring& wiring)
{
    wiring.singleton<ModelAnimals>();
    wiring.singleton<ModelAnimalsItems>();
}

} // namespace bramble
