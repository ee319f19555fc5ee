/*
 * Checks isDigit against a table: a text passes when it sorts from "0" to "9" in text order, so
 * "42" passes while "90", which sorts after "9", does not.
 */
#include "utils/test/isDigit.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(IsDigitTest, TextBetweenZeroAndNine)
{
    const std::vector<std::pair<std::string, bool>> rows = {
        {"0", true},
        {"5", true},
        {"9", true},
        {"a", false},
        {"/", false},
        {":", false},
        {" ", false},
        {"", false},
        // Longer texts compare in text order as well.
        {"42", true},
        {"0a", true},
        {"9", true},
        {"90", false},
        {"-1", false},
    };
    for (const auto& [text, expected] : rows)
        EXPECT_EQ(bramble::isDigit(text), expected) << '"' << text << '"';
}

} // namespace
