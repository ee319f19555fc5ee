/*
 * Checks how a purchase record is filled from a plain value, written back, compared and cloned.
 * The tests build their filled record anew through one helper, so a change made in one test cannot
 * reach another. Filling reads the store id but writing leaves it out, so a record that makes the
 * round trip no longer equals its source.
 */
#include "models/vos/VOTransaction.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using bramble::VOTransaction;
using platform::Value;

namespace {

VOTransaction purchase()
{
    VOTransaction t;
    t.setObject(Value::object({{"id", 4},
                               {"productId", "pack.hard.1"},
                               {"purchaseToken", "tok-1"},
                               {"receipt", "{\"r\":1}"},
                               {"signature", "sig"},
                               {"transactionId", "GPA.1"},
                               {"verified", 1}}));
    return t;
}

} // namespace

TEST(VOTransactionTest, TheCloudFormLeavesTheStoreIdOut)
{
    VOTransaction t = purchase();
    EXPECT_EQ(t.transactionId(), "GPA.1");
    EXPECT_EQ(t.getObject(), Value::object({{"id", 4},
                                            {"productId", "pack.hard.1"},
                                            {"purchaseToken", "tok-1"},
                                            {"receipt", "{\"r\":1}"},
                                            {"signature", "sig"},
                                            {"verified", true}}));

    VOTransaction back;
    back.setObject(t.getObject());
    EXPECT_TRUE(back.verified());
    EXPECT_EQ(back.transactionId(), "");
    EXPECT_FALSE(back.equals(t)) << "the store id takes part in the comparison";
}

TEST(VOTransactionTest, VerifiedOnlyWhenItReadsAsOne)
{
    // The value 2 separates "equals one" from mere truthiness: it reads as false, while the text
    // "1" and true both count as one.
    const std::vector<std::pair<Value, bool>> cases = {
        {Value(1), true},      {Value(true), true}, {Value("1"), true}, {Value(0), false},
        {Value(false), false}, {Value("0"), false}, {Value(2), false},  {Value(nullptr), false}};
    for (const auto& [value, verified] : cases) {
        VOTransaction t;
        // Starting from the opposite flag proves that the fill wrote the result. For null the flag
        // goes from true to false, so a null that is present is not treated like an absent key.
        t.setVerified(!verified);
        t.setObject(Value::object({{"verified", value}}));
        EXPECT_EQ(t.verified(), verified) << value.toText();
    }
    VOTransaction kept = purchase();
    // A null receipt leaves the old text in place, unlike a null verified flag, which reads as
    // false.
    kept.setObject(Value::object({{"receipt", nullptr}}));
    EXPECT_TRUE(kept.verified()) << "an absent key changes nothing";
    EXPECT_EQ(kept.receipt(), "{\"r\":1}");
}

TEST(VOTransactionTest, EqualsComparesThePurchaseNotItsRowOrState)
{
    VOTransaction a = purchase();
    VOTransaction b = purchase();
    b.setId(9);
    b.setVerified(false);
    EXPECT_TRUE(a.equals(b));
    b.setPurchaseToken("tok-2");
    EXPECT_FALSE(a.equals(b));
}

TEST(VOTransactionTest, ACloneCopiesEverythingButThePack)
{
    VOTransaction t = purchase();
    t.setPack(std::make_shared<bramble::VOPack>());
    auto copy = t.cloneTransaction();
    EXPECT_TRUE(copy->equals(t));
    EXPECT_EQ(copy->id(), 4);
    EXPECT_TRUE(copy->verified());
    // The clone starts without a pack although the source has one, and the source keeps its own.
    EXPECT_EQ(copy->pack(), nullptr);
    ASSERT_NE(t.pack(), nullptr);
}
