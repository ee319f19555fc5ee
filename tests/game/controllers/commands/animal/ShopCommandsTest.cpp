/*
 * Checks the stable's economy: buying with either currency, paying to finish a delivery, ending
 * deliveries, wearing items and plain updates. A test shapes the stored records with animalFor or
 * itemFor, sets the balances with setPlayer, sends a clone as the request and then looks at the
 * records, balances, tracked events, notifications and the lines in heard. Requests carry copies
 * while the commands decide by the stored entry, which several tests prove with copies that say
 * otherwise. setPlayer empties all the recordings, so it belongs after anything that should not be
 * counted and before the request under test.
 */
#include "controllers/commands/animal/CmdBuyAnimal.hpp"
#include "controllers/commands/animal/CmdBuyAnimalItem.hpp"
#include "controllers/commands/animal/CmdDeliveryAnimal.hpp"
#include "controllers/commands/animal/CmdDeliveryAnimalItem.hpp"
#include "controllers/commands/animal/CmdEquipAnimalItem.hpp"
#include "controllers/commands/animal/CmdUnequipAnimalItem.hpp"
#include "controllers/commands/animal/CmdUpdateAnimal.hpp"
#include "controllers/commands/animal/CmdUpdateAnimalItem.hpp"
#include "controllers/commands/build/datas/DataBuilderStartDelivery.hpp"
#include "consts/NotificationList.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventAnimalItem.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventSocial.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "models/ModelFTU.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOFacebookShare.hpp"
#include "models/vos/VOSocial.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "platform/audio/SilentMixer.hpp"
#include "platform/mvc/CommandMap.hpp"

#include "game/controllers/commands/GameCommandsFixture.hpp"
#include "game/controllers/commands/startUp/StartUpFixture.hpp"
#include "game/tracking/RecordingPushContext.hpp"
#include "support/GameState.hpp"
#include "support/RecordingLogger.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "support/TestPaths.hpp"
#include "support/models/PlayerModelsFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using platform::Value;

// The game's models filled from its data files on one bus with the stable's economy commands
// mapped, a phone's notification side recording, and what the commands ask for heard as text:
// "save 1", "shop", "delivery <id>", "share <title>", and the items' notices with the item id.
class ShopCommandsTest : public GameCommandsFixture {
protected:
    void SetUp() override
    {
        GameCommandsFixture::SetUp();
        // Keeps the recording side of the phone, so tests can read which notifications were
        // scheduled or cancelled and with what arguments.
        push = PushPhone().install();
        commands->mapEvent<CmdBuyAnimal, EventAnimal>(EventAnimal::CMD_BUY);
        commands->mapEvent<CmdDeliveryAnimal, EventAnimal>(EventAnimal::CMD_DELIVERY);
        commands->mapEvent<CmdUpdateAnimal, EventAnimal>(EventAnimal::CMD_UPDATE);
        commands->mapEvent<CmdBuyAnimalItem, EventAnimalItem>(EventAnimalItem::CMD_BUY);
        commands->mapEvent<CmdDeliveryAnimalItem, EventAnimalItem>(EventAnimalItem::CMD_DELIVERY);
        commands->mapEvent<CmdEquipAnimalItem, EventAnimalItem>(EventAnimalItem::CMD_EQUIP);
        commands->mapEvent<CmdUnequipAnimalItem, EventAnimalItem>(EventAnimalItem::CMD_UNEQUIP);
        commands->mapEvent<CmdUpdateAnimalItem, EventAnimalItem>(EventAnimalItem::CMD_UPDATE);
        auto& bus = *state->bus;
        bus.addEventListener(EventApplication::CMD_SAVE, [this](platform::Event& event) {
            heard.push_back("save " +
                            std::to_string(static_cast<EventApplication&>(event).dataValue().toInt()));
        });
        // Whether anything listens for the shop changes the outcome: with a listener touch stays
        // locked for the shop to give back, without one it comes back at once. The listener is
        // therefore optional, and hearShop is read here, during set-up.
        if (hearShop)
            bus.addEventListener(EventUI::CMD_BUILD_CREDITS, [this](platform::Event& event) {
                auto& ui = static_cast<EventUI&>(event);
                EXPECT_EQ(ui.clazz().name(), "ViewCredits");
                EXPECT_EQ(ui.layer(), "popup");
                EXPECT_EQ(ui.transition(), "SHOW");
                heard.push_back("shop");
            });
        bus.addEventListener(EventUI::CMD_BUILD_START_DELIVERY, [this](platform::Event& event) {
            auto& ui = static_cast<EventUI&>(event);
            EXPECT_EQ(ui.clazz().name(), "ViewStartDelivery");
            EXPECT_EQ(ui.layer(), "popup");
            EXPECT_EQ(ui.transition(), "RightToLeft");
            auto data = std::dynamic_pointer_cast<DataBuilderStartDelivery>(ui.dataBuilder());
            ASSERT_NE(data, nullptr);
            // Kept as a pointer so that a test can check that the pop-up received the model's own
            // record and not a copy.
            delivering = data->vo;
            // The pop-up's data knows its subject only as something deliverable. The cast recovers
            // the id, and "?" stands in the line when the subject is no shop record.
            auto record = std::dynamic_pointer_cast<VOShopRecord>(data->vo);
            heard.push_back("delivery " + (record ? std::to_string(record->id()) : std::string("?")));
        });
        bus.addEventListener(EventSocial::CMD_SHARE, [this](platform::Event& event) {
            shared = static_cast<EventSocial&>(event).social();
            heard.push_back("share " + (shared && shared->facebookShare()
                                            ? shared->facebookShare()->title().value_or("")
                                            : std::string("?")));
        });
        for (const char* type :
             {EventAnimalItem::EQUIPPED, EventAnimalItem::UNEQUIPPED, EventAnimalItem::DELIVERED})
            bus.addEventListener(type, [this](platform::Event& event) {
                auto& notice = static_cast<EventAnimalItem&>(event);
                heard.push_back(notice.type() + " " + std::to_string(notice.animalItem()->id()));
            });
        bus.addEventListener(EventAnimal::DELIVERED, [this](platform::Event& event) {
            heard.push_back(event.type() + " " +
                            std::to_string(static_cast<EventAnimal&>(event).animal()->id()));
        });
        user = state->get<ModelUser>();
        animals = state->get<ModelAnimals>();
        items = state->get<ModelAnimalsItems>();
        ftu = state->get<ModelFTU>();
        ASSERT_GE(animals->animals().size(), 3u);
        // The tutorial is running at first, so the setPlayer call below has to end it; otherwise
        // the tests would meet the tutorial's own rules about the shop and the balances.
        ASSERT_NE(ftu->getFTU(), nullptr) << "a new game starts in the tutorial";
        setPlayer(0, 0, false);
    }

    void TearDown() override { GameCommandsFixture::TearDown(); }

    // The balances, and whether the tutorial still runs.
    void setPlayer(int soft, int hard, bool tutorial)
    {
        // The user is changed through a clone and the model's update, with 0 for a running
        // tutorial and 1 for a finished one. The recordings are emptied after the update so that
        // its own effects are not counted.
        auto clone = user->getClonedUser();
        clone->setSoftMoney(soft);
        clone->setHardMoney(hard);
        clone->setFtu(tutorial ? 0 : 1);
        user->update(clone);
        heard.clear();
        tracker->events.clear();
        push->calls.clear();
        logger->lines.clear();
    }

    // The stored, unbought animal at that place, priced and timed as given.
    std::shared_ptr<VOAnimal> animalFor(std::size_t index, double soft, double hard, double time,
                                        double price)
    {
        // Works on the live record in the model, not on a copy, so the prices and times are what
        // the commands read. Each call also takes away ownership and any running delivery, which
        // lets a loop use the same place again.
        const auto& vo = animals->animals()[index];
        vo->setPurchased(false);
        vo->setEquipped(false);
        vo->setDateOfPurchase(0);
        vo->setPriceSoft(soft);
        vo->setPriceHard(hard);
        vo->setDeliveryTime(time);
        vo->setDeliveryPrice(price);
        vo->setRewardXP(7);
        return vo;
    }
    // A stored item of the second animal (the first is the player's from the start).
    std::shared_ptr<VOAnimalItem> itemFor(std::size_t index, double soft, double hard, double time,
                                          double price)
    {
        auto list = items->getAnimalsItemsByCond(ModelAnimalsItems::ifAnimalId, animals->animals()[0]->id());
        // This expectation does not stop the helper. With too short a list, at() then throws, so a
        // test never goes on with a wrong item.
        EXPECT_GT(list.size(), index);
        const auto& vo = list.at(index);
        vo->setPurchased(false);
        vo->setEquipped(false);
        vo->setDateOfPurchase(0);
        vo->setPriceSoft(soft);
        vo->setPriceHard(hard);
        vo->setDeliveryTime(time);
        vo->setDeliveryPrice(price);
        // Differs from the 7 given to an animal, so the experience gained tells which kind of
        // record was rewarded.
        vo->setRewardXP(5);
        return vo;
    }

    void buy(const std::shared_ptr<VOAnimal>& vo, const char* money)
    {
        // The clone keeps the request apart from the stored record, as a screen's copy would be. A
        // null animal is passed on as null.
        EventAnimal request(EventAnimal::CMD_BUY, nullptr, vo ? vo->cloneAnimal() : nullptr, money);
        state->bus->dispatchEvent(request);
    }
    void buy(const std::shared_ptr<VOAnimalItem>& vo, const char* money)
    {
        EventAnimalItem request(EventAnimalItem::CMD_BUY, nullptr, vo->cloneAnimalItem(), money);
        state->bus->dispatchEvent(request);
    }
    void sendItem(const char* type, std::shared_ptr<VOAnimalItem> vo)
    {
        EventAnimalItem request(type, nullptr, std::move(vo));
        state->bus->dispatchEvent(request);
    }

    // Looks the record up again by id, because a purchase may replace the stored entry and leave
    // an older pointer behind.
    std::shared_ptr<VOAnimal> storedAnimal(std::int32_t id) const { return animals->getAnimalById(id); }
    std::shared_ptr<VOAnimalItem> storedItem(std::int32_t id) const { return items->getAnimalItemById(id); }
    int soft() const { return user->user()->softMoney(); }
    int hard() const { return user->user()->hardMoney(); }
    int xp() const { return user->user()->xp(); }
    static double now() { return static_cast<double>(kNow); }
    // Asked to play: with no sound files here, its first play goes looking for its file.
    bool played(const std::string& id) const { return logger->contains("sounds/" + id + ".mp3"); }

    std::vector<RecordingPushContext::Call> scheduled() const { return push->named("sendLocalNotification"); }
    std::vector<RecordingPushContext::Call> cancelled() const
    {
        return push->named("cancelLocalNotification");
    }

    // Each tracked event as "id amount".
    std::vector<std::string> tracked() const
    {
        // Joins each event's number and amount into one text, so that a comparison checks how many
        // events were sent, their order and their amounts together.
        std::vector<std::string> out;
        for (const auto& event : tracker->events)
            out.push_back(std::to_string(event.eid) + " " + std::to_string(event.payload["amount"].toInt()));
        return out;
    }

    // Something builds the shop, as its build command will.
    bool hearShop = true;
    std::shared_ptr<RecordingPushContext> push;
    std::shared_ptr<ModelUser> user;
    std::shared_ptr<ModelAnimals> animals;
    std::shared_ptr<ModelAnimalsItems> items;
    std::shared_ptr<ModelFTU> ftu;
    std::vector<std::string> heard;
    std::shared_ptr<IDeliverable> delivering;
    std::shared_ptr<VOSocial> shared;
};

// The price is the delivery price times the share of time left, rounded up. With 20 for 172800
// seconds, 86400 left gives 10, one second more gives just over 10 and so 11, and a single second
// still costs 1. For the item, 9 * 15 / 30 = 4.5 becomes 5.
TEST_F(ShopCommandsTest, APaidFinishChargesTheRoundedUpShareOfTheTimeLeftAndGrantsNothingElse)
{
    struct Case {
        const char* name;
        bool item;
        double deliveryPrice;
        double deliveryTime;
        double left;
        int price;
    };
    for (const Case& c : {Case{"animal, exactly half left", false, 20, 172800, 86400, 10},
                          Case{"animal, half and a second left", false, 20, 172800, 86401, 11},
                          Case{"animal, one second left", false, 20, 172800, 1, 1},
                          Case{"item, half left", true, 9, 30, 15, 5}}) {
        SCOPED_TRACE(c.name);
        // Sets the purchase back by the time already passed. For one second left of 172800 it lies
        // 172799 seconds ago.
        const double bought = now() - (c.deliveryTime - c.left);
        setPlayer(0, 100, false);
        const int xpBefore = xp();
        std::int32_t id = 0;
        if (c.item) {
            auto vo = itemFor(0, 10, 50, c.deliveryTime, c.deliveryPrice);
            // The date goes on the stored record before buy clones it, so the request and the
            // model agree on a delivery under way.
            vo->setDateOfPurchase(bought);
            id = vo->id();
            buy(vo, "hard");
            auto after = storedItem(id);
            EXPECT_TRUE(after->purchased());
            EXPECT_TRUE(after->equipped()) << "a finished item is worn";
            // The current animal's list holds the stored entry.
            bool listed = false;
            // The animal keeps a list of its items. It has to show the finished item as owned and
            // worn, or the current animal would be drawn from an outdated entry.
            for (const auto& worn : animals->animal()->animalsItems())
                listed = listed || (worn->id() == id && worn->purchased() && worn->equipped());
            EXPECT_TRUE(listed);
        } else {
            auto vo = animalFor(1, 10, 50, c.deliveryTime, c.deliveryPrice);
            vo->setDateOfPurchase(bought);
            id = vo->id();
            buy(vo, "hard");
            EXPECT_TRUE(storedAnimal(id)->purchased());
            EXPECT_FALSE(storedAnimal(id)->equipped()) << "a finished animal waits to be chosen";
        }
        EXPECT_EQ(hard(), 100 - c.price);
        EXPECT_EQ(xp(), xpBefore);
        // The spending event alone: the entry's own purchase event belongs to the start of a
        // purchase, not to its finish.
        EXPECT_EQ(tracked(), (std::vector<std::string>{"80001 " + std::to_string(c.price)}));
        EXPECT_EQ(heard, (std::vector<std::string>{"save 1"})) << "no delivery pop-up";
        // The delivery's notification is no longer due once it is finished by payment, so it is
        // cancelled by the code for its kind.
        ASSERT_EQ(cancelled().size(), 1u);
        EXPECT_EQ(cancelled()[0].arguments,
                  (std::vector<Value>{c.item ? NotificationList::CODE_NOTIF_DELIVERY_ITEM
                                             : NotificationList::CODE_NOTIF_DELIVERY_SHEEP}));
        EXPECT_TRUE(played("sndHardUse"));
        EXPECT_TRUE(_stage->touchable());
    }
}

// Each balance is exactly one short of its price, 49 of 50, 99 of 100 and 19 of 20, while the
// other currency is plentiful in the two purchase cases, so paying with the wrong one would show.
TEST_F(ShopCommandsTest, WithoutEnoughCurrencyTheShopOpensAndNothingIsBoughtStoredOrSaved)
{
    struct Case {
        const char* name;
        const char* money;
        bool inDelivery;
        int soft;
        int hard;
    };
    // Prices: soft 100, hard 50; the paid finish of a full delivery costs 20.
    for (const Case& c :
         {Case{"hard purchase", "hard", false, 1000, 49}, Case{"soft purchase", "soft", false, 99, 1000},
          Case{"paid finish", "hard", true, 1000, 19}}) {
        for (bool item : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (item ? " of an item" : " of an animal"));
            setPlayer(c.soft, c.hard, false);
            std::shared_ptr<VOShopRecord> vo;
            if (item) {
                auto entry = itemFor(1, 100, 50, 3600, 20);
                // A purchase dated now has its whole time left, so finishing it costs the full 20.
                entry->setDateOfPurchase(c.inDelivery ? now() : 0);
                buy(entry, c.money);
                vo = storedItem(entry->id());
                // The same pointer means that the command stopped before storing anything, which
                // is stricter than comparing the values.
                EXPECT_EQ(vo, entry) << "the stored entry was not replaced";
            } else {
                auto entry = animalFor(2, 100, 50, 3600, 20);
                entry->setDateOfPurchase(c.inDelivery ? now() : 0);
                buy(entry, c.money);
                vo = storedAnimal(entry->id());
                EXPECT_EQ(vo, entry) << "the stored entry was not replaced";
            }
            EXPECT_FALSE(vo->purchased());
            EXPECT_EQ(vo->dateOfPurchase(), c.inDelivery ? now() : 0);
            EXPECT_EQ(soft(), c.soft);
            EXPECT_EQ(hard(), c.hard);
            EXPECT_EQ(heard, (std::vector<std::string>{"shop"}));
            EXPECT_TRUE(tracker->events.empty());
            // Neither an event nor a notification may go out for a purchase that did not happen.
            EXPECT_TRUE(push->calls.empty());
            // The shop's build gives touch back.
            EXPECT_FALSE(_stage->touchable());
        }
    }
}

class ShopCommandsNoShopTest : public ShopCommandsTest {
protected:
    // Set in the constructor because the test framework runs it before SetUp, where the flag
    // decides whether the listener is added.
    ShopCommandsNoShopTest() { hearShop = false; }
};

TEST_F(ShopCommandsNoShopTest, WithNoShopToOpenTouchComesBackAtOnce)
{
    setPlayer(0, 0, false);
    // A price of 50 against a balance of 0 takes the path to the shop, but no one hears the
    // request.
    buy(animalFor(1, 100, 50, 3600, 20), "hard");
    EXPECT_TRUE(_stage->touchable());
    EXPECT_EQ(heard, std::vector<std::string>{});
}

// A soft purchase pays now and delivers later: the price, the experience and the events come at
// once, while ownership waits for the delivery time to pass.
TEST_F(ShopCommandsTest, ASoftAnimalPurchaseStartsItsDeliveryWithItsNotificationAndPopUp)
{
    auto vo = animalFor(1, 100, 50, 172800, 20);
    setPlayer(100, 3, false);
    const int xpBefore = xp();
    buy(vo, "soft");
    auto after = storedAnimal(vo->id());
    EXPECT_EQ(soft(), 0) << "exactly the price is enough";
    EXPECT_EQ(hard(), 3);
    EXPECT_EQ(xp(), xpBefore + 7);
    EXPECT_EQ(after->dateOfPurchase(), now());
    EXPECT_FALSE(after->purchased());
    EXPECT_FALSE(after->equipped());
    EXPECT_EQ(after->getRemainingDeliveryTime(), 172800);
    // The spending event comes first, then the animal's own event, numbered 90000 plus its track
    // id, both with the price as amount.
    EXPECT_EQ(tracked(),
              (std::vector<std::string>{"80000 100", std::to_string(90000 + vo->trackId()) + " 100"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"save 1", "delivery " + std::to_string(vo->id())}));
    // Given a copy, the pop-up would go on counting down a delivery that had already been finished
    // or changed in the model.
    EXPECT_EQ(delivering, after) << "the pop-up counts down the live record";
    ASSERT_EQ(scheduled().size(), 1u);
    const auto args = scheduled()[0].arguments;
    EXPECT_EQ(args[0].asString(), "NOTIF_DELIVERY_SHEEP");
    // The notification is due when the delivery ends: the time of purchase plus 172800 seconds.
    EXPECT_EQ(args[1], Value(static_cast<std::int32_t>(kNow + 172800)));
    EXPECT_EQ(args[3], Value(std::string(NotificationList::UTM_NOTIF_DELIVERY_SHEEP)));
    EXPECT_EQ(args[5], Value(NotificationList::CODE_NOTIF_DELIVERY_SHEEP));
    EXPECT_TRUE(played("sndSoftUse"));
    EXPECT_TRUE(_stage->touchable());

    // The delivery runs on: a second soft request buys nothing.
    setPlayer(500, 0, false);
    buy(vo, "soft");
    EXPECT_EQ(soft(), 500);
    EXPECT_EQ(storedAnimal(vo->id()), after);
    EXPECT_EQ(heard, std::vector<std::string>{});
    EXPECT_TRUE(tracker->events.empty());
    EXPECT_TRUE(push->calls.empty());
}

// 30 seconds is the edge: at 30 no pop-up is asked for, at 31 it is. In both cases the item is
// paid for, its delivery runs and its notification is scheduled.
TEST_F(ShopCommandsTest, ASoftItemPurchaseOpensTheDeliveryPopUpOnlyAbove30Seconds)
{
    for (double time : {30.0, 31.0}) {
        SCOPED_TRACE(time);
        // A different item for each time, so the second purchase does not meet the delivery
        // started by the first.
        auto vo = itemFor(time == 30 ? 0 : 1, 40, 10, time, 5);
        setPlayer(100, 0, false);
        buy(vo, "soft");
        EXPECT_EQ(soft(), 60);
        EXPECT_EQ(storedItem(vo->id())->dateOfPurchase(), now());
        EXPECT_FALSE(storedItem(vo->id())->purchased());
        // Items count from 91000 where animals count from 90000, so the same track id gives
        // different events.
        EXPECT_EQ(tracked(),
                  (std::vector<std::string>{"80000 40", std::to_string(91000 + vo->trackId()) + " 40"}));
        std::vector<std::string> expected{"save 1"};
        if (time > 30)
            expected.push_back("delivery " + std::to_string(vo->id()));
        EXPECT_EQ(heard, expected);
        ASSERT_EQ(scheduled().size(), 1u) << "the notification is scheduled all the same";
        EXPECT_EQ(scheduled()[0].arguments[1], Value(static_cast<std::int32_t>(kNow + time)));
        EXPECT_EQ(scheduled()[0].arguments[5], Value(NotificationList::CODE_NOTIF_DELIVERY_ITEM));
        EXPECT_EQ(scheduled()[0].arguments[3], Value(std::string(NotificationList::UTM_NOTIF_DELIVERY_ITEM)));
    }
}

TEST_F(ShopCommandsTest, AHardItemPurchaseWearsItInPlaceOfItsGroupsItemAndReportsTheNextId)
{
    auto list = items->getAnimalsItemsByCond(ModelAnimalsItems::ifAnimalId, animals->animal()->id());
    // Two items of one group, one of another.
    std::shared_ptr<VOAnimalItem> worn, bought, other;
    // Takes the first two different entries that share a group; once worn is set, the condition no
    // longer holds and later pairs are passed over.
    for (const auto& a : list)
        for (const auto& b : list)
            if (a != b && a->groupItem() == b->groupItem() && !worn) {
                worn = a;
                bought = b;
            }
    ASSERT_NE(worn, nullptr);
    for (const auto& c : list)
        if (c->groupItem() != worn->groupItem())
            other = c;
    ASSERT_NE(other, nullptr);
    // Both are worn at first. Afterwards only the one from the bought item's group may have lost
    // its place.
    for (const auto& on : {worn, other}) {
        on->setPurchased(true);
        on->setEquipped(true);
    }
    bought->setPriceHard(30);
    bought->setRewardXP(4);
    setPlayer(0, 30, false);
    const int xpBefore = xp();
    buy(bought, "hard");

    EXPECT_EQ(hard(), 0);
    EXPECT_EQ(xp(), xpBefore + 4);
    EXPECT_TRUE(storedItem(bought->id())->purchased());
    EXPECT_TRUE(storedItem(bought->id())->equipped());
    EXPECT_EQ(storedItem(bought->id())->dateOfPurchase(), now());
    EXPECT_FALSE(storedItem(worn->id())->equipped());
    EXPECT_TRUE(storedItem(other->id())->equipped());
    // A hard purchase of an item reports the number after its soft one: for a track id of 5, that
    // is 91006 instead of 91005. Animals do not shift in this way, as the outright animal purchase
    // further down shows.
    EXPECT_EQ(tracked(),
              (std::vector<std::string>{"80001 30", std::to_string(91000 + bought->trackId() + 1) + " 30"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"save 1"}));
    // The item is owned at once, so there is no delivery to announce.
    EXPECT_TRUE(scheduled().empty());
    // The current animal has to be the entry the model stores, or a later request would work on a
    // different record from the one shown.
    EXPECT_EQ(animals->animal(), storedAnimal(animals->animal()->id()));
}

TEST_F(ShopCommandsTest, AHardRequestWhenTheTimeIsOverEndsTheDeliveryForNothing)
{
    for (bool item : {false, true}) {
        SCOPED_TRACE(item ? "item" : "animal");
        setPlayer(0, 100, false);
        const int xpBefore = xp();
        std::shared_ptr<VOShopRecord> after;
        if (item) {
            auto vo = itemFor(0, 10, 50, 60, 9);
            // Bought exactly 60 seconds ago with a delivery of 60, so the time left is 0 and so is
            // the price.
            vo->setDateOfPurchase(now() - 60);
            buy(vo, "hard");
            after = storedItem(vo->id());
        } else {
            auto vo = animalFor(1, 10, 50, 60, 9);
            vo->setDateOfPurchase(now() - 60);
            buy(vo, "hard");
            after = storedAnimal(vo->id());
        }
        EXPECT_TRUE(after->purchased());
        // The original date stays, unlike an outright purchase, which is dated now.
        EXPECT_EQ(after->dateOfPurchase(), now() - 60);
        EXPECT_EQ(hard(), 100) << "the buy panel showed 0";
        EXPECT_EQ(xp(), xpBefore) << "the experience was paid with the soft purchase";
        // With nothing charged, not even the spending event is sent.
        EXPECT_TRUE(tracker->events.empty());
        EXPECT_EQ(heard, (std::vector<std::string>{"save 1"}));
        EXPECT_EQ(cancelled().size(), 1u);
    }
}

TEST_F(ShopCommandsTest, AnOwnedEntryIsNeverBoughtAgain)
{
    auto animal = animalFor(1, 10, 50, 60, 9);
    auto item = itemFor(0, 10, 50, 60, 9);
    for (const auto& vo : std::vector<std::shared_ptr<VOShopRecord>>{animal, item}) {
        vo->setPurchased(true);
        // Far more than the 60 seconds of delivery ago, so these are finished entries and no
        // delivery is running.
        vo->setDateOfPurchase(now() - 1000);
    }
    for (const char* money : {"hard", "soft"}) {
        SCOPED_TRACE(money);
        // Both balances cover both prices, so only ownership can be what stops the purchase.
        setPlayer(100, 100, false);
        // The screen's copy may be out of date: it is the stored entry that counts.
        auto staleAnimal = animal->cloneAnimal();
        staleAnimal->setPurchased(false);
        staleAnimal->setDateOfPurchase(0);
        buy(staleAnimal, money);
        auto staleItem = item->cloneAnimalItem();
        staleItem->setPurchased(false);
        buy(staleItem, money);
        EXPECT_EQ(soft(), 100);
        EXPECT_EQ(hard(), 100);
        // The entries are still the same objects, so the outdated copies were neither stored nor
        // merged in.
        EXPECT_EQ(storedAnimal(animal->id()), animal);
        EXPECT_EQ(storedItem(item->id()), item);
        EXPECT_EQ(heard, std::vector<std::string>{});
        EXPECT_TRUE(tracker->events.empty());
        EXPECT_TRUE(_stage->touchable());
    }
}

// A date ahead of now does not count as a running delivery. The full price of 50 is charged
// instead of a share of the 20 for finishing, so 60 becomes 10.
TEST_F(ShopCommandsTest, AHardRequestForAPurchaseInTheFutureIsAnOutrightPurchase)
{
    auto vo = animalFor(1, 10, 50, 3600, 20);
    vo->setDateOfPurchase(now() + 500);
    setPlayer(0, 60, false);
    buy(vo, "hard");
    EXPECT_EQ(hard(), 10);
    EXPECT_TRUE(storedAnimal(vo->id())->purchased());
    // An outright purchase equips the animal at once and takes the place from the one equipped
    // before, while a paid finish leaves the animal waiting.
    EXPECT_TRUE(storedAnimal(vo->id())->equipped());
    EXPECT_FALSE(animals->animals()[0]->equipped()) << "one animal is equipped";
    // The future date is replaced by the real time of purchase.
    EXPECT_EQ(storedAnimal(vo->id())->dateOfPurchase(), now());
    EXPECT_EQ(tracked(),
              (std::vector<std::string>{"80001 50", std::to_string(90000 + vo->trackId()) + " 50"}));
}

// While the tutorial runs, a lack of currency never leads to the shop, but what happens instead
// depends on the request. The four situations below are not alike, so a change to one must not be
// carried over to the others.
TEST_F(ShopCommandsTest, DuringTheTutorialNoShopOpensAndABalanceNeverGoesBelowZero)
{
    // A soft item purchase goes through whatever the balance.
    auto item = itemFor(1, 100, 50, 3600, 20);
    setPlayer(50, 0, true);
    buy(item, "soft");
    // 50 - 100 is held at 0 instead of becoming -50.
    EXPECT_EQ(soft(), 0);
    EXPECT_EQ(storedItem(item->id())->dateOfPurchase(), now());
    EXPECT_EQ(heard, (std::vector<std::string>{"save 1", "delivery " + std::to_string(item->id())}));
    EXPECT_EQ(scheduled().size(), 1u);

    // A soft animal purchase short of the price buys nothing and opens no delivery pop-up.
    auto animal = animalFor(1, 100, 50, 3600, 20);
    setPlayer(50, 0, true);
    buy(animal, "soft");
    EXPECT_EQ(soft(), 50);
    EXPECT_EQ(storedAnimal(animal->id())->dateOfPurchase(), 0);
    // The save is asked for although nothing was bought, and no "delivery" line may follow, since
    // no delivery began.
    EXPECT_EQ(heard, (std::vector<std::string>{"save 1"}));
    EXPECT_TRUE(scheduled().empty());
    EXPECT_TRUE(tracker->events.empty());

    // A hard item purchase short of the price buys nothing; the records are stored and saved.
    auto dear = itemFor(0, 100, 50, 3600, 20);
    setPlayer(0, 49, true);
    buy(dear, "hard");
    EXPECT_EQ(hard(), 49);
    EXPECT_FALSE(storedItem(dear->id())->purchased());
    EXPECT_EQ(heard, (std::vector<std::string>{"save 1"}));

    // A hard animal purchase or a paid finish short of the price stops there.
    setPlayer(0, 10, true);
    buy(animal, "hard");
    // The item's delivery began above with no time passed since, so finishing it costs the full 20
    // against a balance of 10. Unlike the cases before, neither request leads to a save.
    buy(storedItem(item->id()), "hard");
    EXPECT_EQ(hard(), 10);
    EXPECT_FALSE(storedAnimal(animal->id())->purchased());
    EXPECT_FALSE(storedItem(item->id())->purchased());
    EXPECT_EQ(heard, std::vector<std::string>{});
    EXPECT_TRUE(_stage->touchable());
}

TEST_F(ShopCommandsTest, EquippingWearsTheItemInPlaceOfItsGroupsAndShares)
{
    auto list = items->getAnimalsItemsByCond(ModelAnimalsItems::ifAnimalId, animals->animal()->id());
    std::vector<std::shared_ptr<VOAnimalItem>> heads;
    std::shared_ptr<VOAnimalItem> other;
    for (const auto& vo : list) {
        if (vo->groupItem() == "head")
            heads.push_back(vo);
        else
            other = vo;
    }
    // Two items of one group are needed to see one replace the other, and one from another group
    // to see that it is left alone.
    ASSERT_GE(heads.size(), 2u);
    ASSERT_NE(other, nullptr);
    for (const auto& vo : {heads[0], heads[1], other}) {
        vo->setPurchased(true);
        // All three are owned and worn except the second head item, the one about to be put on.
        vo->setEquipped(vo != heads[1]);
    }
    // Another animal's head item keeps its flag.
    auto foreign = items->getAnimalsItemsByCond(ModelAnimalsItems::ifAnimalId, animals->animals()[1]->id());
    ASSERT_FALSE(foreign.empty());
    foreign[0]->setPurchased(true);
    foreign[0]->setEquipped(true);

    sendItem(EventAnimalItem::CMD_EQUIP, heads[1]->cloneAnimalItem());
    EXPECT_TRUE(storedItem(heads[1]->id())->equipped());
    EXPECT_FALSE(storedItem(heads[0]->id())->equipped());
    EXPECT_TRUE(storedItem(other->id())->equipped());
    EXPECT_TRUE(storedItem(foreign[0]->id())->equipped());
    // The first line is the share. Its title is not compared; the story itself is checked through
    // shared below.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[1], "EventAnimalItem.EQUIPPED " + std::to_string(heads[1]->id()));
    EXPECT_EQ(heard[2], "save 1");
    ASSERT_NE(shared, nullptr);
    const auto& story = *shared->facebookShare();
    EXPECT_EQ(story.action_type(), std::optional<std::string>("use"));
    EXPECT_EQ(story.object_id(), std::optional<std::string>("equipment"));
    EXPECT_EQ(story.pictureUrl(), std::optional<std::string>("OG_Useanequipment.png"));
    EXPECT_FALSE(story.isExplicit());
    EXPECT_NE(story.link().value_or("").find("/links/go/id/23"), std::string::npos);
    EXPECT_TRUE(played("sndEquipHead"));
    // The current animal wears the stored items.
    bool worn = false;
    // The flag has to reach the current animal's own list as well as the item model, since the two
    // could otherwise disagree about what is worn.
    for (const auto& vo : animals->animal()->animalsItems())
        worn = worn || (vo->id() == heads[1]->id() && vo->equipped());
    EXPECT_TRUE(worn);
}

TEST_F(ShopCommandsTest, EquippingIsRefusedForAnItemNotOwnedNotTheCurrentAnimalsOrUnknown)
{
    auto mine = items->getAnimalsItemsByCond(ModelAnimalsItems::ifAnimalId, animals->animal()->id());
    auto theirs = items->getAnimalsItemsByCond(ModelAnimalsItems::ifAnimalId, animals->animals()[1]->id());
    ASSERT_FALSE(mine.empty());
    ASSERT_FALSE(theirs.empty());
    // Owned, so the only reason left to refuse it is that it belongs to another animal.
    theirs[0]->setPurchased(true);
    auto unknown = mine[0]->cloneAnimalItem();
    // The copy claims to be owned but has an id the model does not hold, so there is no stored
    // entry to confirm the claim.
    unknown->setId(987654);
    unknown->setPurchased(true);
    // A forged copy that claims to be owned does not count.
    auto forged = mine[0]->cloneAnimalItem();
    forged->setPurchased(true);
    struct Case {
        const char* name;
        std::shared_ptr<VOAnimalItem> item;
    };
    for (const Case& c : {Case{"not owned", forged}, Case{"another animal's", theirs[0]->cloneAnimalItem()},
                          Case{"not in the catalogue", unknown}, Case{"no item", nullptr}}) {
        SCOPED_TRACE(c.name);
        heard.clear();
        sendItem(EventAnimalItem::CMD_EQUIP, c.item);
        EXPECT_EQ(heard, std::vector<std::string>{});
        // Checked on the stored entries after every request, the null one included, so a refusal
        // that still changed a flag would be caught.
        EXPECT_FALSE(storedItem(mine[0]->id())->equipped());
        EXPECT_FALSE(storedItem(theirs[0]->id())->equipped());
    }
    for (const char* sound : {"sndEquipHead", "sndEquipBody", "sndEquipFoot", "sndEquipBack"})
        EXPECT_FALSE(played(sound));
}

// Taking off something that is not worn is not refused: the notice, the refreshed animal and the
// save follow as usual, and the item that is worn stays on.
TEST_F(ShopCommandsTest, UnequippingAnItemNotWornStillNotifiesRefreshesAndSaves)
{
    auto mine = items->getAnimalsItemsByCond(ModelAnimalsItems::ifAnimalId, animals->animal()->id());
    ASSERT_GE(mine.size(), 2u);
    mine[0]->setPurchased(true);
    mine[0]->setEquipped(true);
    const auto before = animals->animal();
    sendItem(EventAnimalItem::CMD_UNEQUIP, mine[1]->cloneAnimalItem());
    EXPECT_EQ(heard, (std::vector<std::string>{"EventAnimalItem.UNEQUIPPED " + std::to_string(mine[1]->id()),
                                               "save 1"}));
    // before keeps the earlier record alive, so a different pointer means that a new record has
    // become the current animal.
    EXPECT_NE(animals->animal(), before) << "a fresh copy is current";
    EXPECT_TRUE(storedItem(mine[0]->id())->equipped());

    heard.clear();
    sendItem(EventAnimalItem::CMD_UNEQUIP, mine[0]->cloneAnimalItem());
    EXPECT_FALSE(storedItem(mine[0]->id())->equipped());
    for (const auto& vo : animals->animal()->animalsItems())
        EXPECT_FALSE(vo->id() == mine[0]->id() && vo->equipped());
    EXPECT_EQ(heard.back(), "save 1");
}

TEST_F(ShopCommandsTest, AnEndOfDeliveryMarksTheEntryOwnedOnlyOnceItsTimeIsOver)
{
    auto animal = animalFor(1, 10, 50, 60, 9);
    auto item = itemFor(0, 10, 50, 60, 9);
    animal->setDateOfPurchase(now());
    item->setDateOfPurchase(now());
    // The waits add up on the clock: the first request comes at 59 of 60 seconds, one too early,
    // and the second at exactly 60, which already counts as over.
    for (double wait : {59.0, 1.0}) {
        SCOPED_TRACE(wait);
        _clock.advance(wait);
        heard.clear();
        EventAnimal request(EventAnimal::CMD_DELIVERY, nullptr, storedAnimal(animal->id())->cloneAnimal());
        state->bus->dispatchEvent(request);
        sendItem(EventAnimalItem::CMD_DELIVERY, storedItem(item->id())->cloneAnimalItem());
        const bool over = wait == 1.0;
        EXPECT_EQ(storedAnimal(animal->id())->purchased(), over);
        EXPECT_EQ(storedItem(item->id())->purchased(), over);
        // The end of a delivery brings ownership without wearing or choosing the entry, unlike the
        // paid finish of an item.
        EXPECT_FALSE(storedAnimal(animal->id())->equipped());
        EXPECT_FALSE(storedItem(item->id())->equipped());
        // The notice and the save go out both times, even when it was too early and nothing became
        // owned. A listener therefore cannot take the notice as proof of ownership.
        EXPECT_EQ(heard, (std::vector<std::string>{
                             "EventAnimal.DELIVERED " + std::to_string(animal->id()), "save 1",
                             "EventAnimalItem.DELIVERED " + std::to_string(item->id()), "save 1"}));
    }
}

TEST_F(ShopCommandsTest, UpdatesStoreTheRecordAsItIsWithoutASave)
{
    auto animal = storedAnimal(animals->animals()[1]->id())->cloneAnimal();
    animal->setName("Nimbus");
    EventAnimal request(EventAnimal::CMD_UPDATE, nullptr, animal);
    state->bus->dispatchEvent(request);
    // The model holds the very object that was sent, not a copy, so changing it after the request
    // changes the stored record too.
    EXPECT_EQ(storedAnimal(animal->id()), animal);
    auto item = items->animalsItems().front()->cloneAnimalItem();
    item->setPurchased(true);
    sendItem(EventAnimalItem::CMD_UPDATE, item);
    EXPECT_EQ(storedItem(item->id()), item);
    // No save is asked for, so whoever sends an update has to request one separately if the change
    // is to last.
    EXPECT_EQ(heard, std::vector<std::string>{});
}

} // namespace
} // namespace bramble::test
