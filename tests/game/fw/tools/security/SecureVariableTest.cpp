/*
 * Checks that SecureVariable works as a plain integer holder that reads negatives as zero, while
 * its stored bytes do not show the value. The tests also cover copying and the effect on the
 * shared random source, which must stay untouched.
 */
#include "fw/tools/security/SecureVariable.hpp"

#include "platform/core/Clock.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace {

using bramble::SecureVariable;

TEST(SecureVariableTest, HoldsWholeNumbersAndReadsNegativesAsZero)
{
    struct Row {
        int set;
        int read;
    };
    const std::vector<Row> rows = {{0, 0},  {1, 1},  {15, 15},    {INT_MAX, INT_MAX},
                                   {-1, 0}, {-5, 0}, {INT_MIN, 0}};
    SecureVariable holder;
    EXPECT_EQ(holder.get(), 0);
    for (const Row& row : rows) {
        holder.set(row.set);
        EXPECT_EQ(holder.get(), row.read) << row.set;
        // The same value goes through the constructor as well, so both ways in must treat
        // negatives alike.
        EXPECT_EQ(SecureVariable(row.set).get(), row.read) << row.set;
    }
}

TEST(SecureVariableTest, CopiesAreIndependent)
{
    SecureVariable original(40);
    SecureVariable copy = original;
    copy.set(12);
    // Changing the copy must leave the original readable, so the two cannot share their stored
    // state.
    EXPECT_EQ(original.get(), 40);
    EXPECT_EQ(copy.get(), 12);
}

TEST(SecureVariableTest, ValueIsNotInMemoryInTheClear)
{
    const int value = 123456789;
    int clearCopies = 0;
    // Several holders of the same value are examined, so that one lucky layout does not decide the
    // result.
    for (int n = 0; n < 8; ++n) {
        SecureVariable holder(value);
        EXPECT_EQ(holder.get(), value);
        unsigned char memory[sizeof(SecureVariable)];
        std::memcpy(memory, &holder, sizeof holder);
        unsigned char clear[sizeof value];
        std::memcpy(clear, &value, sizeof value);
        // The search tries every byte offset in the object and returns the end when nothing
        // matches, so each holder adds 1 if the value is found and 0 if not.
        clearCopies += std::search(std::begin(memory), std::end(memory), std::begin(clear), std::end(clear)) !=
                       std::end(memory);
    }
    EXPECT_EQ(clearCopies, 0);
}

TEST(SecureVariableTest, TakesNoDrawFromTheGamesChance)
{
    // The destructor removes the scripted source on leaving the test. It is created after that
    // source and so destroyed before it, which leaves no dangling pointer installed.
    struct Installed {
        explicit Installed(platform::Random* r) { platform::installRandom(r); }
        ~Installed() { platform::installRandom(nullptr); }
    };
    platform::ScriptedRandom scripted({0.1, 0.2, 0.3});
    Installed installed(&scripted);
    SecureVariable holder(5);
    holder.set(6);
    EXPECT_EQ(holder.get(), 6);
    // The first scripted number is still next, so building, setting and reading the holder used
    // none.
    EXPECT_EQ(platform::random().next(), 0.1);
}

} // namespace
