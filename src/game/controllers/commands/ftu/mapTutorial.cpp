#include "controllers/commands/ftu/mapTutorial.hpp"

#include "controllers/commands/Wiring.hpp"
#include "models/ModelFTU.hpp"

namespace bramble {

void mapTutorial(Wiring& wiring)
{
    wiring.singleton<ModelFTU>();
}

} // namespace bramble
