/*
 * Checks that HashCode hands out numbered keys, keeps one key per living object and never passes a
 * dead object's key on. The counter is static and shared by nextKey and getKey, so the fixture
 * resets it on both sides of each test.
 */
#include "utils/HashCode.hpp"

#include <gtest/gtest.h>

#include <memory>

using bramble::HashCode;

class HashCodeTest : public ::testing::Test {
protected:
    void SetUp() override { HashCode::reset(); }
    void TearDown() override { HashCode::reset(); }
};

TEST_F(HashCodeTest, KeysCountFromZeroAndPreviewDoesNotCount)
{
    EXPECT_EQ(HashCode::previewNextKey(), "KEY0");
    EXPECT_EQ(HashCode::previewNextKey(), "KEY0");
    EXPECT_EQ(HashCode::nextKey(), "KEY0");
    EXPECT_EQ(HashCode::nextKey(), "KEY1");
    EXPECT_EQ(HashCode::previewNextKey(), "KEY2");
}

TEST_F(HashCodeTest, AnObjectKeepsItsKey)
{
    auto a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(1);
    EXPECT_FALSE(HashCode::hasKey(a));
    EXPECT_EQ(HashCode::getKey(a), "KEY0");
    EXPECT_EQ(HashCode::getKey(a), "KEY0");
    EXPECT_TRUE(HashCode::hasKey(a));
    EXPECT_FALSE(HashCode::hasKey(b));
    EXPECT_EQ(HashCode::getKey(b), "KEY1");
    // Four getKey calls used only KEY0 and KEY1, because asking again for the same object does not
    // count.
    EXPECT_EQ(HashCode::nextKey(), "KEY2");

    // A null object has no key and takes none.
    EXPECT_EQ(HashCode::getKey(nullptr), "");
    EXPECT_FALSE(HashCode::hasKey(nullptr));
    EXPECT_EQ(HashCode::previewNextKey(), "KEY3");
}

TEST_F(HashCodeTest, ANewObjectNeverInheritsADeadOnesKey)
{
    // Many short-lived objects, so that some reuse freed addresses and the sweep runs.
    auto keeper = std::make_shared<int>(0);
    std::string kept = HashCode::getKey(keeper);
    for (int n = 0; n < 500; ++n) {
        auto temp = std::make_shared<int>(n);
        // Each temp dies at the end of its pass, so the next may get its address. The check must
        // come before getKey, which would give it a key.
        EXPECT_FALSE(HashCode::hasKey(temp)) << n;
        HashCode::getKey(temp);
    }
    EXPECT_EQ(HashCode::getKey(keeper), kept);
}
