/*
 * Checks that JSON text becomes the right Value and that a Value is written back in the runtime's
 * form. Tables of cases drive the reader and the writer, and round-trip tests run one into the
 * other to show that numbers, key order and nesting survive. The reader is strict and reports
 * failures through a Result whose message starts with a fixed prefix. The writer instead replaces
 * what JSON cannot hold, so that its text can be parsed again even when it was given invalid
 * UTF-8.
 */
#include "platform/core/Json.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

using platform::parseJson;
using platform::toJson;
using platform::Value;

namespace {

// Records a failure but does not stop the test. Bad text yields undefined, so the checks that
// follow still run instead of reading a Result that holds no value.
Value parsed(std::string_view text)
{
    auto result = parseJson(text);
    EXPECT_TRUE(result.ok()) << text << ": " << result.error();
    return result.ok() ? result.value() : Value::undefined();
}

} // namespace

TEST(Json, ReadsNumberForms)
{
    struct Case {
        std::string_view text;
        Value::Type type;
        double value;
    };
    // A number without fraction or exponent is an Int if it fits 64 signed bits and otherwise a
    // Double: 9223372036854775807 fits, one more does not. 2.0 and -1e3 stay Double although their
    // values are whole.
    const Case cases[] = {
        {"0", Value::Type::Int, 0},
        {"-7", Value::Type::Int, -7},
        {"9223372036854775807", Value::Type::Int, 9223372036854775807.0},
        {"-9223372036854775808", Value::Type::Int, -9223372036854775808.0},
        {"9223372036854775808", Value::Type::Double, 9223372036854775808.0},
        {"123456789012345678901234567890", Value::Type::Double, 123456789012345678901234567890.0},
        {"2.0", Value::Type::Double, 2},
        {"1.5", Value::Type::Double, 1.5},
        {"-1e3", Value::Type::Double, -1000},
        {"5e-324", Value::Type::Double, 5e-324},
    };
    for (const Case& c : cases) {
        Value v = parsed(c.text);
        EXPECT_EQ(v.type(), c.type) << c.text;
        EXPECT_EQ(v.asDouble(), c.value) << c.text;
    }
    // The table compares as doubles, where this number rounds to 2^63 and equals its neighbour
    // above the range. Reading it as an integer shows that the last digit was kept.
    EXPECT_EQ(parsed("9223372036854775807").asInt(), INT64_MAX);
}

TEST(Json, ReadsStructures)
{
    Value v = parsed(R"( {"b": [1, "two", true, null, {}], "a": {"x": -0.5}, "c": "\u00e9\ud83d\ude00\n"} )");
    EXPECT_EQ(v.keys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(v["b"], Value::array({1, "two", true, nullptr, Value::object()}));
    EXPECT_EQ(v["a"]["x"].asDouble(), -0.5);
    // The surrogate pair d83d de00 joins into 0x10000 + (0x3d << 10) + 0x200 = U+1F600, which is
    // F0 9F 98 80 in UTF-8.
    EXPECT_EQ(v["c"].asString(), "\xC3\xA9\xF0\x9F\x98\x80\n");

    // A repeated key keeps its first place and takes the last value, as the runtime's reader does.
    Value dup = parsed(R"({"a": 1, "b": 2, "a": 3})");
    EXPECT_EQ(dup.keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(dup["a"].asInt(), 3);

    // Wide objects stay in text order.
    std::string wide = "{";
    // Counting down gives an order that is neither ascending nor alphabetical, so sorted keys
    // would show at both ends.
    for (int i = 40; i > 0; --i)
        wide += (i < 40 ? "," : "") + ("\"k" + std::to_string(i) + "\":" + std::to_string(i));
    wide += "}";
    Value w = parsed(wide);
    ASSERT_EQ(w.size(), 40u);
    EXPECT_EQ(w.fields().front().first, "k40");
    EXPECT_EQ(w.fields().back().first, "k1");
    EXPECT_EQ(w["k17"].asInt(), 17);
}

TEST(Json, RejectsMalformedText)
{
    const std::string_view cases[] = {
        "",
        "   ",
        "[",
        "[1, 2",
        "{\"a\":",
        "{\"a\" 1}",
        "[1,]",
        "{'a': 1}",
        "nul",
        "NaN",
        "1 2",
        "[1] x",
        "\"unterminated",
        "\"bad \xFF byte\"",
        "\"overlong \xC0\xAF\"",
        "\"raw\ncontrol\"",
        "01",
    };
    for (std::string_view text : cases) {
        auto result = parseJson(text);
        EXPECT_FALSE(result.ok()) << text;
        // rfind limited to position 0 is a prefix test.
        EXPECT_EQ(result.error().rfind("JSON: ", 0), 0u) << result.error();
    }

    // The message says where, but does not repeat the text: it goes to the log.
    auto result = parseJson("{\"token\": \"s3cr3t-value\x01\"}");
    // The raw control character inside the token's string is what makes this text invalid.
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().find("column"), std::string::npos) << result.error();
    EXPECT_EQ(result.error().find("s3cr3t"), std::string::npos) << result.error();
}

TEST(Json, RefusesDeepNesting)
{
    for (std::string_view open : {"[", "{\"a\":"}) {
        std::string bomb;
        // The brackets are never closed, so the text is malformed anyway. Checking the message
        // shows that the depth limit stopped the reader, not the end of the text.
        for (int i = 0; i < 100000; ++i)
            bomb += open;
        auto result = parseJson(bomb);
        ASSERT_FALSE(result.ok());
        EXPECT_NE(result.error().find("deeper than 512"), std::string::npos) << result.error();
    }
    // nested(3) gives "[[[]]]". The limit is inclusive, so 512 levels pass and 513 fail, and the
    // second argument of parseJson replaces that default.
    auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(parseJson(nested(512)).ok());
    EXPECT_FALSE(parseJson(nested(513)).ok());
    EXPECT_TRUE(parseJson(nested(3), 3).ok());
    EXPECT_FALSE(parseJson(nested(4), 3).ok());
}

TEST(Json, WritesLikeTheRuntime)
{
    // Keys become text when written, so 1 and "1" collide. The entry for true holds undefined and
    // is left out, which leaves one field.
    Value dict = Value::dictionary();
    dict.entries().emplace_back(Value(1), Value("one"));
    dict.entries().emplace_back(Value(true), Value::undefined());
    dict.entries().emplace_back(Value("1"), Value("uno")); // same text as the key 1: replaces it

    // Undefined is written as null on its own or in an array, where dropping it would shift the
    // later elements, but a field that holds it disappears from an object.
    const std::pair<Value, std::string_view> cases[] = {
        {Value::undefined(), "null"},
        {Value(nullptr), "null"},
        {Value(false), "false"},
        {Value(INT64_MIN), "-9223372036854775808"},
        {Value(2.0), "2"},
        {Value(-0.0), "0"},
        {Value(0.1), "0.1"},
        {Value(1e21), "1e+21"},
        {Value(1.5e-7), "1.5e-7"},
        {Value(std::nan("")), "null"},
        {Value(-std::numeric_limits<double>::infinity()), "null"},
        {Value::date(1700000000123.0), "1700000000123"},
        {Value(platform::Bytes{0, 7, 255}), "[0,7,255]"},
        {Value::xml("<a b=\"1\"/>"), R"("<a b=\"1\"/>")"},
        {Value("q\" b\\ /\b\f\n\r\t\x01\x1f\x7f \xC3\xA9"), R"("q\" b\\ /\b\f\n\r\t\u0001\u001f)"
                                                            "\x7f \xC3\xA9\""},
        {Value::array({Value::undefined(), 1, Value::array()}), "[null,1,[]]"},
        {Value::object({{"z", 1}, {"gone", Value::undefined()}, {"a", Value::object()}}),
         R"({"z":1,"a":{}})"},
        {Value::object({{"gone", Value::undefined()}}), "{}"},
        {dict, R"({"1":"uno"})"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(toJson(value), text);
}

TEST(Json, ReplacesInvalidUtf8)
{
    // U+FFFD, the Unicode replacement character, in UTF-8.
    const std::string kBad = "\xEF\xBF\xBD";
    // The first literal is split because \xFFb would be read as a single hex escape. A sequence
    // cut short gets one replacement, while overlong, surrogate and out-of-range forms get one for
    // each byte.
    const std::pair<std::string_view, std::string> cases[] = {
        {"a\xFF"
         "b",
         "a" + kBad + "b"},
        {"\x80", kBad},
        {"\xE2\x82", kBad}, // cut short: one replacement
        {"\xE2\x82x", kBad + "x"},
        {"\xC0\xAF", kBad + kBad},                       // overlong
        {"\xED\xA0\x80", kBad + kBad + kBad},            // a surrogate
        {"\xF4\x90\x80\x80", kBad + kBad + kBad + kBad}, // above U+10FFFF
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},        // valid four-byte form
        {"\xF0\x9F\x98", kBad},
    };
    for (const auto& [raw, cleaned] : cases) {
        // The same bytes serve as key and value, so both have to be cleaned.
        std::string text = toJson(Value::object({{std::string(raw), std::string(raw)}}));
        EXPECT_EQ(text, "{\"" + cleaned + "\":\"" + cleaned + "\"}");
        EXPECT_TRUE(parseJson(text).ok()) << text;
    }
}

TEST(Json, DoublesReadBackExactly)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the literal itself is already
    // rounded to 9007199254740992.
    const double cases[] = {
        0.1,  1.0 / 3, 5e-324,  2.2250738585072014e-308, 1.7976931348623157e308, -123.456, 9007199254740993.0,
        1e20, 4.35,    -2.5e-10};
    for (double d : cases) {
        Value back = parsed(toJson(Value(d)));
        // Comparing bits is stricter than ==, which would accept 0.0 for -0.0.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back.asDouble()), std::bit_cast<std::uint64_t>(d)) << d;
    }
}

TEST(Json, RoundTripsAndIndents)
{
    Value v = Value::object({{"name", "Dot"},
                             {"ids", Value::array({3, 1, 2})},
                             {"nested", Value::object({{"ok", true}, {"none", nullptr}})},
                             {"empty", Value::array()},
                             {"ratio", 0.25}});
    // The object holds no undefined fields and no whole doubles, which would not come back the
    // same: 2.0 is written as 2 and read as an Int.
    EXPECT_EQ(parsed(toJson(v)), v);
    // Each element gets its own line, but an empty array stays as [] with no break inside.
    EXPECT_EQ(toJson(v, 2), R"({
  "name": "Dot",
  "ids": [
    3,
    1,
    2
  ],
  "nested": {
    "ok": true,
    "none": null
  },
  "empty": [],
  "ratio": 0.25
})");
    EXPECT_EQ(parsed(toJson(v, 4)), v);
}
