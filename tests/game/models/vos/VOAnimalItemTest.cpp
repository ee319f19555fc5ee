#include "models/vos/VOAnimalItem.hpp"

#include "RecordFixture.hpp"
#include "models/vos/VOAnimal.hpp"
#include "platform/core/Json.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using bramble::IDeliverable;
using bramble::IEquipable;
using bramble::IPurchasable;
using bramble::VOAnimal;
using bramble::VOAnimalItem;
using bramble::VOSkillEffect;
using platform::Value;

namespace {

class VOAnimalItemTest : public bramble::test::RecordFixture {
protected:
    // Item 1000 of the sheep file.
    static VOAnimalItem canon()
    {
        VOAnimalItem item;
        item.setId(1000);
        item.setTrackId(1000);
        item.setType("canon_viking_0");
        item.setGroupItem("back");
        item.setAnimalId(1000);
        item.setFamily("sheep");
        item.setPriceSoft(100);
        item.setPriceHard(10);
        item.setDeliveryPrice(9);
        item.setDeliveryTime(30);
        item.setRewardXP(20);
        item.setSkillsEffect({VOSkillEffect("attack", 0.05)});
        return item;
    }
};

} // namespace

TEST_F(VOAnimalItemTest, NewItemIsOfferedAndAdopted)
{
    VOAnimalItem item;
    EXPECT_FALSE(item.purchased());
    EXPECT_FALSE(item.equipped());
    EXPECT_TRUE(item.adopted());
    EXPECT_EQ(item.dateOfPurchase(), 0);
    EXPECT_EQ(item.levelMin(), 0);
}

TEST_F(VOAnimalItemTest, PlainFormOfANeverBoughtItemHoldsItsFourKeys)
{
    EXPECT_EQ(
        canon().getObject(),
        Value::object({{"id", 1000}, {"purchased", false}, {"equipped", false}, {"dateOfPurchase", "0"}}));
}

TEST_F(VOAnimalItemTest, FillReadsThePlayerStateOnly)
{
    VOAnimalItem item = canon();
    item.setObject(Value::object({{"id", "1000"},
                                  {"purchased", 1},
                                  {"equipped", 2},
                                  {"dateOfPurchase", "1699999990"},
                                  {"priceSoft", 1},
                                  {"type", "other"},
                                  {"adopted", 0}}));
    EXPECT_TRUE(item.purchased());
    EXPECT_FALSE(item.equipped()) << "2 is not a set flag";
    EXPECT_EQ(item.dateOfPurchase(), 1'699'999'990);
    EXPECT_EQ(item.priceSoft(), 100);
    EXPECT_EQ(item.type(), "canon_viking_0");
    EXPECT_TRUE(item.adopted());
}

TEST_F(VOAnimalItemTest, RemainingDeliveryTimeFollowsTheClock)
{
    struct Row {
        const char* what;
        bool purchased;
        double boughtSecondsAgo; // NAN: never bought
        double expected;
    };
    const Row rows[] = {
        {"never bought", false, NAN, -1},
        {"just bought", false, 0, 30},
        {"bought 10 s ago", false, 10, 20},
        {"delivery just over", false, 30, 0},
        {"delivery long over", false, 45, 0},
        {"bought in the future", false, -1, -1},
        {"owned", true, 10, 0},
        {"owned, never dated", true, NAN, 0},
    };
    for (const Row& r : rows) {
        VOAnimalItem item = canon();
        item.setPurchased(r.purchased);
        if (!std::isnan(r.boughtSecondsAgo))
            item.setDateOfPurchase(static_cast<double>(kNow) - r.boughtSecondsAgo);
        EXPECT_EQ(item.getRemainingDeliveryTime(), r.expected) << r.what;
    }
}

TEST_F(VOAnimalItemTest, SkillEffectByTypeIsTheLastOfThatType)
{
    VOAnimalItem item = canon();
    item.setSkillsEffect(
        {VOSkillEffect("attack", 0.05), VOSkillEffect("speed", 0.02), VOSkillEffect("attack", 0.1)});
    ASSERT_NE(item.getSkillEffectByType("attack"), nullptr);
    EXPECT_EQ(item.getSkillEffectByType("attack")->percentage(), 0.1);
    EXPECT_EQ(item.getSkillEffectByType("speed")->percentage(), 0.02);
    EXPECT_EQ(item.getSkillEffectByType("agility"), nullptr);
    EXPECT_EQ(VOAnimalItem().getSkillEffectByType("attack"), nullptr);
}

TEST_F(VOAnimalItemTest, NameKeyIsBuiltFromTypeGroupAndSkin)
{
    VOAnimalItem item = canon();
    EXPECT_EQ(item.nameKey(), "ITEM_CANON_VIKING_0_BACK_0");
    item.setSkinId(3);
    item.setGroupItem("head");
    EXPECT_EQ(item.nameKey(), "ITEM_CANON_VIKING_0_HEAD_3");
}

TEST_F(VOAnimalItemTest, CloneCopiesEveryFieldAndStandsAlone)
{
    VOAnimalItem item = canon();
    item.setLevelMin(4);
    auto copy = item.cloneAnimalItem();
    EXPECT_EQ(copy->getObject(), item.getObject());
    EXPECT_EQ(copy->type(), "canon_viking_0");
    EXPECT_EQ(copy->deliveryPrice(), 9);
    EXPECT_EQ(copy->levelMin(), 4);
    ASSERT_EQ(copy->skillsEffect().size(), 1u);
    EXPECT_EQ(copy->skillsEffect()[0].type(), "attack");

    copy->setEquipped(true);
    copy->setDateOfPurchase(5);
    EXPECT_FALSE(item.equipped());
    EXPECT_EQ(item.dateOfPurchase(), 0);
}

// The buy panel walks animals and items through the same states by the shop interfaces alone.
TEST_F(VOAnimalItemTest, ShopInterfacesDriveAnimalsAndItemsAlike)
{
    auto item = std::make_shared<VOAnimalItem>(canon());
    auto animal = std::make_shared<VOAnimal>();
    animal->setId(1);
    animal->setDeliveryTime(172800);
    animal->setDeliveryPrice(20);
    animal->setPriceSoft(2000);
    animal->setPriceHard(250);

    struct Goods {
        std::shared_ptr<IPurchasable> shop;
        std::shared_ptr<IDeliverable> delivery;
        std::shared_ptr<IEquipable> wear;
        double deliveryTime;
    };
    for (const Goods& g : {Goods{item, item, item, 30}, Goods{animal, animal, animal, 172800}}) {
        EXPECT_FALSE(g.shop->purchased());
        EXPECT_EQ(g.delivery->getRemainingDeliveryTime(), -1) << "offered";

        g.delivery->setDateOfPurchase(static_cast<double>(kNow));
        EXPECT_EQ(g.delivery->getRemainingDeliveryTime(), g.deliveryTime)
            << "a soft purchase starts the delivery";

        _clock.advance(g.deliveryTime + 5);
        EXPECT_EQ(g.delivery->getRemainingDeliveryTime(), 0) << "ready to be marked delivered";
        EXPECT_FALSE(g.shop->purchased());

        g.shop->setPurchased(true);
        g.wear->setEquipped(true);
        EXPECT_EQ(g.delivery->getRemainingDeliveryTime(), 0);
        EXPECT_TRUE(g.shop->equipped());
        EXPECT_TRUE(g.wear->equipped()) << "one flag behind both interfaces";
        _clock.advance(-(g.deliveryTime + 5));
    }
    EXPECT_TRUE(item->adopted());
    EXPECT_FALSE(animal->adopted());
    EXPECT_EQ(std::static_pointer_cast<IDeliverable>(animal)->deliveryPrice(), 20);
}
