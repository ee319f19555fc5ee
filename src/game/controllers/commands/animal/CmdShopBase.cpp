/*
 * Settles purchases for the stable's commands and sends the requests they have in common. purchase
 * weighs one shop entry against the user's balance: hard money buys outright or ends a delivery,
 * soft money starts one. It changes the two records in place but neither stores nor saves them, so
 * the caller acts on the returned Outcome. The request methods build an event and dispatch it,
 * leaving the work to its listeners. refreshCurrentAnimal belongs after a change to the items
 * model, so that the current animal carries the new items.
 */
#include "controllers/commands/animal/CmdShopBase.hpp"

#include "config/ConfigFacebook.hpp"
#include "consts/LayersList.hpp"
#include "consts/MoneysList.hpp"
#include "consts/TransitionsList.hpp"
#include "consts/sounds/SoundsList.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventSocial.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "models/ModelFTU.hpp"
#include "models/ModelUser.hpp"
#include "models/tutorialRuns.hpp"
#include "models/vos/VOFacebookShare.hpp"
#include "models/vos/VOShopRecord.hpp"
#include "models/vos/VOSocial.hpp"
#include "models/vos/VOUser.hpp"
#include "platform/core/Value.hpp"
#include "fw/tools/insights/InsightsSpendDatasBuilder.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/LocalNotifications.hpp"
#include "tracking/TrackerManager.hpp"
#include "utils/getTimeStamp.hpp"

#include <algorithm>
#include <cmath>

namespace bramble {

// Partial seconds are dropped and the price is rounded up. With a delivery price of 10 for 3600
// seconds and 90.7 seconds left, 10 * 90 / 3600 is 0.25, so the price is 1. With 0.7 seconds left
// the floor gives 0 and finishing is free. The test on deliveryTime also prevents a division by
// zero.
int CmdShopBase::finishingPrice(const VOShopRecord& vo)
{
    const double remaining = std::floor(vo.getRemainingDeliveryTime());
    if (remaining <= 0 || vo.deliveryTime() <= 0)
        return 0;
    return static_cast<int>(std::ceil(vo.deliveryPrice() * remaining / vo.deliveryTime()));
}

CmdShopBase::Outcome CmdShopBase::purchase(VOShopRecord& vo, VOUser& user, const std::string& moneyType,
                                           const Rules& rules)
{
    // Read before any change to the entry. A negative value stands for an entry with no delivery
    // begun; 0 or more means it was bought and awaits its end.
    const double remaining = vo.getRemainingDeliveryTime();
    if (vo.purchased()) {
        Log::w("Warning : " + std::to_string(vo.id()) + " is owned already; not bought again", this);
        activateTouchable();
        return Outcome::Stopped;
    }

    if (moneyType == MoneysList::HARD) {
        // A delivery that runs, or whose time is over but is not marked yet: it ends for the
        // share of its delivery price still due, 0 in the second case, as the buy panel shows.
        if (remaining >= 0) {
            const int price = finishingPrice(vo);
            if (user.hardMoney() < price) {
                // The tutorial never opens the shop: touch simply comes back and the player stays
                // where they were.
                if (tutorialRuns())
                    activateTouchable();
                else
                    requestShop();
                return Outcome::Stopped;
            }
            user.setHardMoney(user.hardMoney() - price);
            // A free finish spends nothing, so no spending is tracked.
            if (price > 0)
                track(InsightEvents::SPEND_HARD_CURRENCY, price);
            playSound(SoundsList::HARD_USE);
            // No experience is added here, because the soft purchase that began the delivery
            // already gave it.
            vo.setPurchased(true);
            if (rules.finishEquips)
                vo.setEquipped(true);
            // The notification scheduled by the soft purchase would otherwise still announce this
            // delivery.
            removeLocalNotification(rules.notificationId);
            activateTouchable();
            return Outcome::Finished;
        }
        const int price = static_cast<int>(vo.priceHard());
        if (user.hardMoney() < price) {
            if (!tutorialRuns()) {
                requestShop();
                return Outcome::Stopped;
            }
            activateTouchable();
            // Nothing has been charged or changed on either path; Unchanged only tells the caller
            // to store and save anyway.
            return rules.tutorialHardShortStores ? Outcome::Unchanged : Outcome::Stopped;
        }
        user.setHardMoney(user.hardMoney() - price);
        track(InsightEvents::SPEND_HARD_CURRENCY, price);
        track(rules.hardPurchaseEid, price);
        vo.setDateOfPurchase(static_cast<double>(getTimeStamp()));
        // A hard purchase skips the delivery: the entry is owned and worn at once, and no
        // notification is scheduled.
        vo.setPurchased(true);
        vo.setEquipped(true);
        user.setXp(user.xp() + vo.rewardXP());
        playSound(SoundsList::HARD_USE);
        activateTouchable();
        return Outcome::Bought;
    }

    if (moneyType == MoneysList::SOFT) {
        // Bought once already: paying again would restart the delivery.
        if (remaining >= 0) {
            Log::w("Warning : " + std::to_string(vo.id()) + " is in delivery already; not bought again",
                   this);
            activateTouchable();
            return Outcome::Stopped;
        }
        const int price = static_cast<int>(vo.priceSoft());
        const bool short_ = user.softMoney() < price;
        const bool tutorial = tutorialRuns();
        if (short_ && !tutorial) {
            requestShop();
            return Outcome::Stopped;
        }
        // Reached with too little money only while the tutorial runs. Without the rule nothing is
        // charged; with it, a balance of 30 and a price of 50 go on to the purchase and leave 0.
        if (short_ && !rules.tutorialSoftAlwaysGoes) {
            activateTouchable();
            return Outcome::Unchanged;
        }
        // A balance never goes below 0.
        user.setSoftMoney(std::max(0, user.softMoney() - price));
        track(InsightEvents::SPEND_SOFT_CURRENCY, price);
        track(rules.softPurchaseEid, price);
        // The date has to be set before the notification is scheduled, since its delay is the
        // remaining delivery time read again below. The entry is not marked as purchased here;
        // that waits for the delivery to end.
        vo.setDateOfPurchase(static_cast<double>(getTimeStamp()));
        user.setXp(user.xp() + vo.rewardXP());
        playSound(SoundsList::SOFT_USE);
        addLocalNotification(rules.notificationId, rules.utm, rules.notificationText,
                             static_cast<int>(std::floor(vo.getRemainingDeliveryTime())));
        activateTouchable();
        return Outcome::Bought;
    }

    Log::w("Warning : no purchase in the currency \"" + moneyType + "\"", this);
    activateTouchable();
    return Outcome::Stopped;
}

bool CmdShopBase::tutorialRuns()
{
    // The qualified name reaches the free function; unqualified, the call would find this member
    // again.
    return bramble::tutorialRuns(injector());
}

void CmdShopBase::requestShop()
{
    EventUI shop(EventUI::CMD_BUILD_CREDITS, this, ViewClass("ViewCredits"), nullptr, LayersList::POPUP,
                 TransitionsList::SHOW);
    // Checked before dispatching, because a shop that is built takes over the locked touch and
    // nothing here gives it back.
    if (!eventDispatcher()->hasEventListener(EventUI::CMD_BUILD_CREDITS)) {
        Log::w("Warning : no shop to open; touch given back", this);
        dispatch(shop);
        activateTouchable();
        return;
    }
    dispatch(shop);
}

void CmdShopBase::requestSave()
{
    EventApplication save(EventApplication::CMD_SAVE, this, true);
    dispatch(save);
}

// The story is wrapped in a social record, which the event carries. The strings taken by value are
// moved into the story.
void CmdShopBase::requestShare(const std::string& action, const std::string& object, std::string title,
                               std::string description, std::string pictureUrl)
{
    auto story = std::make_shared<VOFacebookShare>(false);
    story->setAction_type(action);
    story->setObject_id(object);
    story->setTitle(std::move(title));
    story->setDescription(std::move(description));
    story->setPictureUrl(std::move(pictureUrl));
    story->setLink(ConfigFacebook::SHARE_LINK());
    auto social = std::make_shared<VOSocial>();
    social->setFacebookShare(std::move(story));
    EventSocial share(EventSocial::CMD_SHARE, this, social);
    dispatch(share);
}

void CmdShopBase::requestHome(const std::string& transition)
{
    EventUI home(EventUI::CMD_BUILD_HOME, this, ViewClass("ViewHome"), nullptr, LayersList::SCREEN,
                 transition);
    dispatch(home);
}

void CmdShopBase::refreshCurrentAnimal()
{
    auto animals = injector().getInstance<ModelAnimals>();
    auto items = injector().getInstance<ModelAnimalsItems>();
    auto current = animals->getClonedAnimal();
    if (!current) {
        Log::w("Warning : no current animal to refresh", this);
        return;
    }
    // The items are looked up by the clone's own id and attached before the clone is stored, so
    // the model receives a complete animal.
    current->setAnimalsItems(items->getAnimalsItemsByCond(ModelAnimalsItems::ifAnimalId, current->id()));
    animals->setAnimal(current);
    animals->update(current);
}

void CmdShopBase::track(int eid, int amount)
{
    TrackerManager::getInstance().trackInsightsEID(eid, InsightsSpendDatasBuilder::build(amount));
}

void CmdShopBase::playSound(const char* id)
{
    AudioEngine::playSound(id);
}

} // namespace bramble
