/*
 * Connects the stable's models, screens and commands to the application through the wiring it is
 * given. Each command row ties a command class to an event class and one of that class's ids, so
 * dispatching that id leads to the command. Each view row pairs a view with its mediator. The
 * commands do not call one another through these rows; they meet in the two shared models and in
 * the events they dispatch.
 */
#include "controllers/commands/animal/mapStable.hpp"

#include "controllers/commands/Wiring.hpp"
#include "controllers/commands/animal/CmdBuyAnimal.hpp"
#include "controllers/commands/animal/CmdBuyAnimalItem.hpp"
#include "controllers/commands/animal/CmdBuyCustoAnimal.hpp"
#include "controllers/commands/animal/CmdConfirmCustoAnimal.hpp"
#include "controllers/commands/animal/CmdDeliveryAnimal.hpp"
#include "controllers/commands/animal/CmdDeliveryAnimalItem.hpp"
#include "controllers/commands/animal/CmdEquipAnimalItem.hpp"
#include "controllers/commands/animal/CmdNextAnimal.hpp"
#include "controllers/commands/animal/CmdPrevAnimal.hpp"
#include "controllers/commands/build/CmdBuildViewConfirmCusto.hpp"
#include "controllers/commands/build/CmdBuildViewEndDeliveryAnimal.hpp"
#include "controllers/commands/build/CmdBuildViewEndDeliveryItem.hpp"
#include "controllers/commands/animal/CmdUnequipAnimalItem.hpp"
#include "controllers/commands/animal/CmdUpdateAnimal.hpp"
#include "controllers/commands/animal/CmdUpdateAnimalItem.hpp"
#include "controllers/commands/build/CmdBuildViewCusto.hpp"
#include "controllers/commands/build/CmdBuildViewGarage.hpp"
#include "controllers/commands/build/CmdBuildViewHome.hpp"
#include "controllers/commands/build/CmdBuildViewSheep.hpp"
#include "controllers/commands/build/CmdBuildViewStartDelivery.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventAnimalItem.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "views/components/ViewConfirmCusto.hpp"
#include "views/components/ViewEndDeliveryAnimal.hpp"
#include "views/components/ViewEndDeliveryItem.hpp"
#include "views/components/ViewHome.hpp"
#include "views/components/ViewSheep.hpp"
#include "views/components/ViewStartDelivery.hpp"
#include "views/mediators/MediatorConfirmCusto.hpp"
#include "views/mediators/MediatorEndDeliveryAnimal.hpp"
#include "views/mediators/MediatorEndDeliveryItem.hpp"
#include "views/components/ViewCusto.hpp"
#include "views/components/ViewGarage.hpp"
#include "views/mediators/MediatorCusto.hpp"
#include "views/mediators/MediatorGarage.hpp"
#include "views/mediators/MediatorHome.hpp"
#include "views/mediators/MediatorSheep.hpp"
#include "views/mediators/MediatorStartDelivery.hpp"

namespace bramble {

// Event classes must agree with what the commands read: CmdDeliveryAnimal asks for
// event<EventAnimal>, so its row names EventAnimal, while the item commands name EventAnimalItem.
void mapStable(Wiring& wiring)
{
    // Both models are singletons because commands fetch them afresh from the injector. An item
    // equipped by one command must be visible to the next, and to refreshCurrentAnimal, which
    // copies items from one model into the other.
    wiring.singleton<ModelAnimals>();
    wiring.singleton<ModelAnimalsItems>();

    wiring.view<ViewSheep, MediatorSheep>();

    wiring.command<CmdBuildViewSheep, EventUI>(EventUI::CMD_BUILD_SHEEP);

    wiring.view<ViewHome, MediatorHome>();

    // This is the id that CmdShopBase::requestHome dispatches; without the row that request would
    // not reach CmdBuildViewHome.
    wiring.command<CmdBuildViewHome, EventUI>(EventUI::CMD_BUILD_HOME);
    // The next and previous commands are registered with EventAnimal, though they work from the
    // model's current animal.
    wiring.command<CmdNextAnimal, EventAnimal>(EventAnimal::CMD_NEXT);
    wiring.command<CmdPrevAnimal, EventAnimal>(EventAnimal::CMD_PREV);

    wiring.view<ViewStartDelivery, MediatorStartDelivery>();
    wiring.view<ViewEndDeliveryAnimal, MediatorEndDeliveryAnimal>();
    wiring.view<ViewEndDeliveryItem, MediatorEndDeliveryItem>();
    wiring.command<CmdBuildViewStartDelivery, EventUI>(EventUI::CMD_BUILD_START_DELIVERY);
    wiring.command<CmdBuildViewEndDeliveryAnimal, EventUI>(EventUI::CMD_BUILD_END_DELIVERY_ANIMAL);
    wiring.command<CmdBuildViewEndDeliveryItem, EventUI>(EventUI::CMD_BUILD_END_DELIVERY_ITEM);
    wiring.command<CmdBuyAnimal, EventAnimal>(EventAnimal::CMD_BUY);
    // Delivery ends by asking for a save, whereas the update row below only changes the model.
    wiring.command<CmdDeliveryAnimal, EventAnimal>(EventAnimal::CMD_DELIVERY);
    wiring.command<CmdUpdateAnimal, EventAnimal>(EventAnimal::CMD_UPDATE);
    wiring.command<CmdBuyAnimalItem, EventAnimalItem>(EventAnimalItem::CMD_BUY);
    wiring.command<CmdDeliveryAnimalItem, EventAnimalItem>(EventAnimalItem::CMD_DELIVERY);
    // Equip and unequip take the item's id from the event and work on the stored entry.
    wiring.command<CmdEquipAnimalItem, EventAnimalItem>(EventAnimalItem::CMD_EQUIP);
    wiring.command<CmdUnequipAnimalItem, EventAnimalItem>(EventAnimalItem::CMD_UNEQUIP);
    wiring.command<CmdUpdateAnimalItem, EventAnimalItem>(EventAnimalItem::CMD_UPDATE);
    wiring.view<ViewGarage, MediatorGarage>();

    wiring.command<CmdBuildViewGarage, EventUI>(EventUI::CMD_BUILD_GARAGE);

    wiring.view<ViewCusto, MediatorCusto>();
    wiring.command<CmdBuildViewCusto, EventUI>(EventUI::CMD_BUILD_CUSTO);
    wiring.view<ViewConfirmCusto, MediatorConfirmCusto>();
    // Two similar ids are involved: CMD_CONFIRM_CUSTO is an animal event that validates the look,
    // and CMD_BUILD_CONFIRM_CUSTO is a UI event that builds the pop-up.
    wiring.command<CmdConfirmCustoAnimal, EventAnimal>(EventAnimal::CMD_CONFIRM_CUSTO);
    wiring.command<CmdBuildViewConfirmCusto, EventUI>(EventUI::CMD_BUILD_CONFIRM_CUSTO);
    wiring.command<CmdBuyCustoAnimal, EventAnimal>(EventAnimal::CMD_BUY_CUSTO);
}

} // namespace bramble
