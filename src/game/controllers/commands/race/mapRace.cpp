#include "controllers/commands/race/mapRace.hpp"

#include "controllers/commands/Wiring.hpp"
#include "models/ModelPlayers.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelSponsors.hpp"
#include "models/ModelWorlds.hpp"

namespace bramble {

void mapRace(Wiring& wiring)
{
    wiring.singleton<ModelSponsors>();
    wiring.singleton<ModelRaces>();
    wiring.singleton<ModelPlayers>();
    wiring.singleton<ModelWorlds>();
}

} // namespace bramble
