#include "utils/replaceText.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ReplaceAll, ReplacesEveryOccurrenceAndNeverWhatItPutIn)
{
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"Name and Name", "Name", "Clover", "Clover and Clover"},
        {"OG_[id].png", "[id]", "4", "OG_4.png"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"nothing here", "Name", "x", "nothing here"},
        {"kept", "", "x", "kept"},
        {"", "a", "b", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bramble::replaceAll(c.text, c.from, c.to), c.expected) << c.text << " / " << c.from;
}

TEST(ReplaceFirst, ReplacesOnlyTheFirstOccurrence)
{
    EXPECT_EQ(bramble::replaceFirst("%friends of %friends", "%friends", "3"), "3 of %friends");
    EXPECT_EQ(bramble::replaceFirst("no mark", "%races", "5"), "no mark");
    EXPECT_EQ(bramble::replaceFirst("kept", "", "x"), "kept");
}

} // namespace
