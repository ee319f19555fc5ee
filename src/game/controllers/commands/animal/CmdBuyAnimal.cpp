/*
 * Takes an animal purchase from request to stored result. The animal is looked up again by id,
 * then it and the player are cloned, and the inherited purchase() decides the outcome on those
 * clones. Unless the outcome is Stopped, the clones are handed to their models and a save is
 * requested. Touch is turned off before any of this, so a second tap cannot start another purchase
 * meanwhile.
 */
#include "controllers/commands/animal/CmdBuyAnimal.hpp"

#include "consts/LayersList.hpp"
#include "consts/MoneysList.hpp"
#include "consts/NotificationList.hpp"
#include "consts/TextKeys.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/DataBuilderStartDelivery.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelUser.hpp"
#include "platform/text/Translations.hpp"
#include "tracking/InsightEvents.hpp"

namespace bramble {

void CmdBuyAnimal::execute()
{
    CmdShopBase::execute();
    deactivateTouchable();

    auto request = event<EventAnimal>();
    auto animals = injector().getInstance<ModelAnimals>();
    auto modelUser = injector().getInstance<ModelUser>();
    std::shared_ptr<VOAnimal> asked = request ? request->animal() : nullptr;
    if (!asked)
        asked = animals->animal();
    // The stored entry decides what is owned: a copy the screen kept may be out of date.
    std::shared_ptr<VOAnimal> stored = asked ? animals->getAnimalById(asked->id()) : nullptr;
    auto user = modelUser->getClonedUser();
    if (!stored || !user) {
        Log::w(std::string("Warning : CmdBuyAnimal -> ") + (!stored ? "no such animal" : "no player") +
                   "; nothing bought",
               this);
        // Nothing else on this path turns touch back on, so leaving this call out would keep the
        // stage locked.
        activateTouchable();
        return;
    }
    auto animal = stored->cloneAnimal();
    // Without a request the current animal is used and the currency is NONE, so the delivery
    // pop-up below does not open.
    const std::string moneyType = request ? request->moneyType() : std::string(MoneysList::NONE);

    const Rules rules{NotificationList::CODE_NOTIF_DELIVERY_SHEEP,
                      NotificationList::UTM_NOTIF_DELIVERY_SHEEP,
                      platform::text::Translations::translate(TextKeys::NOTIF_DELIVERY_SHEEP),
                      InsightEvents::BUY_MISC + animal->trackId(),
                      InsightEvents::BUY_MISC + animal->trackId(),
                      false,
                      false,
                      false};
    // purchase() gets the clones by reference, so returning on Stopped drops them before either
    // model is updated here.
    const Outcome outcome = purchase(*animal, *user, moneyType, rules);
    if (outcome == Outcome::Stopped)
        return;

    modelUser->update(user, true);
    animals->update(animal);
    requestSave();

    // Only a delivery that started counts down.
    if (outcome == Outcome::Bought && moneyType == MoneysList::SOFT) {
        auto data = std::make_shared<DataBuilderStartDelivery>();
        data->vo = animal;
        EventUI popup(EventUI::CMD_BUILD_START_DELIVERY, this, ViewClass("ViewStartDelivery"), data,
                      LayersList::POPUP, TransitionsList::RIGHT_TO_LEFT);
        dispatch(popup);
    }
}

} // namespace bramble
