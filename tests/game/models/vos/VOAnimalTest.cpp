/*
 * Checks an animal record that joins catalogue data, player state and a list of shared item
 * records. A skill's points come from the animal's own share, minimum over maximum, plus the
 * shares of its equipped items; the sum is clamped, scaled by the maximum and cut to an integer.
 * Filling from a plain object touches player state and leaves catalogue fields and items alone.
 * Copies clone the items, since sharing the pointers would let one animal's equipment change
 * another's. Small builders make the items, slots and a complete sample animal.
 */
#include "models/vos/VOAnimal.hpp"

#include "support/models/RecordFixture.hpp"
#include "models/vos/VOPlayer.hpp"
#include "platform/core/Json.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using bramble::VOAnimal;
using bramble::VOAnimalItem;
using bramble::VOPlayer;
using bramble::VOSkill;
using bramble::VOSkillConsumable;
using bramble::VOSkillEffect;
using bramble::VOSlot;
using platform::Value;

namespace {

// Purchased follows the equipped flag, so an item that is worn also counts as bought. The animal
// id is fixed at 1, the id of the sample animal.
std::shared_ptr<VOAnimalItem> item(int id, const std::string& group, bool equipped,
                                   std::vector<VOSkillEffect> effects = {})
{
    auto i = std::make_shared<VOAnimalItem>();
    i->setId(id);
    i->setAnimalId(1);
    i->setGroupItem(group);
    i->setEquipped(equipped);
    i->setPurchased(equipped);
    i->setSkillsEffect(std::move(effects));
    return i;
}

VOSlot slot(const std::string& id, const std::string& item, const std::string& color, const std::string& size)
{
    VOSlot s;
    s.setId(id);
    s.setGroupItem(item);
    s.setGroupColorization(color);
    s.setGroupResizing(size);
    return s;
}

// The viking of the lamb file, as the catalogue builds it.
VOAnimal viking()
{
    // None of the three items is equipped, so the skill points of this animal come from its own
    // skills alone. Sizes, flags and the purchase date are left unset, which the plain form test
    // relies on.
    VOAnimal a;
    a.setId(1);
    a.setTrackId(10);
    a.setType("viking");
    a.setFamily("lamb");
    a.setName("Viking");
    a.setEyesColors({0x2DF7B8, 0x35B553, 0xF95332, 0x5B1800});
    a.setSkinColors({0xF49547, 0xFF9F9F, 0xFFBC8F, 0x85DCE5});
    a.setCoatColors({0xFF9C39, 0x845C52, 0xFF9999, 0xFFEFCF});
    a.setEyesColor(0x2DF7B8);
    a.setSkinColor(0xF49547);
    a.setCoatColor(0xFF9C39);
    a.setPriceSoft(2000);
    a.setPriceHard(250);
    a.setDeliveryTime(172800);
    a.setDeliveryPrice(20);
    a.setRewardXP(800);
    a.setSkills({VOSkill("attack", 62, 300), VOSkill("defense", 71, 300), VOSkill("speed", 11, 300),
                 VOSkill("agility", 34, 300)});
    a.setSlots({slot("sItemHead", "head", "", "head"), slot("sIrisL", "", "eyes", ""),
                slot("sHair", "", "coat", "head")});
    a.setAnimalsItems({item(10, "head", false), item(11, "body", false), item(12, "head", false)});
    return a;
}

class VOAnimalTest : public bramble::test::RecordFixture {};

} // namespace

TEST_F(VOAnimalTest, SkillPointsFollowTheFormulaToTheLastBit)
{
    // Each inner list holds the effects of one equipped item, so two inner lists mean two items
    // whose shares add up, while two effects in one list belong to the same item.
    struct Row {
        double min;
        std::vector<std::vector<VOSkillEffect>> equippedEffects;
        std::int32_t expected;
    };
    // First row: 25 / 300 + 0.05 = 0.1333, times 300 gives 40. The 290 row would reach 305 and is
    // held at 300, and the -0.5 row falls below zero and is held at 0. The 55 row shows that the
    // result is cut and not rounded, so reordering the arithmetic can change a value by one point.
    const Row rows[] = {
        {25, {{VOSkillEffect("attack", 0.05)}}, 40},
        {55, {}, 54}, // 55 / 300 * 300 falls just below 55
        {290, {{VOSkillEffect("attack", 0.05)}}, 300},
        {62, {{VOSkillEffect("attack", 0.05)}, {VOSkillEffect("attack", 0.05)}}, 92},
        {62, {}, 62},
        {25, {{VOSkillEffect("speed", 0.05)}}, 25},
        // Only an item's last attack effect counts.
        {25, {{VOSkillEffect("attack", 0.5), VOSkillEffect("attack", 0.05)}}, 40},
        {300, {{VOSkillEffect("attack", 0.2)}}, 300},
        {10, {{VOSkillEffect("attack", -0.5)}}, 0},
    };
    for (const Row& r : rows) {
        VOAnimal a;
        a.setSkills({VOSkill("attack", r.min, 300)});
        VOAnimal::Items items;
        int id = 0;
        for (const auto& effects : r.equippedEffects)
            items.push_back(item(++id, "head", true, effects));
        // An unequipped item is added to every row. Its 0.3 would add 90 points to a maximum of
        // 300, so a sum that forgot the equipped flag would miss most expected values.
        items.push_back(item(++id, "body", false, {VOSkillEffect("attack", 0.3)}));
        a.setAnimalsItems(items);
        EXPECT_EQ(a.getSkillValue("attack"), r.expected) << "min " << r.min;
    }
}

TEST_F(VOAnimalTest, SkillShares)
{
    VOAnimal a = viking();
    // Attack gets 0.05 from each item, 0.1 in all. Speed gets 1.0 from the second item on top of
    // 11 / 300, which passes 1 and has to be clamped.
    a.setAnimalsItems({item(1, "head", true, {VOSkillEffect("attack", 0.05)}),
                       item(2, "body", true, {VOSkillEffect("attack", 0.05), VOSkillEffect("speed", 1.0)})});
    EXPECT_DOUBLE_EQ(a.getPercentSkillAnimalByType("attack"), 62.0 / 300);
    EXPECT_DOUBLE_EQ(a.getPercentSkillItemsByType("attack"), 0.1);
    EXPECT_DOUBLE_EQ(a.getPercentSkillTotalByType("attack"), 62.0 / 300 + 0.1);
    EXPECT_EQ(a.getPercentSkillTotalByType("speed"), 1) << "clamped";
    EXPECT_EQ(a.getSkillValue("speed"), 300);
    EXPECT_EQ(a.getPercentSkillItemsByType("agility"), 0);
    EXPECT_EQ(a.getSkillValueByPercent("defense", 0.5), 150);
    // 0.333 of 300 is 99.9, and the fraction is cut, so the result is 99 and not 100.
    EXPECT_EQ(a.getSkillValueByPercent("defense", 0.333), 99);
}

TEST_F(VOAnimalTest, MissingSkillGivesZero)
{
    VOAnimal a;
    // Only attack is set, so each defense query takes the path where the lookup finds nothing. The
    // shares and points are then 0, and the record lookup returns an empty optional.
    a.setSkills({VOSkill("attack", 25, 300)});
    EXPECT_EQ(a.getPercentSkillAnimalByType("defense"), 0);
    EXPECT_FALSE(a.getSkillAnimalByType("defense").has_value());
    EXPECT_EQ(a.getSkillValue("defense"), 0);
    EXPECT_EQ(a.getSkillValueByPercent("defense", 0.5), 0);
}

// A maximum that is not above 0 is bad data: the skill counts like a missing one, never NaN.
TEST_F(VOAnimalTest, ASkillWithoutAPositiveMaximumCountsNoShareAndNoPoints)
{
    struct Row {
        double min;
        double max;
    };
    // Plain division would give infinity for 25 / 0, NaN for 0 / 0 and a negative share for 25 /
    // -300. The three rows cover these one by one.
    for (const Row& r : {Row{25, 0}, Row{0, 0}, Row{25, -300}}) {
        VOAnimal a;
        a.setSkills({VOSkill("attack", r.min, r.max)});
        // The equipped item keeps its 0.05 even though the skill has no usable maximum. This
        // separates the total share, which is still 0.05, from the points, which have no maximum
        // to scale by and stay 0.
        a.setAnimalsItems({item(1, "head", true, {VOSkillEffect("attack", 0.05)})});
        const std::string row = std::to_string(r.min) + " of " + std::to_string(r.max);
        EXPECT_EQ(a.getPercentSkillAnimalByType("attack"), 0) << row;
        EXPECT_DOUBLE_EQ(a.getPercentSkillTotalByType("attack"), 0.05) << row << ": the items' share alone";
        EXPECT_EQ(a.getSkillValue("attack"), 0) << row;
        EXPECT_EQ(a.getSkillValueByPercent("attack", 0.5), 0) << row;
        EXPECT_TRUE(a.getSkillAnimalByType("attack").has_value()) << row << ": the record keeps what it read";

        // An opponent built on such an animal races with 0 there too.
        auto racer = std::make_shared<VOPlayer>();
        racer->setAnimal(std::make_shared<VOAnimal>(a));
        EXPECT_EQ(racer->getSkillValue("attack"), 0) << row;
        EXPECT_DOUBLE_EQ(racer->getSkillPercent("attack"), 0.05) << row;
        // Shares set directly on the player replace nothing here: half of an unusable maximum must
        // still give 0 points.
        racer->setSkills({0.5, 0.5, 0.5, 0.5});
        EXPECT_EQ(racer->getSkillValue("attack"), 0) << row;
    }
}

TEST_F(VOAnimalTest, SkillByTypeIsACopyOfTheLastOfThatType)
{
    VOAnimal a;
    // The two entries differ in minimum and maximum, so the result shows which one was used: the
    // second gives 40 / 200 * 200 = 40, the first would give 25.
    a.setSkills({VOSkill("attack", 25, 300), VOSkill("attack", 40, 200)});
    auto skill = a.getSkillAnimalByType("attack");
    ASSERT_TRUE(skill.has_value());
    EXPECT_EQ(skill->min(), 40);
    // The optional holds a copy, so writing to it must leave the animal's second skill at 40. To
    // change a skill for good, the list has to be set again.
    skill->setMin(1);
    EXPECT_EQ(a.skills()[1].min(), 40);
    EXPECT_EQ(a.getSkillValue("attack"), 40);
}

TEST_F(VOAnimalTest, ItemQueriesByGroupAndEquipment)
{
    // The sample's own three items are replaced below, so the queries see just these four.
    VOAnimal a = viking();
    auto head1 = item(20, "head", true);
    auto body = item(21, "body", true);
    auto head2 = item(22, "head", true);
    auto foot = item(23, "foot", false);
    a.setAnimalsItems({head1, body, head2, foot});

    // Both lists keep the order in which the items were set and hand out the same pointers, not
    // clones; the comparison is by pointer.
    EXPECT_EQ(a.getItemsEquipped(), (VOAnimal::Items{head1, body, head2}));
    EXPECT_EQ(a.getItemsByGroupItem("head"), (VOAnimal::Items{head1, head2}));
    EXPECT_EQ(a.getItemEquippedByGroupItem("head"), head2) << "the last equipped one";
    // The foot item exists but is not equipped, while no item has the group back. Both cases give
    // a null pointer, so a caller has to check before using it.
    EXPECT_EQ(a.getItemEquippedByGroupItem("foot"), nullptr);
    EXPECT_EQ(a.getItemEquippedByGroupItem("back"), nullptr);
    EXPECT_TRUE(VOAnimal().getItemsEquipped().empty());
    EXPECT_TRUE(VOAnimal().getClonedItems().empty());
    EXPECT_TRUE(VOAnimal().getClonedSlots().empty());
}

TEST_F(VOAnimalTest, SlotsKeepTheirGroups)
{
    const VOAnimal a = viking();
    std::vector<VOSlot> slots = a.getClonedSlots();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0].getObject(), Value::object({{"id", "sItemHead"},
                                                   {"groupItem", "head"},
                                                   {"groupColorization", ""},
                                                   {"groupResizing", "head"}}));
    EXPECT_EQ(slots[1].groupColorization(), "eyes");
    EXPECT_EQ(slots[2].groupResizing(), "head");
    // The list is a copy, so changing its first slot leaves the animal's slot in the group head.
    slots[0].setGroupItem("foot");
    EXPECT_EQ(a.slots()[0].groupItem(), "head");
}

TEST_F(VOAnimalTest, PlainFormOfANeverBoughtAnimalHasThirteenKeys)
{
    // The item id list is empty although the animal holds three items: the ids are a field of
    // their own and are not gathered from the records. Colours are written as numbers and the
    // purchase date as text.
    const Value plain = viking().getObject();
    EXPECT_EQ(plain, Value::object({{"id", 1},
                                    {"name", "Viking"},
                                    {"coatColor", 0xFF9C39},
                                    {"eyesColor", 0x2DF7B8},
                                    {"skinColor", 0xF49547},
                                    {"bodySize", 1},
                                    {"headSize", 1},
                                    {"noseSize", 1},
                                    {"animalsItemsIds", Value::array()},
                                    {"adopted", false},
                                    {"purchased", false},
                                    {"equipped", false},
                                    {"dateOfPurchase", "0"}}));
    EXPECT_EQ(plain.keys().size(), 13u);
}

TEST_F(VOAnimalTest, FlagsReadTheSameFromTheCloudAndFromARow)
{
    // One source sends booleans and the other 0 or 1. Both must give equal plain forms, or the
    // same animal would look changed depending on where it was loaded from.
    VOAnimal fromCloud = viking();
    fromCloud.setObject(Value::object({{"adopted", true}, {"purchased", true}, {"equipped", false}}));
    VOAnimal fromRow = viking();
    fromRow.setObject(Value::object({{"adopted", 1}, {"purchased", 1}, {"equipped", 0}}));
    EXPECT_EQ(fromCloud.getObject(), fromRow.getObject());
    EXPECT_TRUE(fromRow.adopted());

    VOAnimal two = viking();
    // A flag is set by exactly 1, so 2 reads as false and not as "anything but zero".
    two.setObject(Value::object({{"adopted", 2}}));
    EXPECT_FALSE(two.adopted());
}

TEST_F(VOAnimalTest, FillLeavesCatalogueDataAndItems)
{
    VOAnimal a = viking();
    // This copies the pointers, so the comparison after the fill proves that the animal still
    // holds the very same item records.
    const auto items = a.animalsItems();
    // The values come in mixed forms on purpose: the colour as hexadecimal text, the size as
    // decimal text, and ids as text or with a fraction, where 1001.7 is cut to 1001. The type,
    // price and empty skill list must be ignored; taking the last one would wipe the four skills.
    a.setObject(Value::object({{"id", 1},
                               {"name", "Rosie"},
                               {"coatColor", "0x845C52"},
                               {"bodySize", "1.3"},
                               {"animalsItemsIds", Value::array({"1000", 1001.7})},
                               {"dateOfPurchase", "1699999000"},
                               {"type", "ninja"},
                               {"priceSoft", 1},
                               {"skills", Value::array()}}));
    EXPECT_EQ(a.name(), "Rosie");
    EXPECT_EQ(a.coatColor(), 0x845C52u);
    EXPECT_EQ(a.bodySize(), 1.3);
    EXPECT_EQ(a.animalsItemsIds(), (std::vector<std::int32_t>{1000, 1001}));
    EXPECT_EQ(a.dateOfPurchase(), 1'699'999'000);
    EXPECT_EQ(a.type(), "viking");
    EXPECT_EQ(a.priceSoft(), 2000);
    EXPECT_EQ(a.skills().size(), 4u);
    EXPECT_EQ(a.animalsItems(), items);
}

TEST_F(VOAnimalTest, ItemIdsMustAlreadyBeAList)
{
    VOAnimal a = viking();
    a.setAnimalsItemsIds({7});
    // Text that looks like a list is not parsed by the record. The old list with 7 stays in place,
    // neither cleared nor replaced by 1 and 2.
    a.setObject(Value::object({{"animalsItemsIds", "[1,2]"}}));
    EXPECT_EQ(a.animalsItemsIds(), (std::vector<std::int32_t>{7})) << "the model parses the column first";
}

TEST_F(VOAnimalTest, CloneOwnsItsSkillsItemsAndConsumables)
{
    VOAnimal a = viking();
    VOSkillConsumable boost;
    boost.setId("b");
    a.setSkillsConsumable({boost});
    auto copy = a.cloneAnimal();

    EXPECT_EQ(copy->getObject(), a.getObject());
    EXPECT_EQ(copy->coatColors(), a.coatColors());
    EXPECT_EQ(copy->skinColors(), a.skinColors());
    EXPECT_EQ(copy->eyesColors(), a.eyesColors());
    EXPECT_EQ(copy->priceHard(), 250);
    EXPECT_EQ(copy->getSkillValue("defense"), 71);
    ASSERT_EQ(copy->animalsItems().size(), 3u);
    // Both checks are needed: the pointers must differ, yet the plain forms must match, so a clone
    // is a new record with the same state.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NE(copy->animalsItems()[i], a.animalsItems()[i]) << "items are cloned, not shared";
        EXPECT_EQ(copy->animalsItems()[i]->getObject(), a.animalsItems()[i]->getObject());
    }

    // Each change touches a part that a shallow copy would share or that could be mixed up: an
    // item through its pointer, the two lists, and a flag. The source is read again afterwards.
    copy->animalsItems()[0]->setEquipped(true);
    copy->setSkills({VOSkill("defense", 1, 300)});
    copy->setSkillsConsumable({});
    copy->setPurchased(true);
    EXPECT_FALSE(a.animalsItems()[0]->equipped());
    EXPECT_EQ(a.getSkillValue("defense"), 71);
    EXPECT_EQ(a.skillsConsumable().size(), 1u);
    EXPECT_FALSE(a.purchased());

    // Assignment is checked apart from cloneAnimal because the default operator would copy the
    // shared pointers and leave both animals with the same items.
    VOAnimal assigned;
    assigned = a;
    EXPECT_NE(assigned.animalsItems()[0], a.animalsItems()[0]) << "a copy clones the items too";
}

TEST_F(VOAnimalTest, ClonedItemsAreNewRecords)
{
    const VOAnimal a = viking();
    auto clones = a.getClonedItems();
    ASSERT_EQ(clones.size(), 3u);
    // An item taken from this list can be changed freely, but the change does not reach the
    // animal. Code that wants to equip an item must go through the animal's own list.
    clones[1]->setEquipped(true);
    EXPECT_NE(clones[1], a.animalsItems()[1]);
    EXPECT_FALSE(a.animalsItems()[1]->equipped());
}

TEST_F(VOAnimalTest, NamesBuiltFromFamilyAndType)
{
    const VOAnimal a = viking();
    // Texture and skeleton names keep the case of family and type, while the string keys put them
    // in upper case.
    EXPECT_EQ(a.textureName(), "lamb_viking");
    EXPECT_EQ(a.skeletonName(), "lamb_viking_skeleton");
    EXPECT_EQ(a.familyStringKey(), "FAMILY_LAMB");
    EXPECT_EQ(a.typeStringKey(), "TYPE_VIKING");
}

TEST_F(VOAnimalTest, JsonOfANameWithQuotesParsesBack)
{
    VOAnimal a = viking();
    // Quotes and backslashes need escaping in JSON, while the apostrophe, comma and brackets must
    // pass through unharmed. Parsing the text again proves the round trip better than comparing it
    // with a fixed string.
    a.setName("Lou \"the\" O'Brien, \\ (1)");
    auto parsed = platform::parseJson(a.getJSON());
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(parsed.value(), a.getObject());
    EXPECT_EQ(parsed.value()["name"].asString(), "Lou \"the\" O'Brien, \\ (1)");
}
