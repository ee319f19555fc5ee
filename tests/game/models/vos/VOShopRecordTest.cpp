// What animals and items share as things sold in the shop.
#include "models/vos/VOShopRecord.hpp"

#include "support/models/RecordFixture.hpp"
#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOAnimalItem.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace bramble::test {
namespace {

// Per record: a catalogue entry as the data files give it, and whether it starts adopted.
template <class T> struct Goods;

// The delivery time of 30 is the same in both specialisations, so the typed tests can share one
// set of expected times.
template <> struct Goods<VOAnimal> {
    static constexpr bool adopted = false; // adopted at its first confirmed customisation
    static VOAnimal offered()
    {
        VOAnimal a;
        a.setId(1);
        a.setPriceSoft(2000);
        a.setPriceHard(250);
        a.setDeliveryTime(30);
        a.setDeliveryPrice(20);
        return a;
    }
};

template <> struct Goods<VOAnimalItem> {
    static constexpr bool adopted = true; // a delivered item can be worn at once
    static VOAnimalItem offered()
    {
        VOAnimalItem i;
        i.setId(1000);
        i.setPriceSoft(100);
        i.setPriceHard(10);
        i.setDeliveryTime(30);
        i.setDeliveryPrice(9);
        return i;
    }
};

// Carries the type parameter and adds nothing else; the clock and kNow come from RecordFixture.
template <class T> class VOShopRecordTest : public RecordFixture {
};

using ShopRecords = ::testing::Types<VOAnimal, VOAnimalItem>;
TYPED_TEST_SUITE(VOShopRecordTest, ShopRecords);

} // namespace

TYPED_TEST(VOShopRecordTest, ANewRecordIsOffered)
{
    const TypeParam fresh;
    EXPECT_FALSE(fresh.purchased());
    EXPECT_FALSE(fresh.equipped());
    EXPECT_EQ(fresh.adopted(), Goods<TypeParam>::adopted);
    EXPECT_EQ(fresh.dateOfPurchase(), 0);
    // -1 says that no delivery is running, as opposed to 0, which says that it is over.
    EXPECT_EQ(fresh.getRemainingDeliveryTime(), -1);
}

TYPED_TEST(VOShopRecordTest, TheDeliveryFollowsTheClock)
{
    struct Row {
        const char* what;
        bool purchased;
        double boughtSecondsAgo; // NAN: never bought
        double remaining;
        bool due;
        bool stored;
    };
    // Remaining time is the delivery time less the seconds since purchase, held at 0: 30 - 10 =
    // 20, and 30 - 45 gives 0. A date ahead of the clock counts as no purchase at all. Once
    // purchased is set the remaining time is 0 whatever the date, but nothing is due any more,
    // because due means delivered by the clock and not yet marked as owned. A record is worth
    // storing when it is owned or has a purchase date that is not in the future.
    const Row rows[] = {
        {"never bought", false, NAN, -1, false, false},
        {"just bought", false, 0, 30, false, true},
        {"bought 10 s ago", false, 10, 20, false, true},
        {"delivery just over", false, 30, 0, true, true},
        {"delivery long over", false, 45, 0, true, true},
        {"bought in the future", false, -1, -1, false, false},
        {"owned", true, 10, 0, false, true},
        {"owned, never dated", true, NAN, 0, false, true},
    };
    for (const Row& r : rows) {
        TypeParam record = Goods<TypeParam>::offered();
        record.setPurchased(r.purchased);
        // NAN compares unequal even to itself, so isnan is needed to spot the rows without a date.
        // Members are reached through this-> because the base class of a typed test depends on the
        // type parameter.
        if (!std::isnan(r.boughtSecondsAgo))
            record.setDateOfPurchase(static_cast<double>(this->kNow) - r.boughtSecondsAgo);
        EXPECT_EQ(record.getRemainingDeliveryTime(), r.remaining) << r.what;
        EXPECT_EQ(record.isDeliveryDue(), r.due) << r.what;
        EXPECT_EQ(record.isWorthStoring(), r.stored) << r.what;
    }
}

// The buy panel walks animals and items through the same states by the shop interfaces alone.
TYPED_TEST(VOShopRecordTest, TheShopInterfacesDriveOneState)
{
    // Three interface pointers share ownership of one record, so a write through one must be
    // visible through the others.
    auto record = std::make_shared<TypeParam>(Goods<TypeParam>::offered());
    std::shared_ptr<IPurchasable> shop = record;
    std::shared_ptr<IDeliverable> delivery = record;
    std::shared_ptr<IEquipable> wear = record;

    delivery->setDateOfPurchase(static_cast<double>(this->kNow));
    EXPECT_EQ(delivery->getRemainingDeliveryTime(), 30) << "a soft purchase starts the delivery";
    // 35 seconds pass the delivery time of 30 by 5, and the remainder stops at 0 instead of
    // turning negative. Time alone does not set purchased; a caller has to do that.
    this->_clock.advance(35);
    EXPECT_EQ(delivery->getRemainingDeliveryTime(), 0) << "ready to be marked delivered";
    EXPECT_FALSE(shop->purchased());

    shop->setPurchased(true);
    wear->setEquipped(true);
    EXPECT_TRUE(shop->equipped()) << "one flag behind both interfaces";
    EXPECT_TRUE(record->equipped());
    // Still 0, now because the record is owned and no longer because the clock ran out.
    EXPECT_EQ(delivery->getRemainingDeliveryTime(), 0);
    EXPECT_EQ(shop->priceSoft(), record->priceSoft());
    EXPECT_EQ(delivery->deliveryPrice(), record->deliveryPrice());
}

TYPED_TEST(VOShopRecordTest, ThePurchaseStateRoundTripsThroughThePlainForm)
{
    TypeParam bought = Goods<TypeParam>::offered();
    bought.setPurchased(true);
    bought.setEquipped(true);
    bought.setDateOfPurchase(1'699'999'990);
    const platform::Value plain = bought.getObject();
    EXPECT_EQ(plain.get("id"), platform::Value(bought.id()));
    EXPECT_EQ(plain.get("purchased"), platform::Value(true));
    EXPECT_EQ(plain.get("equipped"), platform::Value(true));
    // The date is written as text, while the two flags stay booleans.
    EXPECT_EQ(plain.get("dateOfPurchase"), platform::Value("1699999990"));

    TypeParam fresh;
    // Reading back has to turn the text date into the same number, and it must leave the prices at
    // their default of 0, since the plain form is not their source.
    fresh.setObject(plain);
    EXPECT_EQ(fresh.id(), bought.id());
    EXPECT_TRUE(fresh.purchased());
    EXPECT_TRUE(fresh.equipped());
    EXPECT_EQ(fresh.dateOfPurchase(), 1'699'999'990);
    EXPECT_EQ(fresh.priceSoft(), 0) << "prices come from the data files only";
}

} // namespace bramble::test
