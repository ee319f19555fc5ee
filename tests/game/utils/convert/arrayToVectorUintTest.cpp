/*
 * Checks the conversion of lists to unsigned 32-bit integers, first with colour texts split from
 * one string, then with mixed elements.
 */
#include "utils/convert/arrayToVectorUint.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using bramble::arrayToVectorUint;
using platform::Value;

namespace {

// The animal data's colour lists: hexadecimal texts between "|".
Value colourList(const std::string& text)
{
    Value list = Value::array();
    std::size_t start = 0;
    // Pushes the piece before each bar. The piece after the last bar is pushed below the loop, so
    // a text without a bar gives one element.
    for (std::size_t bar; (bar = text.find('|', start)) != std::string::npos; start = bar + 1)
        list.push(text.substr(start, bar - start));
    list.push(text.substr(start));
    return list;
}

} // namespace

TEST(ArrayToVectorUintTest, ColourTextsArriveAsTheirHexadecimalValue)
{
    EXPECT_EQ(arrayToVectorUint(colourList("0xFF9C39|0x000000|0xffffff")),
              (std::vector<std::uint32_t>{0xFF9C39, 0x000000, 0xFFFFFF}));
    EXPECT_EQ(arrayToVectorUint(colourList("0xFF9C39")), (std::vector<std::uint32_t>{0xFF9C39}));
    EXPECT_EQ(arrayToVectorUint(colourList("0xFFFFFFFF|0x100000000")),
              (std::vector<std::uint32_t>{0xFFFFFFFF, 0}))
        << "wrapped to 32 bits";
}

TEST(ArrayToVectorUintTest, EachElementAsTheRuntimeUnsignedInteger)
{
    // Out-of-range numbers wrap modulo 2^32: -1 becomes 4294967295 and 4294967297 becomes 1. Null
    // and texts that are no number give 0.
    EXPECT_EQ(arrayToVectorUint(Value::array({1, 2.9, -1, "12", "abc", "", nullptr, 4294967297.0, true})),
              (std::vector<std::uint32_t>{1, 2, 4294967295u, 12, 0, 0, 0, 1, 1}));
    EXPECT_TRUE(arrayToVectorUint(Value(nullptr)).empty());
    EXPECT_TRUE(arrayToVectorUint(Value::array()).empty());
}
