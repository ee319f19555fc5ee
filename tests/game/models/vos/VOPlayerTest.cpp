/*
 * Checks how a racer answers for its skills and how it is filled, written out and cloned. Skills
 * come from one of two sources: a list of four ratios when the racer has one, otherwise its animal
 * together with the items that animal wears. Filling is forgiving, so a bad value leaves the old
 * one in place, and reading a racer with nothing in it gives 0.
 */
#include "models/vos/VOPlayer.hpp"

#include "support/models/RecordFixture.hpp"
#include "support/models/Racers.hpp"
#include "models/vos/VOAnimalItem.hpp"
#include "models/vos/VOSkillEffect.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using bramble::VOAnimal;
using bramble::VOAnimalItem;
using bramble::VOPlayer;
using bramble::VOSkillEffect;
using bramble::test::catalogueAnimal;
using bramble::test::ratioRacer;
using bramble::test::sponsor;
using bramble::test::userRacer;
using platform::Value;

namespace {

class VOPlayerTest : public bramble::test::RecordFixture {};

// Marks the item both purchased and equipped, so that its effects count in the totals of the
// animal that gets it.
std::shared_ptr<VOAnimalItem> equippedItem(int id, const std::string& group,
                                           std::vector<VOSkillEffect> effects)
{
    auto i = std::make_shared<VOAnimalItem>();
    i->setId(id);
    i->setGroupItem(group);
    i->setPurchased(true);
    i->setEquipped(true);
    i->setSkillsEffect(std::move(effects));
    return i;
}

} // namespace

TEST_F(VOPlayerTest, RatiosStandInTheOrderOfTheOpponentsFile)
{
    // Player 0 of world 0: defense .083, speed .087, agility .08, attack .083, out of 300.
    const auto opponent = ratioRacer({.083, .087, .08, .083});
    struct Row {
        const char* type;
        double percent;
        std::int32_t value;
    };
    // A value is the ratio times 300 with the fraction cut, not rounded: .083 gives 24.9 and so
    // 24. Each row takes its ratio by position, so a swapped order would show in speed or agility.
    const Row rows[] = {
        {"defense", .083, 24}, // 24.9, cut
        {"speed", .087, 26},   // 26.1
        {"agility", .08, 24},
        {"attack", .083, 24},
    };
    for (const Row& r : rows) {
        // Exact comparison of doubles is fine here, because the ratio is expected back unchanged.
        EXPECT_EQ(opponent->getSkillPercent(r.type), r.percent) << r.type;
        EXPECT_EQ(opponent->getSkillValue(r.type), r.value) << r.type;
    }
}

TEST_F(VOPlayerTest, WithoutRatiosTheAnimalAndItsEquippedItemsCount)
{
    // The numbers are defense, speed, agility and attack, in the same order as the ratios.
    auto animal = catalogueAnimal({90, 60, 30, 150});
    animal->setAnimalsItems(
        {equippedItem(1, "head", {VOSkillEffect("speed", 0.1)}),
         equippedItem(2, "body", {VOSkillEffect("attack", 0.05), VOSkillEffect("speed", 0.05)})});
    const auto user = userRacer(animal);
    for (const char* type : {"defense", "speed", "agility", "attack"}) {
        EXPECT_EQ(user->getSkillPercent(type), animal->getPercentSkillTotalByType(type)) << type;
        EXPECT_EQ(user->getSkillValue(type), animal->getSkillValue(type)) << type;
    }
    // An effect is a fraction of 300, not of the animal's own skill: 0.1 adds 30 and 0.05 adds 15.
    // Both items add to speed, and the second also lifts attack from 150 to 165.
    EXPECT_EQ(user->getSkillValue("speed"), 105) << "60 + 30 + 15";
    EXPECT_EQ(user->getSkillValue("attack"), 165);
}

TEST_F(VOPlayerTest, BadRacersReadZeroInsteadOfFailing)
{
    // This racer has neither ratios nor an animal.
    VOPlayer nobody;
    EXPECT_EQ(nobody.getSkillValue("speed"), 0);
    EXPECT_EQ(nobody.getSkillPercent("speed"), 0);

    // Three ratios where four are needed: the missing one reads 0.
    const auto shortList = ratioRacer({.5, .5, .5});
    // Agility is third in the list and still reads .5 * 300 = 150; attack is fourth and has no
    // entry.
    EXPECT_EQ(shortList->getSkillValue("agility"), 150);
    EXPECT_EQ(shortList->getSkillValue("attack"), 0);
}

TEST_F(VOPlayerTest, PlainFormHoldsEverythingButTheAnimalAndSponsors)
{
    auto p = ratioRacer({.35, .523, .503, .503});
    p->setId(99998);
    p->setAnimalId(2);
    p->setAnimalName("Bolt");
    p->setAnimalItemsSkinIds({3, 4, 4, -1});
    p->setEyesColor(-1);
    p->setSkinColor(0xFFBC8F);
    p->setCoatColor(0x845C52);
    p->setBodySize(.8);
    p->setHeadSize(.9);
    p->setNoseSize(1.2);
    p->setComboAvailable(false);
    // Set only to show that sponsors do not appear in the plain form below.
    p->setSponsors({sponsor(1, 5)});
    const Value expected = Value::object({{"id", 99998},
                                          {"animalId", 2},
                                          {"animalName", "Bolt"},
                                          {"animalItemsSkinIds", Value::array({3, 4, 4, -1})},
                                          {"eyesColor", -1},
                                          {"skinColor", 0xFFBC8F},
                                          {"coatColor", 0x845C52},
                                          {"bodySize", .8},
                                          {"headSize", .9},
                                          {"noseSize", 1.2},
                                          {"comboAvailable", false},
                                          {"skills", Value::array({.35, .523, .503, .503})}});
    EXPECT_EQ(p->getObject(), expected);
}

TEST_F(VOPlayerTest, FillReadsComboFlagAsTheIntegerOne)
{
    struct Row {
        Value value;
        bool expected;
    };
    // The number 1, the text "1" and true set the flag; every other row clears it, even 2 and
    // "yes".
    const Row rows[] = {{1, true}, {"1", true}, {true, true}, {0, false}, {2, false}, {"yes", false}};
    for (const Row& r : rows) {
        VOPlayer p;
        // Starts from the opposite value, so a fill that did nothing would fail the check.
        p.setComboAvailable(!r.expected);
        p.setObject(Value::object({{"comboAvailable", r.value}}));
        EXPECT_EQ(p.comboAvailable(), r.expected);
    }
}

TEST_F(VOPlayerTest, FillBuildsAnAnimalAndKeepsBadListsOut)
{
    VOPlayer p;
    p.setSkills({.1, .2, .3, .4});
    // One bad ratio rejects the whole list rather than leaving a hole in it, and a text where a
    // list is expected leaves the item ids empty.
    p.setObject(Value::object({{"animal", Value::object({{"id", 7}, {"name", "Rex"}})},
                               {"skills", Value::array({.5, "nope", .5, .5})},
                               {"animalItemsSkinIds", "3|4|4|4"}}));
    ASSERT_NE(p.animal(), nullptr);
    EXPECT_EQ(p.animal()->id(), 7);
    EXPECT_EQ(p.animal()->name(), "Rex");
    EXPECT_EQ(p.skills(), (std::vector<double>{.1, .2, .3, .4}))
        << "a ratio that is no number keeps the old list";
    EXPECT_TRUE(p.animalItemsSkinIds().empty());

    // Numbers written as text are accepted as ratios, and so are whole numbers.
    p.setObject(Value::object({{"skills", Value::array({"0.5", .25, 1, 0})}, {"animal", nullptr}}));
    EXPECT_EQ(p.skills(), (std::vector<double>{.5, .25, 1, 0}));
    EXPECT_EQ(p.animal()->id(), 7) << "a null animal changes nothing";
}

TEST_F(VOPlayerTest, CloneCopiesTheAnimalAndSharesTheSponsors)
{
    auto p = ratioRacer({.35, .523, .503, .503});
    p->setAnimalItemsSkinIds({1, 2, 3, 4});
    p->setSponsors({sponsor(1, 5), sponsor(2, 15)});
    const auto copy = p->clonePlayer();
    // clone() returns a base pointer, so the cast checks that the object behind it is still a
    // VOPlayer.
    ASSERT_NE(dynamic_cast<VOPlayer*>(p->clone().get()), nullptr);

    EXPECT_EQ(copy->getObject(), p->getObject());
    ASSERT_NE(copy->animal(), nullptr);
    EXPECT_NE(copy->animal(), p->animal());
    copy->animal()->setName("Other");
    EXPECT_NE(p->animal()->name(), "Other");
    // Comparing addresses proves that both racers refer to one list object, which equal contents
    // would not.
    EXPECT_EQ(&copy->sponsors(), &p->sponsors()) << "the sponsor list is shared, not copied";

    // Unlike the sponsors, these two lists belong to each racer: emptying them in the copy leaves
    // four entries in the source.
    copy->setSkills({});
    copy->setAnimalItemsSkinIds({});
    EXPECT_EQ(p->skills().size(), 4u);
    EXPECT_EQ(p->animalItemsSkinIds().size(), 4u);

    // A racer without an animal must clone without touching the null pointer.
    VOPlayer empty;
    EXPECT_EQ(empty.clonePlayer()->animal(), nullptr);
}
