/*
 * Exercises the catalogue of items an animal can wear: reading it from XML, looking items up,
 * equipping them, dressing an opponent, and carrying ownership through the database and the cloud
 * form. The fixture reads two catalogues into one model, builds its table and then records chosen
 * events. Tests change an item by editing a clone and handing it back, which makes the clone the
 * live item. A restart or another device is played by a second model, which reads the same
 * catalogues first so that saved state has items to land on.
 */
#include "models/ModelAnimalsItems.hpp"

#include "controllers/events/EventAnimalItem.hpp"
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

// Holds the model under test. Events are recorded from this model only, not from the further ones
// that makeModel returns.
class ModelAnimalsItemsTest : public PlayerModelsFixture {
protected:
    void SetUp() override
    {
        PlayerModelsFixture::SetUp();
        // Both configurations must be registered before makeModel, which reads them from
        // XMLManager::CONFIGS.
        registerConfig("lamb", kLambXml);
        registerConfig("sheep", kSheepXml);
        _model = makeModel();
        _model->buildDB();
        listen(*_model, {EventAnimalItem::EQUIPPED, EventAnimalItem::UNEQUIPPED, EventAnimalItem::UPDATED,
                         EventAnimalItem::DELIVERED, EventApplication::CMD_SAVE,
                         EventUI::CMD_BUILD_END_DELIVERY_ITEM});
    }

    // Lamb is read before sheep, which fixes the catalogue order. The table is not built here:
    // set-up does that once, and a model made for a restart pulls from what is already stored.
    std::shared_ptr<ModelAnimalsItems> makeModel()
    {
        auto model = std::make_shared<ModelAnimalsItems>();
        model->setStorage(_storage);
        model->createByXML("lamb", XMLManager::CONFIGS["lamb"]);
        model->createByXML("sheep", XMLManager::CONFIGS["sheep"]);
        return model;
    }

    // Gives the live item, or null for an unknown id. Fetch it again after a change, because an
    // update can put another object in its place.
    ModelAnimalsItems::ItemPtr item(int id) const { return _model->getAnimalItemById(id); }

    // A clone changed as a purchase command would, handed back through update.
    void buy(int id, double dateOfPurchase, bool purchased = false, bool equipped = false)
    {
        auto clone = _model->getAnimalItemById(id, true);
        // A date with purchased left false stands for an item that is ordered but still being
        // delivered.
        clone->setDateOfPurchase(dateOfPurchase);
        clone->setPurchased(purchased);
        clone->setEquipped(equipped);
        _model->update(clone);
    }

    std::vector<int> ids(const ModelAnimalsItems::Items& items) const
    {
        std::vector<int> found;
        for (const auto& i : items)
            found.push_back(i->id());
        return found;
    }

    std::shared_ptr<ModelAnimalsItems> _model;
};

TEST_F(ModelAnimalsItemsTest, ReadsTheItemsOfBothFilesInCatalogueOrder)
{
    EXPECT_EQ(ids(_model->animalsItems()), (std::vector<int>{10, 11, 12, 13, 14, 20, 1000, 1001}));
    const VOAnimalItem& first = *item(10);
    EXPECT_EQ(first.trackId(), 4);
    EXPECT_EQ(first.skinId(), 3);
    EXPECT_EQ(first.animalId(), 1);
    EXPECT_EQ(first.type(), "viking");
    EXPECT_EQ(first.groupItem(), "head");
    EXPECT_EQ(first.family(), "lamb");
    EXPECT_EQ(first.priceSoft(), 150);
    EXPECT_EQ(first.priceHard(), 10);
    EXPECT_EQ(first.deliveryPrice(), 8);
    EXPECT_EQ(first.deliveryTime(), 30);
    EXPECT_EQ(first.rewardXP(), 20);
    EXPECT_EQ(first.levelMin(), 2);
    ASSERT_EQ(first.skillsEffect().size(), 2u);
    EXPECT_EQ(first.skillsEffect()[0].type(), "defense");
    EXPECT_DOUBLE_EQ(first.skillsEffect()[0].percentage(), 0.04);
    EXPECT_EQ(item(1000)->family(), "sheep");
    // Reading the catalogue gives nobody anything: ownership comes only from purchases, a pull or
    // a cloud form.
    for (const auto& i : _model->animalsItems()) {
        EXPECT_FALSE(i->purchased());
        EXPECT_FALSE(i->equipped());
        EXPECT_EQ(i->dateOfPurchase(), 0);
    }
}

TEST_F(ModelAnimalsItemsTest, ABadNumberInTheFileReadsZeroWithAWarning)
{
    // Listening has to start before the read, because the warnings are given while the XML is
    // parsed.
    auto log = utils_test::WarningLog::listen();
    ModelAnimalsItems model;
    model.createByXML("lamb", registerConfig("broken", R"(<root><items>
        <item id="7" animalId="1" groupItem="head" deliveryPriceHard="lots">
            <skillEffect type="speed" percentage="1e999x"/>
        </item>
        <item animalId="oops"/>
    </items></root>)"));

    // The item without an id is kept as well, so a bad entry does not shorten the catalogue.
    ASSERT_EQ(model.animalsItems().size(), 2u);
    const VOAnimalItem& item = *model.animalsItems()[0];
    EXPECT_EQ(item.deliveryPrice(), 0);
    EXPECT_EQ(item.skillsEffect().at(0).percentage(), 0);
    EXPECT_EQ(model.animalsItems()[1]->animalId(), 0);
    // Three values are unreadable but two warnings are expected, the first naming item 7.
    ASSERT_EQ(log->lines.size(), 2u);
    EXPECT_NE(log->lines[0].find("item 7"), std::string::npos);
}

TEST_F(ModelAnimalsItemsTest, LooksItemsUpLiveOrCloned)
{
    // The plain lookup shares the model's own objects, while the extra true returns clones that
    // can be edited freely.
    auto live = _model->getAnimalsItemsByCond(ModelAnimalsItems::ifAnimalId, 1);
    EXPECT_EQ(ids(live), (std::vector<int>{10, 11, 12, 13, 14}));
    EXPECT_EQ(live[0].get(), item(10).get());
    auto cloned = _model->getAnimalsItemsByCond(ModelAnimalsItems::ifAnimalId, 1, true);
    EXPECT_NE(cloned[0].get(), item(10).get());
    EXPECT_TRUE(_model->getAnimalsItemsByCond(ModelAnimalsItems::ifAnimalId, 0).empty());
    // With no value to compare, the condition matches nothing rather than everything.
    EXPECT_TRUE(_model->getAnimalsItemsByCond(ModelAnimalsItems::ifAnimalId).empty());
    EXPECT_EQ(_model->getAnimalItemById(99), nullptr);
    // Skin 0 is a real skin and must be found, not taken for "none".
    EXPECT_EQ(_model->getAnimalItemByAnimalIdGroupItemSkinId(1, "head", 0)->id(), 11);
    EXPECT_EQ(_model->getAnimalItemByAnimalIdGroupItemSkinId(1, "head", 7), nullptr);
}

TEST_F(ModelAnimalsItemsTest, EquippingUnequipsOnlyTheSameGroupOfTheSameAnimal)
{
    buy(11, kNow, true, true); // animal 1, head
    buy(12, kNow, true, true); // animal 1, body
    buy(20, kNow, true, true); // animal 2, head
    // Item 10 shares both animal and group with 11, so only 11 has to come off. Item 12 differs in
    // group and item 20 in animal.
    buy(10, kNow, true);
    _events.clear();

    auto head = _model->getAnimalItemById(10, true);
    _model->equip(head);

    // The clone passed in becomes the live item, so later changes to it would change the model.
    EXPECT_EQ(item(10).get(), head.get());
    EXPECT_TRUE(item(10)->equipped());
    EXPECT_FALSE(item(11)->equipped());
    EXPECT_TRUE(item(12)->equipped());
    EXPECT_TRUE(item(20)->equipped());
    auto notice = lastEvent<EventAnimalItem>(EventAnimalItem::EQUIPPED);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->animalItem()->id(), 10);
    // The event carries a separate copy, so a listener cannot alter the live item through it.
    EXPECT_NE(notice->animalItem().get(), head.get());
}

TEST_F(ModelAnimalsItemsTest, UnequippingAnItemNotWornChangesNothingButIsStillTold)
{
    buy(11, kNow, true, true);
    auto before = item(13);
    _events.clear();

    _model->unequip(_model->getAnimalItemById(13, true));
    // The same pointer as before shows that the item was not even replaced by the clone passed in.
    EXPECT_EQ(item(13).get(), before.get());
    _model->unequip(_model->getAnimalItemById(11, true));
    EXPECT_FALSE(item(11)->equipped());
    // Exactly two notices, one per call, and no other recorded event such as a save command.
    EXPECT_EQ(eventTypes(),
              (std::vector<std::string>{EventAnimalItem::UNEQUIPPED, EventAnimalItem::UNEQUIPPED}));
}

TEST_F(ModelAnimalsItemsTest, DressesAnOpponentFromTheBackDown)
{
    struct Case {
        std::vector<std::int32_t> skinIds;
        bool isIA;
        std::vector<int> expected;
    };
    // The position in the list picks the group and the value picks the skin; the result runs from
    // the last position to the first. In the first row position 3 gives item 13, position 2 gives
    // 12, -1 leaves its place bare and position 0 gives 10. In the second row skin 0 is worn and
    // gives 14.
    const Case cases[] = {
        {{3, -1, 4, 4}, true, {13, 12, 10}},
        {{3, 0, 9}, false, {14, 10}}, // no back entry, no body item with skin 9
        {{}, true, {}},
    };
    for (const auto& c : cases) {
        auto dressed = _model->getAnimalsItemsToPlayer(1, c.skinIds, c.isIA);
        EXPECT_EQ(ids(dressed), c.expected);
        for (const auto& i : dressed) {
            EXPECT_NE(i.get(), item(i->id()).get());
            // Both flags follow isIA on the clones, whatever the player owns.
            EXPECT_EQ(i->purchased(), c.isIA);
            EXPECT_EQ(i->equipped(), c.isIA);
        }
    }
    // The first row dressed a copy of item 13 as purchased; the player's own item must not have
    // become so.
    EXPECT_FALSE(item(13)->purchased());
}

TEST_F(ModelAnimalsItemsTest, BoughtAndDeliveringItemsSurviveARestart)
{
    buy(10, kNow - 5, true, true);
    buy(12, kNow - 5);
    _model->saveDB();
    // Of eight items only the two with a purchase date are written; the untouched ones come back
    // from the catalogue.
    EXPECT_EQ(rows("SELECT id FROM animalsItems ORDER BY id").size(), 2u);

    // Comes before makeModel, which hands the new model whatever storage is current.
    reopen();
    auto next = makeModel();
    // Taken before the pull, to show that pulling fills the existing object and keeps earlier
    // pointers valid.
    const auto liveBefore = next->getAnimalItemById(10);
    next->pullDB();

    EXPECT_EQ(next->getAnimalItemById(10).get(), liveBefore.get()); // filled in place
    EXPECT_TRUE(liveBefore->purchased());
    EXPECT_TRUE(liveBefore->equipped());
    EXPECT_EQ(liveBefore->dateOfPurchase(), static_cast<double>(kNow - 5));
    EXPECT_FALSE(next->getAnimalItemById(12)->purchased());
    EXPECT_EQ(next->getAnimalItemById(12)->dateOfPurchase(), static_cast<double>(kNow - 5));
    EXPECT_FALSE(next->getAnimalItemById(11)->purchased());
}

TEST_F(ModelAnimalsItemsTest, TheCloudFormAppliesBackOverTheDefaults)
{
    buy(10, kNow - 5, true, true);
    buy(1001, kNow - 5);
    _model->saveDB();
    const Value cloud = _model->getCloudData();
    ASSERT_EQ(cloud.size(), 2u);

    buy(11, kNow, true); // bought after the save: not in the cloud form
    auto other = makeModel();
    other->setStorage(_storage);
    other->setCloudData(cloud);

    EXPECT_TRUE(other->getAnimalItemById(10)->equipped());
    EXPECT_EQ(other->getAnimalItemById(1001)->dateOfPurchase(), static_cast<double>(kNow - 5));
    EXPECT_FALSE(other->getAnimalItemById(11)->purchased());
    // The applied items are live but not yet saved, and the cloud form reports what has been
    // saved.
    EXPECT_TRUE(other->getCloudData().empty());
    // Applying only marks the table to be emptied; the next save clears it, writes the new state
    // and drops the mark.
    EXPECT_TRUE(other->emptiesAtNextSave());
    other->saveDB();
    EXPECT_FALSE(other->emptiesAtNextSave());
    EXPECT_EQ(rows("SELECT id FROM animalsItems").size(), 2u);
}

} // namespace
} // namespace bramble::test
