// The end of a timed delivery, the same for animals and items.
#include "models/ModelShopStorage.hpp"

#include "controllers/commands/build/datas/DataBuilderEndDeliveryAnimal.hpp"
#include "controllers/commands/build/datas/DataBuilderEndDeliveryItem.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventAnimalItem.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventUI.hpp"
#include "support/models/AnimalsData.hpp"
#include "support/models/PlayerModelsFixture.hpp"
#include "game/utils/WarningLog.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using platform::Value;

// Per model: how to make it as start-up does, and two records of the test files that start
// unbought, the first earlier in the list than the second.
template <class Model> struct Shop;

// Gives the animals model the same member names as the items model below, so one test body can run
// on either. The differences, such as the getter names, the event's accessor and the popup, stay
// in these two specialisations.
template <> struct Shop<ModelAnimals> {
    using Event = EventAnimal;
    using Builder = DataBuilderEndDeliveryAnimal;
    static constexpr const char* popup = EventUI::CMD_BUILD_END_DELIVERY_ANIMAL;
    static constexpr const char* view = "ViewEndDeliveryAnimal";
    static constexpr const char* table = "animals";
    static constexpr int early = 1;
    static constexpr int late = 2;

    static std::shared_ptr<ModelAnimals> make(const std::shared_ptr<SQLStorage>& storage)
    {
        // This items model gets no storage, as it is only here for the animals to refer to; the
        // animals model alone works on the database.
        auto items = std::make_shared<ModelAnimalsItems>();
        auto model = std::make_shared<ModelAnimals>();
        model->setStorage(storage);
        model->setModelAnimalsItems(items);
        // Two separate loops, so the items of both families are there before the first animal is
        // read.
        for (const char* family : {"lamb", "sheep"})
            items->createByXML(family, XMLManager::CONFIGS[family]);
        for (const char* family : {"lamb", "sheep"})
            model->createByXML(family, XMLManager::CONFIGS[family]);
        return model;
    }
    static std::shared_ptr<VOAnimal> byId(const ModelAnimals& model, int id, bool cloned = false)
    {
        // Without the flag the caller gets the record the model holds; with it, a copy that can be
        // changed before update().
        return model.getAnimalById(id, cloned);
    }
    static const ModelAnimals::Animals& list(const ModelAnimals& model) { return model.animals(); }
    static std::shared_ptr<VOAnimal> carried(const EventAnimal& event) { return event.animal(); }
};

// Needs no second model: the items are read directly from the same two family files.
template <> struct Shop<ModelAnimalsItems> {
    using Event = EventAnimalItem;
    using Builder = DataBuilderEndDeliveryItem;
    static constexpr const char* popup = EventUI::CMD_BUILD_END_DELIVERY_ITEM;
    static constexpr const char* view = "ViewEndDeliveryItem";
    static constexpr const char* table = "animalsItems";
    static constexpr int early = 10;
    static constexpr int late = 13;

    static std::shared_ptr<ModelAnimalsItems> make(const std::shared_ptr<SQLStorage>& storage)
    {
        auto model = std::make_shared<ModelAnimalsItems>();
        model->setStorage(storage);
        for (const char* family : {"lamb", "sheep"})
            model->createByXML(family, XMLManager::CONFIGS[family]);
        return model;
    }
    static std::shared_ptr<VOAnimalItem> byId(const ModelAnimalsItems& model, int id, bool cloned = false)
    {
        return model.getAnimalItemById(id, cloned);
    }
    static const ModelAnimalsItems::Items& list(const ModelAnimalsItems& model)
    {
        return model.animalsItems();
    }
    static std::shared_ptr<VOAnimalItem> carried(const EventAnimalItem& event) { return event.animalItem(); }
};

// Runs on whichever model Shop describes, and reaches everything specific to that model through S.
template <class Model> class ModelShopStorageTest : public PlayerModelsFixture {
protected:
    using S = Shop<Model>;
    using Event = typename S::Event;

    void SetUp() override
    {
        PlayerModelsFixture::SetUp();
        // Both families must be registered before make(), which looks them up by name.
        registerConfig("lamb", kLambXml);
        registerConfig("sheep", kSheepXml);
        _model = S::make(_storage);
        _model->buildDB();
        // Only these three types are recorded, in the order they are sent, so an empty list in a
        // test means none of them and not that the model was silent.
        listen(*_model, {Event::DELIVERED, EventApplication::CMD_SAVE, S::popup});
    }

    // Looks the record up again at every call, so a test sees the current state and not a pointer
    // kept from before an update.
    auto record(int id) const { return S::byId(*_model, id); }

    // Bought with soft currency at that time, handed back as a purchase command does.
    void buy(int id, double dateOfPurchase)
    {
        // The date is set on a copy, and the live record changes only through update(). The events
        // this causes are then dropped, so a test sees only what the delivery sends.
        auto clone = S::byId(*_model, id, true);
        clone->setDateOfPurchase(dateOfPurchase);
        _model->update(clone);
        _events.clear();
    }
    // Bought so long ago that its delivery has just run out.
    void buyElapsed(int id) { buy(id, static_cast<double>(kNow) - record(id)->deliveryTime()); }

    std::vector<int> equippedIds() const
    {
        // Keeps the list order, so two results can be compared directly before and after a
        // delivery.
        std::vector<int> found;
        for (const auto& r : S::list(*_model))
            if (r->equipped())
                found.push_back(r->id());
        return found;
    }

    std::shared_ptr<Model> _model;
};

using ShopModels = ::testing::Types<ModelAnimals, ModelAnimalsItems>;
// Every TYPED_TEST below runs twice, once for animals and once for items.
TYPED_TEST_SUITE(ModelShopStorageTest, ShopModels);

} // namespace

TYPED_TEST(ModelShopStorageTest, EachCheckDeliversOneElapsedRecordTheLaterInTheListFirst)
{
    using S = Shop<TypeParam>;
    // Both deliveries end exactly now: with a delivery time of 60, the purchase is dated kNow -
    // 60, so no time is left. This is the edge at which a delivery first counts as finished. The
    // fixture depends on the type parameter, which is why its members are reached through this.
    this->buyElapsed(S::early);
    this->buyElapsed(S::late);
    // Taken before the delivery, because the test files may have records equipped from the start.
    const std::vector<int> equipped = this->equippedIds();

    this->_model->checkForDelivery();
    EXPECT_TRUE(this->record(S::late)->purchased());
    // Due just as much as the later one, but a single check hands over one record, so this one
    // waits for the next call.
    EXPECT_FALSE(this->record(S::early)->purchased());
    EXPECT_EQ(this->equippedIds(), equipped) << "a delivery equips nothing";
    // The order is part of the check: the notice first, then the request to save, then the popup.
    EXPECT_EQ(this->eventTypes(),
              (std::vector<std::string>{S::Event::DELIVERED, EventApplication::CMD_SAVE, S::popup}));
    auto delivered = this->template lastEvent<typename S::Event>(S::Event::DELIVERED);
    ASSERT_TRUE(delivered && S::carried(*delivered));
    EXPECT_NE(S::carried(*delivered).get(), this->record(S::late).get()) << "the notice carries a copy";
    EXPECT_EQ(this->template lastEvent<EventApplication>(EventApplication::CMD_SAVE)->dataValue(),
              Value(true));
    auto popup = this->template lastEvent<EventUI>(S::popup);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->clazz().name(), S::view);
    EXPECT_EQ(popup->layer(), "popup");
    EXPECT_EQ(popup->transition(), "RightToLeft");
    // The cast gives null if the popup has a builder of another type, and the next line stops the
    // test before it is used.
    auto data = std::dynamic_pointer_cast<typename S::Builder>(popup->dataBuilder());
    ASSERT_TRUE(data && data->vo);
    EXPECT_EQ(data->vo->id(), S::late);
    // The popup has its own copy too, so nothing it shows is tied to the live record.
    EXPECT_NE(data->vo.get(), this->record(S::late).get());

    this->_events.clear();
    // The second check finds the earlier record, and the third finds nothing, so a delivered
    // record is not delivered again.
    this->_model->checkForDelivery();
    EXPECT_TRUE(this->record(S::early)->purchased());
    EXPECT_EQ(this->eventTypes().size(), 3u);

    this->_events.clear();
    this->_model->checkForDelivery();
    EXPECT_TRUE(this->_events.empty()) << "nothing left to deliver";
}

TYPED_TEST(ModelShopStorageTest, ARunningDeliveryWaitsForItsTimeButIsAlwaysTold)
{
    using S = Shop<TypeParam>;
    // Bought one second ago, with a delivery time longer than that, so the check passes it over
    // without any event.
    this->buy(S::late, static_cast<double>(this->kNow) - 1);
    this->_model->checkForDelivery();
    EXPECT_TRUE(this->_events.empty());

    // Called directly, delivery() sends its notice even for a record that is still on its way, but
    // does not mark it as purchased and asks for neither a save nor a popup.
    this->_model->delivery(this->record(S::late));
    EXPECT_FALSE(this->record(S::late)->purchased());
    EXPECT_EQ(this->eventTypes(), (std::vector<std::string>{S::Event::DELIVERED}));

    // One second more than needed, as a second had already passed at the purchase: what was left
    // is the delivery time less 1.
    this->advance(this->record(S::late)->deliveryTime());
    this->_events.clear();
    this->_model->checkForDelivery();
    EXPECT_TRUE(this->record(S::late)->purchased());
    EXPECT_EQ(this->eventTypes().size(), 3u);
}

TYPED_TEST(ModelShopStorageTest, APurchaseTimeInTheFutureIsNeitherDeliveredNorSaved)
{
    using S = Shop<TypeParam>;
    this->buy(S::late, static_cast<double>(this->kNow) + 3600);
    // A date ahead of the clock gives -1, not a remaining time longer than the delivery itself, so
    // it can be told from a running delivery and from one that has ended at 0.
    EXPECT_EQ(this->record(S::late)->getRemainingDeliveryTime(), -1);

    // The three calls cover the ways such a record could get through: delivered directly, found by
    // the check, or written by a save.
    this->_model->delivery(this->record(S::late));
    this->_model->checkForDelivery();
    this->_model->saveDB();

    EXPECT_FALSE(this->record(S::late)->purchased());
    EXPECT_TRUE(
        this->rows(std::string("SELECT id FROM ") + S::table + " WHERE id = " + std::to_string(S::late))
            .empty());
    // The notice of the direct call is still sent and names the record, although nothing was
    // delivered.
    auto told = this->template lastEvent<typename S::Event>(S::Event::DELIVERED);
    ASSERT_TRUE(told && S::carried(*told));
    EXPECT_EQ(S::carried(*told)->id(), S::late);
}

TYPED_TEST(ModelShopStorageTest, ABoughtOrDeliveringRecordIsStoredAndAnOfferedOneIsNot)
{
    using S = Shop<TypeParam>;
    // A delivery that is still running: the record is not purchased yet, but its purchase date has
    // to be kept.
    this->buy(S::late, static_cast<double>(this->kNow) - 1);
    this->_model->saveDB();
    const std::string query = std::string("SELECT id FROM ") + S::table + " WHERE id = ";
    EXPECT_EQ(this->rows(query + std::to_string(S::late)).size(), 1u) << "the delivery survives a restart";
    // Without a purchase date there is nothing to keep, so an untouched record gets no row.
    EXPECT_TRUE(this->rows(query + std::to_string(S::early)).empty());
}

TYPED_TEST(ModelShopStorageTest, ADeliveryWithoutARecordIsAWarningAndNoNotice)
{
    // Listening starts before the call, so the one warning it causes is caught.
    auto log = utils_test::WarningLog::listen();
    this->_model->delivery(nullptr);
    EXPECT_TRUE(this->_events.empty());
    // An ASSERT, because the next line reads the first entry and needs it to exist.
    ASSERT_EQ(log->lines.size(), 1u);
    EXPECT_NE(log->lines[0].find("delivery without a record"), std::string::npos);
}

} // namespace bramble::test
