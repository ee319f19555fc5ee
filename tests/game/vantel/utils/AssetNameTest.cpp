/*
 * Runs isAssetName over a table of accepted and refused names, path characters and non-ASCII text
 * among them.
 */
#include "vantel/utils/AssetName.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bramble {
namespace {

TEST(AssetNameTest, OnlyLettersDigitsAndUnderscoreAreTaken)
{
    struct Case {
        std::string name;
        bool taken;
    };
    // The name with a zero byte is given its length of 3, since a plain literal would end at the
    // zero and arrive as the accepted "a". The accented letter shows that only ASCII letters
    // count.
    for (const Case& c : std::vector<Case>{{"lamb_farmer", true},
                                           {"items_effects_back", true},
                                           {"Abc019_", true},
                                           {"", false},
                                           {"../x", false},
                                           {"a/b", false},
                                           {"a\\b", false},
                                           {"a b", false},
                                           {"a.b", false},
                                           {std::string("a\0b", 3), false},
                                           {"é", false}})
        EXPECT_EQ(isAssetName(c.name), c.taken) << c.name;
}

} // namespace
} // namespace bramble
