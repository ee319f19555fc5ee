/*
 * Checks the two ways a pack is filled from a plain object: setObject for an iaps entry and
 * setObjectFB for a credits entry. They treat the same key differently, so an entry's id lands in
 * id() through the first and in productId() through the second. Of the two, the credits path is
 * the one that takes a price and builds the price text.
 */
#include "models/vos/VOPack.hpp"

#include "platform/core/Json.hpp"

#include <gtest/gtest.h>

using bramble::VOPack;
using platform::Value;

TEST(VOPack, AnIapsEntryFillsEachFieldItNames)
{
    VOPack pack;
    // Values arrive in mixed forms: the text "3" becomes the number 3, and 1, "1" and true each
    // read as a set flag.
    pack.setObject(Value::object({{"id", "p2"},
                                  {"name", "Bag"},
                                  {"skin_id", "pack_bills_2"},
                                  {"product_id", "com.example.bills2"},
                                  {"hard", 120},
                                  {"order", "3"},
                                  {"top", 1},
                                  {"save", 15.5},
                                  {"active", "1"},
                                  {"consumable", true},
                                  {"ab", "b"},
                                  {"insights_id", 60002},
                                  {"adjustIO_token", "tok2"},
                                  {"price", 9.99}}));
    EXPECT_EQ(pack.id(), "p2");
    EXPECT_EQ(pack.name(), "Bag");
    EXPECT_EQ(pack.skinId(), "pack_bills_2");
    EXPECT_EQ(pack.productId(), "com.example.bills2");
    // "hard" without "soft" leaves the soft amount alone.
    EXPECT_EQ(pack.hard(), 120);
    EXPECT_EQ(pack.soft(), 0);
    EXPECT_EQ(pack.order(), 3);
    EXPECT_TRUE(pack.top());
    EXPECT_EQ(pack.save(), 15.5);
    EXPECT_TRUE(pack.active());
    EXPECT_TRUE(pack.consumable());
    EXPECT_EQ(pack.ab(), "b");
    EXPECT_EQ(pack.insightId(), 60002);
    EXPECT_EQ(pack.adjustIOToken(), "tok2");
    // The price comes from the store on mobile, never from the entry.
    EXPECT_EQ(pack.price(), 0);
    EXPECT_EQ(pack.priceString(), "");

    // This second fill works on top of the first. A flag is set by 1 and not by just any nonzero
    // number, so 2 clears top; a null amount leaves hard at 120.
    pack.setObject(Value::object({{"top", 2}, {"active", 0}, {"hard", nullptr}}));
    EXPECT_FALSE(pack.top());
    EXPECT_FALSE(pack.active());
    EXPECT_EQ(pack.hard(), 120);
}

TEST(VOPack, TheTypeOfAnFBCreditsEntrySaysWhereTheCreditsGo)
{
    struct Row {
        Value type;
        double soft;
        double hard;
    };
    // The type has to be a number: 1 and 1.0 send the 500 credits to soft and 2 sends them to
    // hard, while 3, null and the text "1" send them nowhere. The top flag is less strict and
    // accepts "1".
    const Row rows[] = {{1, 500, 0}, {2, 0, 500}, {1.0, 500, 0}, {3, 0, 0}, {"1", 0, 0}, {nullptr, 0, 0}};
    for (const Row& row : rows) {
        VOPack pack;
        pack.setObjectFB(Value::object({{"type", row.type}, {"credits", 500}}));
        EXPECT_EQ(pack.soft(), row.soft) << platform::toJson(row.type);
        EXPECT_EQ(pack.hard(), row.hard) << platform::toJson(row.type);
    }
}

TEST(VOPack, AnFBCreditsEntryNamesTheProductByItsIdAndBuildsThePriceText)
{
    VOPack pack;
    // Set beforehand, so the check below can tell an id left alone from one overwritten with
    // credits_500.
    pack.setId("0");
    pack.setObjectFB(Value::object({{"id", "credits_500"},
                                    {"skin_id", "pack_potatoes_1"},
                                    {"mobile_id", "m1"},
                                    {"price", 1.99},
                                    {"currency", "USD"},
                                    {"euro", 1.79},
                                    {"mobile_price", 2.99},
                                    {"euro_mobile", 2.69},
                                    {"top", "1"},
                                    {"adjustIO_token", "ignored"}}));
    EXPECT_EQ(pack.id(), "0") << "the model numbers the entries itself";
    EXPECT_EQ(pack.productId(), "credits_500");
    EXPECT_EQ(pack.skinId(), "pack_potatoes_1");
    EXPECT_EQ(pack.mobileId(), "m1");
    EXPECT_EQ(pack.price(), 1.99);
    EXPECT_EQ(pack.currency(), "USD");
    EXPECT_EQ(pack.priceEur(), 1.79);
    EXPECT_EQ(pack.mobilePrice(), 2.99);
    EXPECT_EQ(pack.mobilePriceEur(), 2.69);
    EXPECT_TRUE(pack.top());
    // The entry carries this key, but the credits path does not read it.
    EXPECT_EQ(pack.adjustIOToken(), "");
    EXPECT_EQ(pack.priceString(), "1.99 USD");

    // A missing price counts as 0 in the text, and a whole price is written without decimals.
    VOPack noPrice;
    noPrice.setObjectFB(Value::object({{"currency", "EUR"}}));
    EXPECT_EQ(noPrice.priceString(), "0 EUR");
    VOPack whole;
    whole.setObjectFB(Value::object({{"price", 5}, {"currency", "EUR"}}));
    EXPECT_EQ(whole.priceString(), "5 EUR");
}
