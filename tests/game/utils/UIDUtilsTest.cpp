/*
 * Checks the ids made by UIDUtils: their shape, that they differ from call to call, and that they
 * can be repeated. An id depends on the random source and on the HashCode counter, so the fixture
 * installs a manual clock and a seeded random source and resets the counter.
 */
#include "utils/UIDUtils.hpp"

#include "platform/core/Clock.hpp"
#include "utils/HashCode.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>

using bramble::HashCode;
using bramble::UIDUtils;

class UIDUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::installClock(&_clock);
        platform::installRandom(&_random);
        HashCode::reset();
    }
    void TearDown() override
    {
        // The clock and random source are members installed by address, so they are taken out
        // before the fixture is destroyed.
        platform::installClock(nullptr);
        platform::installRandom(nullptr);
        HashCode::reset();
    }
    platform::ManualClock _clock;
    platform::SeededRandom _random{42};
};

TEST_F(UIDUtilsTest, PatternsAreFilledWithUpperCaseHexDigits)
{
    struct Row {
        std::string pattern;
        const char* shape;
    };
    // Only an upper-case X is replaced; a lower-case x and other characters are copied. With 45
    // X's the last five vanish, but the hyphen after them stays.
    const Row rows[] = {
        {UIDUtils::DEFAULT_PATTERN, "[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}"},
        {"XX-XX", "[0-9A-F]{2}-[0-9A-F]{2}"},
        {"XXXXXXXXXX", "[0-9A-F]{10}"},
        {"id:x X", "id:x [0-9A-F]"},
        {"", ""},
        {std::string(45, 'X') + "-", "[0-9A-F]{40}-"}, // past 40 digits an X gives nothing
    };
    for (const Row& r : rows)
        EXPECT_TRUE(std::regex_match(UIDUtils::generate(r.pattern), std::regex(r.shape))) << r.pattern;

    std::string id = UIDUtils::generate();
    ASSERT_EQ(id.size(), 36u);
    // Positions count from one, so 9 means index 8, right after the first eight digits.
    for (std::size_t position : {9u, 14u, 19u, 24u})
        EXPECT_EQ(id[position - 1], '-');
}

TEST_F(UIDUtilsTest, EveryCallConsumesAKeyAndGivesANewId)
{
    std::string first = UIDUtils::generate();
    EXPECT_EQ(HashCode::previewNextKey(), "KEY1");
    std::string second = UIDUtils::generate();
    EXPECT_EQ(HashCode::previewNextKey(), "KEY2");
    EXPECT_NE(first, second);
}

TEST_F(UIDUtilsTest, SameSeedGivesSameId)
{
    std::string first = UIDUtils::generate();
    // Both inputs must be rewound: the counter to KEY0 and the random source to seed 42.
    HashCode::reset();
    platform::SeededRandom again(42);
    platform::installRandom(&again);
    EXPECT_EQ(UIDUtils::generate(), first);
    // The digits follow the digest's order: a longer pattern starts like a shorter one.
    HashCode::reset();
    platform::SeededRandom third(42);
    platform::installRandom(&third);
    EXPECT_EQ(UIDUtils::generate("XXXXXXXX"), first.substr(0, 8));
    // third is a local and dies before TearDown runs, so the member source is put back first.
    platform::installRandom(&_random);
}
