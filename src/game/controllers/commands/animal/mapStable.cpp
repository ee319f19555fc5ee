#include "controllers/commands/animal/mapStable.hpp"

#include "controllers/commands/Wiring.hpp"
#include "controllers/commands/build/CmdBuildViewSheep.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "views/components/ViewSheep.hpp"
#include "views/mediators/MediatorSheep.hpp"

namespace bramble {

void mapStable(Wiring& wiring)
{
    wiring.singleton<ModelAnimals>();
    wiring.singleton<ModelAnimalsItems>();

    wiring.view<ViewSheep, MediatorSheep>();

    wiring.command<CmdBuildViewSheep, EventUI>(EventUI::CMD_BUILD_SHEEP);
}

} // namespace bramble
