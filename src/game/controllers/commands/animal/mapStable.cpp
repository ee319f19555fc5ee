#include "controllers/commands/animal/mapStable.hpp"

#include "controllers/commands/Wiring.hpp"
#include "controllers/commands/animal/CmdNextAnimal.hpp"
#include "controllers/commands/animal/CmdPrevAnimal.hpp"
#include "controllers/commands/build/CmdBuildViewGarage.hpp"
#include "controllers/commands/build/CmdBuildViewHome.hpp"
#include "controllers/commands/build/CmdBuildViewSheep.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "views/components/ViewGarage.hpp"
#include "views/components/ViewHome.hpp"
#include "views/components/ViewSheep.hpp"
#include "views/mediators/MediatorGarage.hpp"
#include "views/mediators/MediatorHome.hpp"
#include "views/mediators/MediatorSheep.hpp"

namespace bramble {

void mapStable(Wiring& wiring)
{
    wiring.singleton<ModelAnimals>();
    wiring.singleton<ModelAnimalsItems>();

    wiring.view<ViewSheep, MediatorSheep>();

    wiring.command<CmdBuildViewSheep, EventUI>(EventUI::CMD_BUILD_SHEEP);

    wiring.view<ViewHome, MediatorHome>();

    wiring.command<CmdBuildViewHome, EventUI>(EventUI::CMD_BUILD_HOME);
    wiring.command<CmdNextAnimal, EventAnimal>(EventAnimal::CMD_NEXT);
    wiring.command<CmdPrevAnimal, EventAnimal>(EventAnimal::CMD_PREV);

    wiring.view<ViewGarage, MediatorGarage>();

    wiring.command<CmdBuildViewGarage, EventUI>(EventUI::CMD_BUILD_GARAGE);
}

} // namespace bramble
