/*
 * Checks an item record that carries two kinds of data: catalogue fields put in through setters,
 * and player state that setObject reads and getObject writes. Most tests start from one filled
 * catalogue item and change what they need. The lookups and the name key are worked out from the
 * current fields, so a setter call shows in the next result.
 */
#include "models/vos/VOAnimalItem.hpp"

#include "support/models/RecordFixture.hpp"
#include "platform/core/Json.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using bramble::VOAnimalItem;
using bramble::VOSkillEffect;
using platform::Value;

namespace {

class VOAnimalItemTest : public bramble::test::RecordFixture {
protected:
    // Item 1000 of the sheep file.
    static VOAnimalItem canon()
    {
        // The skin id, the minimum level and the player flags are left at their defaults, and
        // tests rely on that: the name key ends in 0 and the plain form shows a never bought item.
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
    // The purchase date is written as the text "0" although its getter returns a number, while the
    // id stays a number.
    EXPECT_EQ(
        canon().getObject(),
        Value::object({{"id", 1000}, {"purchased", false}, {"equipped", false}, {"dateOfPurchase", "0"}}));
}

TEST_F(VOAnimalItemTest, FillReadsThePlayerStateOnly)
{
    VOAnimalItem item = canon();
    // The price, type and adopted entries are there to be ignored. If a fill took them, stored
    // player data could overwrite the catalogue. The date arrives as text and is read as a number.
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

TEST_F(VOAnimalItemTest, SkillEffectByTypeIsTheLastOfThatType)
{
    VOAnimalItem item = canon();
    // Two attack effects in one item do not add up: the later 0.1 wins over 0.05, and the result
    // is not 0.15.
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
    // Type and group are put in upper case and joined with the skin number, so "back" with skin 0
    // ends in BACK_0.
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

    // Changes to the clone after the comparison show that it shares no player state with its
    // source.
    copy->setEquipped(true);
    copy->setDateOfPurchase(5);
    EXPECT_FALSE(item.equipped());
    EXPECT_EQ(item.dateOfPurchase(), 0);
}
