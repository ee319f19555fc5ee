/*
 * Tests the AMF0 reader and writer against byte sequences spelled out in hex. The first test takes
 * each value both ways, writing it to the expected bytes and reading those bytes back, including
 * values that AMF0 cannot express and that switch to AMF3 behind the marker 0x11. The others only
 * read: references and the tables shared by switched values, then malformed input and limits,
 * where an error message is expected in place of a value.
 */
#include "platform/net/Amf0Reader.hpp"
#include "platform/net/Amf0Writer.hpp"

#include "platform/core/AmfHex.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using amftest::concat;
using amftest::hex;
using amftest::toHex;
using platform::AmfBudget;
using platform::AmfLimits;
using platform::Bytes;
using platform::Value;
using platform::net::Amf0Reader;
using platform::net::Amf0Writer;

namespace {

// Each call gets a fresh budget, so the limits apply to one value and nothing carries over between
// rows.
platform::Result<Value> read0(const Bytes& bytes, AmfLimits limits = {})
{
    AmfBudget budget(limits);
    Amf0Reader reader(bytes.data(), bytes.size(), budget);
    return reader.read();
}

Bytes write0(const Value& v)
{
    Amf0Writer writer;
    writer.write(v);
    return writer.take();
}

// Value::object() takes no kind, so it is set afterwards. Left out, it falls back to the
// enumeration's zero value.
Value typed(std::initializer_list<Value::Field> fields, std::string className, Value::ObjectKind kind = {})
{
    Value v = Value::object(fields, std::move(className));
    v.setObjectKind(kind);
    return v;
}

} // namespace

TEST(Amf0, ValuesBothWays)
{
    // An ordinary AMF0 string has a 16-bit length, at most 65535 bytes. At 70000 the long form
    // with a 32-bit length is needed: 70000 is 0x00011170, the four bytes after the marker 0x0c.
    const std::string longText(70000, 'a');
    Value bytes(Bytes{1, 2});
    Value vec = Value::array({1});
    vec.setVector(Value::ArrayKind::VectorInt);
    struct Row {
        const char* name;
        Value value;
        Bytes bytes;
    };
    // How an object row reads: {a: 1} is the marker 03, the name as a two-byte length and its
    // text, the marker 00 with 1 as a big-endian double, then an empty name and 09 as the end.
    const std::vector<Row> rows = {
        {"number", 1.5, hex("00 3f f8 00 00 00 00 00 00")},
        {"an int is a number", 3, hex("00 40 08 00 00 00 00 00 00")},
        {"true", true, hex("01 01")},
        {"false", false, hex("01 00")},
        {"string", "hello", hex("02 00 05 \"hello\"")},
        {"long string", longText, concat({hex("0c 00 01 11 70"), Bytes(longText.begin(), longText.end())})},
        {"null", nullptr, hex("05")},
        {"undefined", Value::undefined(), hex("06")},
        {"object", Value::object({{"a", 1}}), hex("03 00 01 \"a\" 00 3f f0 00 00 00 00 00 00 00 00 09")},
        {"typed object", typed({{"a", "b"}}, "Foo"),
         hex("10 00 03 \"Foo\" 00 01 \"a\" 02 00 01 \"b\" 00 00 09")},
        {"ECMA array", typed({{"a", true}}, {}, Value::ObjectKind::AssociativeArray),
         hex("08 00 00 00 01 00 01 \"a\" 01 01 00 00 09")},
        {"strict array", Value::array({1, "a"}),
         hex("0a 00 00 00 02 00 3f f0 00 00 00 00 00 00 02 00 01 \"a\"")},
        {"date", Value::date(1234567890000.0), hex("0b 42 71 f7 1f b0 45 00 00 00 00")},
        {"xml document", Value::xml("<a/>", true), hex("0f 00 00 00 04 \"<a/>\"")},
        // No AMF0 form: switched to AMF3.
        {"byte array", bytes, hex("11 0c 05 01 02")},
        {"vector", vec, hex("11 0d 03 00 00 00 00 01")},
        {"E4X xml", Value::xml("<a/>"), hex("11 0b 09 \"<a/>\"")},
        {"externalizable", typed({{"source", Value::array()}}, "flex.messaging.io.ArrayCollection"),
         hex("11 0a 07 43 \"flex.messaging.io.ArrayCollection\" 09 01 01")},
        {"a switched member", Value::object({{"b", bytes}}), hex("03 00 01 \"b\" 11 0c 05 01 02 00 00 09")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Compared as hex text, so a failing row prints bytes that can be read against the table.
        EXPECT_EQ(toHex(write0(row.value)), toHex(row.bytes));
        auto v = read0(row.bytes);
        ASSERT_TRUE(v) << v.error();
        EXPECT_EQ(v.value(), row.value);
        // Checked separately, so that an ECMA array coming back as a plain object fails here.
        EXPECT_EQ(v.value().objectKind(), row.value.objectKind());
    }

    // Names AMF0 cannot hold switch the object to AMF3; an empty one cannot be written at all.
    Value longName = Value::object({{std::string(70000, 'k'), 1}});
    // A member name also has a 16-bit length, so 70000 characters do not fit and the whole object
    // goes out as AMF3.
    EXPECT_EQ(write0(longName)[0], 0x11);
    auto back = read0(write0(longName));
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back.value(), longName);
    // An empty name is how AMF0 begins the end of an object, so that member is left out and only
    // "a" is written.
    EXPECT_EQ(toHex(write0(Value::object({{"", 1}, {"a", nullptr}}))),
              toHex(hex("03 00 01 \"a\" 05 00 00 09")));
}

TEST(Amf0, ReferencesYieldCopiesAndSwitchedValuesShareTheirTables)
{
    struct Row {
        const char* name;
        Bytes bytes;
        Value value;
    };
    const Value a = Value::object({{"a", nullptr}});
    // References count from 0 in order of appearance. In the first row the outer array is 0 and
    // the object 1, hence 07 00 01. In the last row "bar" is AMF3 string 0 and "qux" string 1,
    // which 06 02 refers to, as the low bit marks a reference and the index sits above it. Were
    // "bar" stored again for the copy, index 1 would give "bar".
    const std::vector<Row> rows = {
        {"reference to an earlier object", hex("0a 00 00 00 02 03 00 01 \"a\" 05 00 00 09 07 00 01"),
         Value::array({a, a})},
        {"AMF3 tables last the whole value", hex("0a 00 00 00 02 11 06 07 \"bar\" 11 06 00"),
         Value::array({"bar", "bar"})},
        // Reading the copy again must not add "bar" to the AMF3 strings a second time.
        {"a copy holding AMF3 values",
         hex("0a 00 00 00 04 03 00 01 \"s\" 11 06 07 \"bar\" 00 00 09 07 00 01 11 06 07 \"qux\" 11 06 02"),
         Value::array({Value::object({{"s", "bar"}}), Value::object({{"s", "bar"}}), "qux", "qux"})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto v = read0(row.bytes);
        ASSERT_TRUE(v) << v.error();
        EXPECT_EQ(v.value(), row.value);
    }
}

TEST(Amf0, MalformedInputFailsWithAClearMessage)
{
    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    Bytes deep;
    // Builds 300 arrays of one item, each inside the one before, with a null at the bottom, to go
    // past the limit of 256 levels.
    for (int i = 0; i < 300; ++i)
        deep.insert(deep.end(), {0x0a, 0x00, 0x00, 0x00, 0x01});
    deep.push_back(0x05);
    // The counts in the messages can be traced: in "reference out of range" only the outer array
    // is known, so index 1 fails against 1 object. An object holding itself refers to index 0
    // while that object is still being read. The AMF3 error gives its position in the whole input,
    // 7 bytes in, and not from the switch.
    const std::vector<Case> cases = {
        {"movie clip", hex("04"), "unsupported marker 0x04"},
        {"unsupported", hex("0d"), "unsupported marker 0x0D"},
        {"record set", hex("0e"), "unsupported marker 0x0E"},
        {"unknown", hex("12"), "unsupported marker 0x12"},
        {"object end on its own", hex("09"), "object end marker outside an object"},
        {"member without a name", hex("03 00 00 05"), "member without a name"},
        {"reference out of range", hex("0a 00 00 00 01 07 00 01"), "reference 1 out of range (1 objects)"},
        {"an object holding itself", hex("03 00 01 \"a\" 07 00 00 00 00 09"), "cyclic"},
        {"huge strict array", hex("0a ff ff ff ff 05"), "array of 4294967295 items with 1 bytes left"},
        {"huge long string", hex("0c 7f ff ff ff \"abc\""), "text of 2147483647 bytes with 3 left"},
        {"string cut short", hex("02 00 05 \"hel\""), "unexpected end of data"},
        {"AMF3 error inside", hex("03 00 01 \"a\" 11 06 00"),
         "AMF3 at byte 7: string reference 0 out of range"},
        {"deep nesting", deep, "nesting deeper than 256"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto v = read0(c.bytes);
        ASSERT_FALSE(v);
        // Only part of the message is compared, so it may say more than the table does.
        EXPECT_NE(v.error().find(c.message), std::string::npos) << v.error();
    }

    // Copies through references count against the budget.
    Bytes refs = hex("0a 00 00 00 10 0a 00 00 00 02 05 05");
    // The outer array declares 16 items: one inner array of two nulls and 15 references to it.
    // With each copy counted in full that is 1 + 16 * 3 = 49 values, which the default limits
    // accept and a limit of 40 does not.
    for (int i = 0; i < 15; ++i)
        refs.insert(refs.end(), {0x07, 0x00, 0x01});
    EXPECT_TRUE(read0(refs));
    auto capped = read0(refs, AmfLimits{.maxNodes = 40});
    ASSERT_FALSE(capped);
    EXPECT_NE(capped.error().find("more than 40 values"), std::string::npos) << capped.error();
}
