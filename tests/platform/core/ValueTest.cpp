/*
 * Checks a dynamic value that can hold null, undefined, booleans, numbers, text, arrays and
 * objects. The to... conversions always give some result, following script-like rules, while asInt
 * wants a whole number and otherwise gives a fallback. Objects keep their fields in insertion
 * order, copies are independent, and a moved-from value is null. Writing to a value of the wrong
 * shape throws, whereas reading it through a const reference gives undefined.
 */
#include "platform/core/Value.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using platform::Value;

TEST(Value, NumberTextFollowsTheRuntime)
{
    struct Row {
        double in;
        const char* out;
    };
    // Plain digits are used below 1e21 and down to 0.000001; beyond either end the text has an
    // exponent. The digits are the shortest that read back as the same double, hence the long tail
    // of 0.1 + 0.2.
    const Row rows[] = {
        {0, "0"},
        {1, "1"},
        {-1, "-1"},
        {0.5, "0.5"},
        {1.5e21, "1.5e+21"},
        {1e21, "1e+21"},
        {123456789012345680000.0, "123456789012345680000"},
        {1e-7, "1e-7"},
        {0.000001, "0.000001"},
        {0.1 + 0.2, "0.30000000000000004"},
        {NAN, "NaN"},
        {INFINITY, "Infinity"},
        {-INFINITY, "-Infinity"},
        {3.14159, "3.14159"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(platform::numberToText(r.in), r.out) << r.in;
}

TEST(Value, ConversionsFollowTheRuntime)
{
    EXPECT_EQ(Value("12").toInt(), 12);
    EXPECT_EQ(Value(" 7 ").toNumber(), 7);
    EXPECT_TRUE(std::isnan(Value("12abc").toNumber()));
    EXPECT_EQ(Value("12abc").toInt(), 0);
    EXPECT_EQ(Value("").toNumber(), 0);
    EXPECT_EQ(Value("0x1F").toInt(), 31);
    // Whole numbers wrap modulo 2^32 into the signed range: 4294967297 is 2^32 + 1 and gives 1,
    // while 2^31 gives INT32_MIN. Fractions are cut towards zero, and NaN gives 0.
    EXPECT_EQ(Value(4294967297.0).toInt(), 1);
    EXPECT_EQ(Value(-1.9).toInt(), -1);
    EXPECT_EQ(Value(2147483648.0).toInt(), INT32_MIN);
    EXPECT_EQ(Value(true).toInt(), 1);
    EXPECT_EQ(Value().toInt(), 0);
    EXPECT_TRUE(std::isnan(Value::undefined().toNumber()));
    EXPECT_EQ(Value(nullptr).toText(), "null");
    EXPECT_EQ(Value::undefined().toText(), "undefined");
    EXPECT_EQ(Value(2.0).toText(), "2");
    // Null is empty text inside a joined array, though on its own it reads "null".
    EXPECT_EQ(Value::array({1, "a", nullptr}).toText(), "1,a,");
    EXPECT_FALSE(Value("").toBool());
    // Text is true whenever it is not empty, even "0", whose number is zero.
    EXPECT_TRUE(Value("0").toBool());
    EXPECT_FALSE(Value(NAN).toBool());
    EXPECT_TRUE(Value::object().toBool());
}

TEST(Value, ObjectsKeepInsertionOrderAndCopyDeeply)
{
    Value o;
    // Keys run backwards, k39 holding 0 and k0 holding 39, so insertion order cannot be mistaken
    // for sorted order. k19 comes right after k20 and must still be found with its value 20 once
    // k20 is removed.
    for (int i = 0; i < 40; ++i)
        o.set("k" + std::to_string(39 - i), i);
    ASSERT_EQ(o.size(), 40u);
    EXPECT_EQ(o.fields().front().first, "k39");
    EXPECT_EQ(o["k0"].asInt(), 39);
    EXPECT_TRUE(o.remove("k20"));
    EXPECT_FALSE(o.has("k20"));
    EXPECT_EQ(o["k19"].asInt(), 20);
    EXPECT_TRUE(o["missing"].isUndefined());

    Value copy = o;
    copy.set("k0", "changed");
    EXPECT_EQ(o["k0"].asInt(), 39);
    EXPECT_NE(copy, o);

    Value nested = Value::object({{"inner", Value::object({{"a", 1}})}});
    // The source is part of the object being replaced, so its content has to be secured before the
    // old fields are released.
    nested = nested["inner"]; // assigning from a value that lives inside
    EXPECT_EQ(nested["a"].asInt(), 1);
}

TEST(Value, NumbersCompareAcrossIntAndDouble)
{
    EXPECT_EQ(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value("1"));
    // Too large for the integer form, so it is stored as a double instead of wrapping to a
    // negative number.
    EXPECT_EQ(Value(std::uint64_t(UINT64_MAX)).type(), Value::Type::Double);
    EXPECT_EQ(Value(3.0).asInt(), 3);
    // Unlike toInt, which would cut 3.5 to 3, asInt returns the fallback passed to it.
    EXPECT_EQ(Value(3.5).asInt(-1), -1);
}

TEST(Value, WrongShapeIsAProgrammingError)
{
    Value s("text");
    EXPECT_THROW(s.push(1), std::logic_error);
    EXPECT_THROW(s.set("a", 1), std::logic_error);
    // The const reference selects the reading overload, which answers undefined; the same index on
    // the non-const value throws.
    const Value& cs = s;
    EXPECT_TRUE(cs.at(3).isUndefined());
    EXPECT_TRUE(cs["a"].isUndefined());
    EXPECT_THROW(s["a"], std::logic_error);
}

TEST(Value, FieldsHandedOverWholeMergeRepeatedKeysAsSuccessiveSets)
{
    // Small objects search in a line, large ones through an index: both must merge the same way.
    for (int count : {3, 12, 13, 40}) {
        SCOPED_TRACE(count);
        std::vector<Value::Field> fields;
        Value expected = Value::object();
        for (int i = 0; i < count; ++i) {
            // Makes keys repeat. With a count of 3 the keys are k0, k1, k0, so k0 ends with 2 but
            // keeps its first place, and k1 holds 1.
            std::string key = "k" + std::to_string(i % (count / 2 + 1));
            fields.emplace_back(key, i);
            expected.set(key, i);
        }
        Value v = Value::fromFields(std::move(fields), "vo.Thing");
        EXPECT_EQ(v, Value::fromFields(expected.fields(), "vo.Thing"));
        EXPECT_EQ(v.keys(), expected.keys());
        EXPECT_EQ(v.className(), "vo.Thing");
        for (const auto& [key, value] : expected.fields())
            EXPECT_EQ(v[key], value) << key;
        v.set("added", 1);
        EXPECT_EQ(v["added"].asInt(), 1);
        EXPECT_TRUE(v.remove("k0"));
        EXPECT_FALSE(v.has("k0"));
        // One field was added and one removed since the build, so the size is back to that of
        // expected.
        EXPECT_EQ(v.size(), expected.size());
    }
}

TEST(Value, MovedValuesTakeTheirContentAndLeaveNull)
{
    Value text(std::string(40, 'x'));
    Value list = Value::array({"short", text, Value::object({{"a", Value::array({1, 2})}})});
    Value moved = std::move(list);
    EXPECT_TRUE(list.isNull()); // NOLINT(bugprone-use-after-move): the moved-from state is defined
    ASSERT_EQ(moved.size(), 3u);
    EXPECT_EQ(moved.at(1).asString(), std::string(40, 'x'));
    Value back;
    back = std::move(moved);
    EXPECT_EQ(back.at(2)["a"].at(1).asInt(), 2);
    // The text sits inside the array that this assignment discards, so it must survive the release
    // of its own container.
    back = back.at(0); // a value that lives inside the target
    EXPECT_EQ(back.asString(), "short");
}
