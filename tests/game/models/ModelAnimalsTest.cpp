/*
 * Exercises the animals a player can own: reading them from XML, selecting, browsing, updating and
 * adopting them, and carrying them through the database and the cloud form. Two models work
 * together, since each animal points at live items held by the items model, which is therefore
 * filled and pulled first. The animals model keeps both a list and a current animal, and many
 * checks make sure the two agree. Restart and cloud tests make both models again and load saved
 * state over the fresh catalogue.
 */
#include "models/ModelAnimals.hpp"

#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventUI.hpp"
#include "support/models/AnimalsData.hpp"
#include "support/models/PlayerModelsFixture.hpp"
#include "game/utils/WarningLog.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using platform::Value;

// Holds the pair of models. They are always replaced together, because animals from one pair point
// at items of that same pair.
class ModelAnimalsTest : public PlayerModelsFixture {
protected:
    void SetUp() override
    {
        PlayerModelsFixture::SetUp();
        registerConfig("lamb", kLambXml);
        registerConfig("sheep", kSheepXml);
        // Needs both configurations registered first, since makeModels reads them from
        // XMLManager::CONFIGS.
        makeModels();
        _model->buildDB();
        _items->buildDB();
    }

    // Filled as start-up does: the items first, then the animals, each family in turn.
    void makeModels()
    {
        _items = std::make_shared<ModelAnimalsItems>();
        _items->setStorage(_storage);
        _model = std::make_shared<ModelAnimals>();
        _model->setStorage(_storage);
        // Linked before the animals are read, so that their items are there to be taken.
        _model->setModelAnimalsItems(_items);
        for (const char* family : {"lamb", "sheep"})
            _items->createByXML(family, XMLManager::CONFIGS[family]);
        for (const char* family : {"lamb", "sheep"})
            _model->createByXML(family, XMLManager::CONFIGS[family]);
        // Drops whatever an earlier pair of models left in the record, so later checks see only
        // what the new model sends.
        _events.clear();
        listen(*_model, {EventAnimal::SELECTED, EventAnimal::UPDATED, EventAnimal::DELIVERED,
                         EventApplication::CMD_SAVE, EventUI::CMD_BUILD_END_DELIVERY_ANIMAL});
    }

    // Gives the live animal. Fetch it again after an update or a selection, which can put another
    // object in its place.
    ModelAnimals::AnimalPtr animal(int id) const { return _model->getAnimalById(id); }

    // A clone changed as a purchase command would, handed back through update.
    void buy(int id, double dateOfPurchase, bool purchased = false, bool equipped = false)
    {
        auto clone = _model->getAnimalById(id, true);
        // A date with purchased left false stands for an animal that is still being delivered.
        clone->setDateOfPurchase(dateOfPurchase);
        clone->setPurchased(purchased);
        clone->setEquipped(equipped);
        _model->update(clone);
    }

    // Lists every equipped animal, so comparing with a single id also proves that the one worn
    // before was taken off.
    std::vector<int> equippedIds() const
    {
        std::vector<int> found;
        for (const auto& a : _model->animals())
            if (a->equipped())
                found.push_back(a->id());
        return found;
    }

    std::shared_ptr<ModelAnimalsItems> _items;
    std::shared_ptr<ModelAnimals> _model;
};

TEST_F(ModelAnimalsTest, ReadsTheAnimalsAndOwnsTheFirstLamb)
{
    ASSERT_EQ(_model->animals().size(), 3u);
    const VOAnimal& farmer = *animal(0);
    // The current animal is the same object as the list entry, not a copy.
    EXPECT_EQ(_model->animal().get(), animal(0).get());
    // Animal 0 is owned and equipped from the start, without a purchase, so a new game has an
    // animal to play.
    EXPECT_TRUE(farmer.purchased());
    EXPECT_TRUE(farmer.equipped());
    EXPECT_FALSE(farmer.adopted());
    EXPECT_EQ(farmer.family(), "lamb");
    // No catalogue is installed, so the name reads as its key.
    EXPECT_EQ(farmer.name(), "TYPE_FARMER");
    EXPECT_EQ(farmer.coatColors(), (std::vector<std::uint32_t>{0xFF9C39, 0xFFFFFF, 0x7F7F7F}));
    // With nothing chosen yet, the coat is the first colour of its palette.
    EXPECT_EQ(farmer.coatColor(), 0xFF9C39u);
    EXPECT_EQ(farmer.eyesColor(), 0x3B2A1Fu);
    EXPECT_EQ(farmer.skinColor(), 0xFFD9B3u);
    EXPECT_EQ(farmer.bodySize(), 1);
    ASSERT_EQ(farmer.skills().size(), 2u);
    EXPECT_EQ(farmer.skills()[1].type(), "speed");
    EXPECT_EQ(farmer.skills()[1].min(), 9.5);
    EXPECT_EQ(farmer.skills()[1].max(), 300);
    ASSERT_EQ(farmer.slots().size(), 2u);
    EXPECT_EQ(farmer.slots()[1].groupColorization(), "eyes");
    EXPECT_EQ(farmer.deliveryTime(), 30);
    EXPECT_EQ(farmer.deliveryPrice(), 10);
    EXPECT_EQ(farmer.priceSoft(), 2000);
    EXPECT_EQ(farmer.rewardXP(), 20);

    const VOAnimal& viking = *animal(1);
    EXPECT_EQ(viking.world(), 2);
    EXPECT_FALSE(viking.purchased());
    // Exactly the items whose animal id is 1, which are 10 to 14.
    ASSERT_EQ(viking.animalsItems().size(), 5u);
    // The live items themselves.
    EXPECT_EQ(viking.animalsItems()[0].get(), _items->getAnimalItemById(10).get());
}

TEST_F(ModelAnimalsTest, ASkillMaximumOfZeroInTheFileIsAWarningAndCountsNothing)
{
    auto log = utils_test::WarningLog::listen();
    ModelAnimals model;
    // The two skills share a minimum of 25 and differ only in their maximum. Speed reports its 25,
    // while attack, with a maximum of 0 that no percentage can be taken of, counts 0 everywhere
    // instead of its minimum.
    model.createByXML("lamb", registerConfig("broken", R"(<root><animals>
        <animal id="7" type="odd">
            <skill type="attack" min="25" max="0"/>
            <skill type="speed" min="25" max="300"/>
        </animal>
    </animals></root>)"));

    ASSERT_EQ(model.animals().size(), 1u);
    const VOAnimal& odd = *model.animals()[0];
    EXPECT_EQ(odd.getPercentSkillAnimalByType("attack"), 0);
    EXPECT_EQ(odd.getPercentSkillTotalByType("attack"), 0);
    EXPECT_EQ(odd.getSkillValue("attack"), 0);
    EXPECT_EQ(odd.getSkillValue("speed"), 25);
    // The sound speed skill adds no warning of its own.
    ASSERT_EQ(log->lines.size(), 1u);
    EXPECT_NE(log->lines[0].find("animal 7"), std::string::npos) << log->lines[0];
    EXPECT_NE(log->lines[0].find("\"attack\""), std::string::npos) << log->lines[0];
}

TEST_F(ModelAnimalsTest, AFreshGameStoresOnlyTheFirstLambAtTheFirstSave)
{
    // Pulling an empty table writes nothing and leaves the first lamb as the current animal.
    _model->pullDB();
    EXPECT_TRUE(rows("SELECT id FROM animals").empty());
    EXPECT_EQ(_model->animal()->id(), 0);
    // The first lamb is written although nothing changed it after the build.
    _model->saveDB();
    auto stored = rows("SELECT id, purchased, equipped, animalsItemsIds FROM animals");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].get("id").asInt(), 0);
    EXPECT_EQ(stored[0].get("equipped").asInt(), 1);
    // The item ids are stored as JSON text, so no items reads "[]" rather than null or an empty
    // text.
    EXPECT_EQ(stored[0].get("animalsItemsIds"), Value("[]"));
}

TEST_F(ModelAnimalsTest, SelectingEquipsOnlyABoughtAnimal)
{
    _model->select(animal(1)); // not bought: only shown
    EXPECT_EQ(_model->animal()->id(), 1);
    // Animal 1 is now current but animal 0 stays equipped: the two can differ while the player
    // looks at animals not yet bought.
    EXPECT_EQ(equippedIds(), (std::vector<int>{0}));

    buy(2, kNow, true);
    _model->select(animal(2));
    EXPECT_EQ(equippedIds(), (std::vector<int>{2}));
    auto notice = lastEvent<EventAnimal>(EventAnimal::SELECTED);
    ASSERT_TRUE(notice);
    // The text of the event type differs from its constant's name, so code that compares the text
    // must use SWITCHED.
    EXPECT_EQ(notice->type(), "EventAnimal.SWITCHED");
    EXPECT_EQ(notice->animal()->id(), 2);
    // Listeners receive a copy, not the live animal.
    EXPECT_NE(notice->animal().get(), animal(2).get());

    // One whose delivery has elapsed is bought by the selection.
    buy(1, kNow - 172800);
    // Purchased is still false at this point, so the selection itself must complete the purchase
    // before it can equip.
    _model->select(animal(1));
    EXPECT_TRUE(animal(1)->purchased());
    EXPECT_EQ(equippedIds(), (std::vector<int>{1}));
}

TEST_F(ModelAnimalsTest, BrowsingWrapsRound)
{
    EXPECT_EQ(_model->getNextAnimal()->id(), 1);
    EXPECT_EQ(_model->getPrevAnimal()->id(), 2);
    // Animal 2 is not bought, so this only shows it. Browsing therefore starts from the current
    // animal, not from the equipped one, and its next wraps to 0.
    _model->select(animal(2));
    EXPECT_EQ(_model->getNextAnimal()->id(), 0);
    EXPECT_EQ(_model->getPrevAnimal()->id(), 1);
}

TEST_F(ModelAnimalsTest, UpdateReplacesByIdAndTellsEvenForAnUnknownAnimal)
{
    auto current = _model->getClonedAnimal();
    current->setName("Bo");
    _model->update(current);
    // The update must swap the clone into both the list and the current animal; if only the list
    // changed, animal() would keep returning the old name.
    EXPECT_EQ(_model->animal().get(), current.get());
    EXPECT_EQ(animal(0).get(), current.get());

    auto stranger = _model->getAnimalById(1, true);
    stranger->setId(77);
    _model->update(stranger);
    // An unknown id is not added to the list, though the event below is still sent.
    EXPECT_EQ(_model->animals().size(), 3u);
    EXPECT_EQ(lastEvent<EventAnimal>(EventAnimal::UPDATED)->animal()->id(), 77);
}

TEST_F(ModelAnimalsTest, AdoptingABoughtAnimalReportsTheAdoptedCount)
{
    auto push = PushPhone().install();
    _model->adopt(_model->getAnimalById(1, true)); // not bought: nothing
    EXPECT_TRUE(push->calls.empty());

    // The first lamb needs no purchase here, as it is owned from the start.
    _model->adopt(_model->getClonedAnimal());
    buy(2, kNow, true);
    _model->adopt(_model->getAnimalById(2, true));

    EXPECT_TRUE(animal(0)->adopted());
    EXPECT_TRUE(animal(2)->adopted());
    auto writes = push->named("setInteger");
    ASSERT_FALSE(writes.empty());
    // The last write carries the running total, not an increment: animals 0 and 2 are adopted,
    // while the refused animal 1 is not counted.
    EXPECT_EQ(writes.back().arguments, (std::vector<Value>{"unlockedSheeps", 2}));
}

TEST_F(ModelAnimalsTest, ACustomisedEquippedAnimalSurvivesARestart)
{
    buy(1, kNow - 10, true);
    auto viking = _model->getAnimalById(1, true);
    // Quotes, an apostrophe, a comma and brackets would break a statement or a list if the name
    // were not stored and read back whole.
    viking->setName("Sven \"the\" O'Neil, (2)");
    viking->setCoatColor(0xABCDEF);
    // 1.25 has an exact binary form, so it can be compared for equality after the round trip.
    viking->setHeadSize(1.25);
    // Selecting an edited clone also puts its changes into the model, so no separate update is
    // needed before the save.
    _model->select(viking);
    _model->saveDB();
    ASSERT_EQ(rows("SELECT id FROM animals").size(), 2u);

    reopen();
    makeModels();
    // Pulled in the same order as they are filled, items before animals.
    _items->pullDB();
    _model->pullDB();

    EXPECT_EQ(_model->animal()->id(), 1);
    const VOAnimal& pulled = *animal(1);
    EXPECT_EQ(pulled.name(), "Sven \"the\" O'Neil, (2)");
    EXPECT_EQ(pulled.coatColor(), 0xABCDEFu);
    EXPECT_EQ(pulled.headSize(), 1.25);
    EXPECT_TRUE(pulled.purchased());
    // The catalogue equips animal 0 by default, so the pull has to take that off as well as equip
    // animal 1.
    EXPECT_EQ(equippedIds(), (std::vector<int>{1}));
    EXPECT_EQ(pulled.animalsItems()[0].get(), _items->getAnimalItemById(10).get());
}

TEST_F(ModelAnimalsTest, TheCloudFormAppliesBackOverTheDefaults)
{
    buy(2, kNow - 10, true);
    _model->select(animal(2));
    _model->saveDB();
    const Value cloud = _model->getCloudData();
    // The bought animal 2 and the first lamb, which is saved along with it.
    ASSERT_EQ(cloud.size(), 2u);

    // A fresh pair of models in which only animal 0 is owned, over the same storage and its saved
    // rows.
    makeModels();
    _model->setCloudData(cloud);
    EXPECT_EQ(_model->animal()->id(), 2);
    EXPECT_EQ(equippedIds(), (std::vector<int>{2}));
    EXPECT_TRUE(animal(0)->purchased());
    EXPECT_EQ(animal(2)->animalsItems().size(), 1u);
    // The cloud form brings the state back, but the items are again the live objects of the new
    // items model.
    EXPECT_EQ(animal(2)->animalsItems()[0].get(), _items->getAnimalItemById(20).get());
    EXPECT_EQ(rows("SELECT id FROM animals").size(), 2u) << "the old rows stay until the next save";
    // Nothing has been saved since the apply, so there is no saved state to report yet.
    EXPECT_TRUE(_model->getCloudData().empty());

    // No data: the catalogue as it was read, the first lamb owned.
    _model->setCloudData(Value());
    EXPECT_EQ(_model->animal()->id(), 0);
    EXPECT_EQ(equippedIds(), (std::vector<int>{0}));
    // An empty form clears the earlier one: the purchase of animal 2 does not linger.
    EXPECT_FALSE(animal(2)->purchased());
    // Neither apply sends any of the recorded events, so loading cloud data cannot set off a save
    // or a delivery notice.
    EXPECT_TRUE(_events.empty());
}

} // namespace
} // namespace bramble::test
