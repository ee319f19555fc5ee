/*
 * Buys an item for an animal and then brings what refers to it up to date. The purchase runs on
 * clones of the stored item and the player, and a Stopped outcome drops them before any model is
 * updated here. Otherwise the player goes in first, then the item, then the animals' item lists,
 * then the current animal, and the save is requested last so that it follows these changes. A
 * soft-currency purchase may end with the delivery pop-up.
 */
#include "controllers/commands/animal/CmdBuyAnimalItem.hpp"

#include "consts/LayersList.hpp"
#include "consts/MoneysList.hpp"
#include "consts/NotificationList.hpp"
#include "consts/TextKeys.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/DataBuilderStartDelivery.hpp"
#include "controllers/events/EventAnimalItem.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "models/ModelUser.hpp"
#include "utils/replaceText.hpp"
#include "platform/text/Translations.hpp"
#include "tracking/InsightEvents.hpp"

#include <string>

namespace bramble {

namespace {

// A delivery this short ends before a pop-up would be worth opening.
constexpr double SHORTEST_DELIVERY_SHOWN = 30;

} // namespace

void CmdBuyAnimalItem::execute()
{
    CmdShopBase::execute();
    deactivateTouchable();

    auto request = event<EventAnimalItem>();
    auto items = injector().getInstance<ModelAnimalsItems>();
    auto animals = injector().getInstance<ModelAnimals>();
    auto modelUser = injector().getInstance<ModelUser>();
    std::shared_ptr<VOAnimalItem> asked = request ? request->animalItem() : nullptr;
    // The stored entry decides what is owned: a copy the screen kept may be out of date.
    std::shared_ptr<VOAnimalItem> stored = asked ? items->getAnimalItemById(asked->id()) : nullptr;
    auto user = modelUser->getClonedUser();
    if (!stored || !user) {
        Log::w(std::string("Warning : CmdBuyAnimalItem -> ") + (!stored ? "no such item" : "no player") +
                   "; nothing bought",
               this);
        activateTouchable();
        return;
    }
    auto item = stored->cloneAnimalItem();
    // No null check is needed on the request here: a stored item was found, which takes an asked
    // item, which takes a request.
    const std::string moneyType = request->moneyType();

    using platform::text::Translations;
    const Rules rules{NotificationList::CODE_NOTIF_DELIVERY_ITEM,
                      NotificationList::UTM_NOTIF_DELIVERY_ITEM,
                      replaceAll(Translations::translate(TextKeys::NOTIF_DELIVERY_ITEM), "Item_Name",
                                 Translations::translate(item->nameKey())),
                      InsightEvents::BUY_ITEM + item->trackId() + 1,
                      InsightEvents::BUY_ITEM + item->trackId(),
                      true,
                      true,
                      true};
    const Outcome outcome = purchase(*item, *user, moneyType, rules);
    if (outcome == Outcome::Stopped)
        return;

    modelUser->update(user, true);
    // Has to come before the loop, which rebuilds the animals' lists from this model; the other
    // way round the lists would pick up the replaced entry again.
    items->update(item);
    // The animals' lists held the replaced entry.
    for (const auto& animal : animals->animals())
        if (animal)
            animal->setAnimalsItems(
                items->getAnimalsItemsByCond(ModelAnimalsItems::ifAnimalId, animal->id()));
    // The clone is taken after the loop, once the lists have been refreshed; with no current
    // animal, both calls are skipped.
    if (auto current = animals->getClonedAnimal()) {
        animals->setAnimal(current);
        animals->update(current);
    }
    requestSave();

    // The limit itself is excluded: a delivery time of 30 opens no pop-up, one of 31 does.
    if (outcome == Outcome::Bought && moneyType == MoneysList::SOFT &&
        item->deliveryTime() > SHORTEST_DELIVERY_SHOWN) {
        auto data = std::make_shared<DataBuilderStartDelivery>();
        data->vo = item;
        EventUI popup(EventUI::CMD_BUILD_START_DELIVERY, this, ViewClass("ViewStartDelivery"), data,
                      LayersList::POPUP, TransitionsList::RIGHT_TO_LEFT);
        dispatch(popup);
    }
}

} // namespace bramble
