/*
 * Checks the AMF3 reader and writer against hand-written byte vectors. expectBothWays runs a Value
 * and its encoding in both directions, while writeAll and readAll push several values through one
 * writer or reader, so that the string, object and traits tables carry over between them. Other
 * tests feed input that must be refused, such as truncated values, references out of range, deep
 * nesting and short inputs that expand hugely, and search the error for a part of its message. The
 * last ones cover values without a direct encoding, differing member counts and repeated names.
 */
#include "platform/core/Amf3Reader.hpp"
#include "platform/core/Amf3Writer.hpp"

#include "platform/core/AmfHex.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using amftest::concat;
using amftest::hex;
using amftest::toHex;
using platform::Amf3Externals;
using platform::Amf3Reader;
using platform::Amf3Writer;
using platform::AmfLimits;
using platform::Bytes;
using platform::Value;

namespace {

// The first `sealed` fields become the sealed members, whose names belong to the traits; the rest
// are dynamic and carry their names in each object. With the defaults the object is anonymous and
// dynamic with nothing sealed, which encodes as header 0x0b.
Value object(std::initializer_list<Value::Field> fields, std::string className = {}, std::size_t sealed = 0,
             bool dynamic = true)
{
    Value v = Value::object(fields, std::move(className));
    v.setSealedCount(sealed);
    v.setDynamic(dynamic);
    return v;
}

// Value::object alone would go out under the object marker 0x0a. The changed kind sends the same
// fields out as an array, marker 0x09, with the named members first and the dense part after them.
Value associative(std::initializer_list<Value::Field> fields)
{
    Value v = Value::object(fields);
    v.setObjectKind(Value::ObjectKind::AssociativeArray);
    return v;
}

// `type` matters for VectorObject, where the class name is written ahead of the items; the number
// vectors hold raw numbers and leave it empty.
Value vector(Value::ArrayKind kind, std::initializer_list<Value> items, bool fixed = false,
             std::string type = {})
{
    Value v = Value::array(items);
    v.setVector(kind, fixed, std::move(type));
    return v;
}

struct Row {
    const char* name;
    Value value;
    Bytes bytes;
};

// Writes the values in one context and checks the bytes; reads the bytes in one context and checks
// the values and that they write back to the same bytes (which covers the traits layout).
void expectBothWays(const std::vector<Row>& rows)
{
    // Each row has its own writeAmf3 and readAmf3 call, so no reference reaches from one row into
    // the next: "sealedProp" is spelled out in two neighbouring rows further down.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(toHex(platform::writeAmf3(row.value)), toHex(row.bytes));
        auto read = platform::readAmf3(row.bytes);
        // A fatal failure leaves this helper but not the calling test: the later rows are skipped
        // and the caller goes on with its next statement.
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(read.value(), row.value);
        EXPECT_EQ(toHex(platform::writeAmf3(read.value())), toHex(row.bytes));
    }
}

Bytes writeAll(const std::vector<Value>& values, const Amf3Externals& externals = Amf3Externals::standard())
{
    // One writer serves the whole list, so a string or class met in an earlier value becomes a
    // reference in a later one.
    Amf3Writer writer(externals);
    for (const auto& v : values)
        writer.write(v);
    return writer.take();
}

std::vector<Value> readAll(const Bytes& bytes, const Amf3Externals& externals = Amf3Externals::standard())
{
    Amf3Reader reader(bytes.data(), bytes.size(), externals);
    std::vector<Value> out;
    while (reader.remaining() > 0) {
        auto v = reader.read();
        // The fatal ASSERT macros need a function returning void, so a failed read is reported
        // here and the loop is left by hand. Without the break it could spin, since a failed
        // reader goes on failing while bytes remain. The caller gets the values read so far.
        EXPECT_TRUE(v) << v.error();
        if (!v)
            break;
        out.push_back(std::move(v).value());
    }
    return out;
}

// A successful read yields the text "no error", so a test that searches for a message fails
// plainly instead of asking a good result for its error.
std::string readError(const Bytes& bytes, AmfLimits limits = {},
                      const Amf3Externals& externals = Amf3Externals::standard())
{
    auto v = platform::readAmf3(bytes.data(), bytes.size(), externals, limits);
    return v ? "no error" : v.error();
}

} // namespace

// Integers take one to four bytes of 7 bits each, high bits first, with the top bit meaning that
// more follows; a fourth byte gives all its 8 bits, 29 in total. 0xBEEF splits into 2, 0x7d and
// 0x6f, hence 82 fd 6f. The rows sit on both sides of each change of width. Negative numbers are
// the low 29 bits of their two's complement, so they take four bytes, and what lies outside -2^28
// to 2^28-1 becomes a double.
TEST(Amf3, IntegersAndDoubles)
{
    expectBothWays({
        {"0", 0, hex("04 00")},
        {"1", 1, hex("04 01")},
        {"27", 27, hex("04 1b")},
        {"42", 42, hex("04 2a")},
        {"0x7F", 0x7F, hex("04 7f")},
        {"0x80", 0x80, hex("04 81 00")},
        {"0x3FE", 0x3FE, hex("04 87 7e")},
        {"0x3FFF", 0x3FFF, hex("04 ff 7f")},
        {"0x4000", 0x4000, hex("04 81 80 00")},
        {"0xBEEF", 0xBEEF, hex("04 82 fd 6f")},
        {"0x1FFFFF", 0x1FFFFF, hex("04 ff ff 7f")},
        {"0x200000", 0x200000, hex("04 80 c0 80 00")},
        {"0x05FFEFFE", 0x05FFEFFE, hex("04 97 ff ef fe")},
        {"0x3FFFFF", 0x3FFFFF, hex("04 80 ff ff ff")},
        {"0x400000", 0x400000, hex("04 81 80 80 00")},
        {"0x0FFFFFFF", 0x0FFFFFFF, hex("04 bf ff ff ff")},
        {"-1", -1, hex("04 ff ff ff ff")},
        {"-123", -123, hex("04 ff ff ff 85")},
        {"-129", -129, hex("04 ff ff ff 7f")},
        {"-16385", -16385, hex("04 ff ff bf ff")},
        {"-2^28", -268435456, hex("04 c0 80 80 00")},
        // Outside 29 bits: doubles.
        {"2^28", 0x10000000, hex("05 41 b0 00 00 00 00 00 00")},
        {"-2^28-1", -268435457, hex("05 c1 b0 00 00 01 00 00 00")},
        {"0x7FFFFFFF", 0x7FFFFFFF, hex("05 41 df ff ff ff c0 00 00")},
        {"INT32_MIN", INT32_MIN, hex("05 c1 e0 00 00 00 00 00 00")},
        {"uint max", std::uint32_t{0xFFFFFFFF}, hex("05 41 ef ff ff ff e0 00 00")},
        {"0.5", 0.5, hex("05 3f e0 00 00 00 00 00 00")},
        {"-1.2", -1.2, hex("05 bf f3 33 33 33 33 33 33")},
        {"3.14159", 3.14159, hex("05 40 09 21 f9 f0 1b 86 6e")},
        {"17.0 stays a double", 17.0, hex("05 40 31 00 00 00 00 00 00")},
        {"0.2", 0.2, hex("05 3f c9 99 99 99 99 99 9a")},
        {"false", false, hex("02")},
        {"true", true, hex("03")},
        {"null", nullptr, hex("01")},
        {"undefined", Value::undefined(), hex("00")},
    });
    // Asks for the stored kind directly: four ff bytes are the integer -1, neither a double nor
    // the unsigned 0x1FFFFFFF.
    auto read = platform::readAmf3(hex("04 ff ff ff ff"));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read.value().isInt());
}

// A length is written as length << 1 | 1, the low bit telling inline data from a reference. "bar"
// gives 3 << 1 | 1 = 07, and the seven letters with umlauts take 11 bytes, hence 0x17. A date has
// no length: its 01 is just the inline bit, followed by the milliseconds as a big-endian double.
TEST(Amf3, StringsDatesBytesAndXml)
{
    // 300 is long enough to need a two-byte length: 300 << 1 | 1 = 601, which is 4 * 128 + 89,
    // hence 84 59.
    const std::string s300(300, 'x');
    const Bytes b300(300, 0xAB);
    expectBothWays({
        {"empty string", "", hex("06 01")},
        {"bar", "bar", hex("06 07 \"bar\"")},
        {"hello", "hello", hex("06 0b 68 65 6c 6c 6f")},
        {"length counts UTF-8 bytes", "ümläütë", hex("06 17 c3 bc 6d 6c c3 a4 c3 bc 74 c3 ab")},
        {"300 bytes", s300, concat({hex("06 84 59"), Bytes(s300.begin(), s300.end())})},
        {"date", Value::date(1234567890000.0), hex("08 01 42 71 f7 1f b0 45 00 00")},
        {"2005-03-18T01:58:31Z", Value::date(1111111111000.0), hex("08 01 42 70 2b 36 21 15 80 00")},
        {"epoch", Value::date(0), hex("08 01 00 00 00 00 00 00 00 00")},
        {"bytes 1 2 3", Bytes{1, 2, 3}, hex("0c 07 01 02 03")},
        {"bytes ff", Bytes{0xFF, 0xFF, 0xFF, 0xFF}, hex("0c 09 ff ff ff ff")},
        {"bytes hello", Bytes{'h', 'e', 'l', 'l', 'o'}, hex("0c 0b 68 65 6c 6c 6f")},
        {"300 bytes", b300, concat({hex("0c 84 59"), b300})},
        {"empty xml", Value::xml(""), hex("0b 01")},
        {"xml", Value::xml("<asd><foo bar='asd'>qux</foo><boo/></asd>"),
         hex("0b 53 \"<asd><foo bar='asd'>qux</foo><boo/></asd>\"")},
        {"xml 2", Value::xml("<a><b>hello world</b></a>"), hex("0b 33 \"<a><b>hello world</b></a>\"")},
        {"xml document", Value::xml("<a/>", true), hex("07 09 \"<a/>\"")},
    });
}

// An object's header packs, from the low bit up, inline object, inline traits, externalizable and
// dynamic, then the sealed count. So 0x1b is one sealed member plus dynamic, 0x13 the same without
// dynamic, and 0x07 an externalizable class whose body is left to its registered handler.
TEST(Amf3, ObjectsArraysVectorsAndDictionaries)
{
    // Filled through entries() since dictionary keys are values of their own kinds: here one is a
    // string and the other an integer, which goes out as 04 02 and not as a name.
    Value dict = Value::dictionary();
    dict.entries().emplace_back("key", 1);
    dict.entries().emplace_back(2, true);
    Value weak = Value::dictionary(true);

    // In the row with two anonymous objects the second starts with 0a 01, a reference to traits 0,
    // and so holds just its values and the closing 01. In the vector rows the byte after the count
    // is the fixed flag; number items then follow without markers, while object items keep theirs.
    // In the dictionary rows the same place holds the weak-keys flag.
    expectBothWays({
        {"empty dynamic", object({}), hex("0a 0b 01 01")},
        {"empty sealed", object({}, {}, 0, false), hex("0a 03 01")},
        {"dynamic member", object({{"prop", "val"}}), hex("0a 0b 01 09 \"prop\" 06 07 \"val\" 01")},
        {"one sealed", object({{"sealedProp", "value"}}, {}, 1, false),
         hex("0a 13 01 15 \"sealedProp\" 06 0b \"value\"")},
        {"named class, sealed and dynamic",
         object({{"sealedProp", 3.14159}, {"dynamicProp", 17}}, "de.ventero.AmfTest", 1),
         hex("0a 1b 25 \"de.ventero.AmfTest\" 15 \"sealedProp\" 05 40 09 21 f9 f0 1b 86 6e 17 "
             "\"dynamicProp\" 04 "
             "11 01")},
        {"two objects of one anonymous class",
         Value::array({object({{"description", nullptr}, {"id", 1}, {"name", "foo"}}, {}, 3),
                       object({{"description", nullptr}, {"id", 2}, {"name", "bar"}}, {}, 3)}),
         hex("09 05 01 0a 3b 01 17 \"description\" 05 \"id\" 09 \"name\" 01 04 01 06 07 \"foo\" 01 0a 01 01 "
             "04 02 "
             "06 07 \"bar\" 01")},
        {"empty array", Value::array(), hex("09 01 01")},
        {"dense", Value::array({0, 1, 2, 3}), hex("09 09 01 04 00 04 01 04 02 04 03")},
        {"associative only", associative({{"bar", 17}, {"foo", 0}}),
         hex("09 01 07 \"bar\" 04 11 07 \"foo\" 04 00 01")},
        {"mixed", associative({{"sparseVal", 0xBEEF}, {"0", "foobar"}}),
         hex("09 03 13 \"sparseVal\" 04 82 fd 6f 01 06 0d \"foobar\"")},
        {"dense of kinds", Value::array({0, "value", 3.1, object({})}),
         hex("09 09 01 04 00 06 0b \"value\" 05 40 08 cc cc cc cc cc cd 0a 0b 01 01")},
        {"vector int", vector(Value::ArrayKind::VectorInt, {1, -2}), hex("0d 05 00 00 00 00 01 ff ff ff fe")},
        {"vector uint, fixed", vector(Value::ArrayKind::VectorUInt, {std::uint32_t{0xFFFFFFFF}}, true),
         hex("0e 03 01 ff ff ff ff")},
        {"vector double", vector(Value::ArrayKind::VectorDouble, {0.5}),
         hex("0f 03 00 3f e0 00 00 00 00 00 00")},
        {"vector object", vector(Value::ArrayKind::VectorObject, {1, "a"}, false, "com.Foo"),
         hex("10 05 00 0f \"com.Foo\" 04 01 06 03 \"a\"")},
        {"dictionary", dict, hex("11 05 00 06 07 \"key\" 04 01 04 02 03")},
        {"weak-keyed dictionary", weak, hex("11 01 01")},
        {"array collection", object({{"source", Value::array({1})}}, "flex.messaging.io.ArrayCollection"),
         hex("0a 07 43 \"flex.messaging.io.ArrayCollection\" 09 03 01 04 01")},
        {"object proxy", object({{"object", object({{"a", 1}})}}, "flex.messaging.io.ObjectProxy"),
         hex("0a 07 3b \"flex.messaging.io.ObjectProxy\" 0a 0b 01 03 \"a\" 04 01 01")},
    });

    // Looks at the traits through the accessors: header 0x1b has to come back as one sealed member
    // and the dynamic flag, with the sealed member ahead of the dynamic one in fields().
    auto read =
        platform::readAmf3(hex("0a 1b 25 \"de.ventero.AmfTest\" 15 \"sealedProp\" 05 40 09 21 f9 f0 1b 86 "
                               "6e 17 \"dynamicProp\" 04 11 01"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read.value().sealedCount(), 1u);
    EXPECT_TRUE(read.value().dynamic());
    EXPECT_EQ(read.value().className(), "de.ventero.AmfTest");
    EXPECT_EQ(read.value().fields()[0].first, "sealedProp");
}

TEST(Amf3, TablesCarryOverWithinOneContext)
{
    Amf3Externals externals;
    // Registers a class whose body is two raw bytes. The body carries no length, so the reading
    // handler must consume exactly what the writing one produced; one byte more or less and the
    // next marker would be taken from the wrong place.
    externals.add(
        "Foo",
        [](Amf3Reader& reader, const std::string& name) -> platform::Result<Value> {
            auto data = reader.readBytes(2);
            if (!data)
                return data.as<Value>();
            // The class name has to be kept on the value: it is what makes the writer choose the
            // externalizable form again, and what makes the result match `foo`.
            return Value::object({{"data", std::move(data).value()}}, name);
        },
        [](Amf3Writer& writer, const Value& v) {
            writer.writeBytes(v.get("data").asBytes().data(), v.get("data").asBytes().size());
        });
    const Value foo = Value::object({{"data", Bytes{0xAB, 0xCD}}}, "Foo");

    struct Sequence {
        const char* name;
        std::vector<Value> values;
        Bytes bytes;
    };
    // A reference is the table index shifted left by one, low bit clear: "qux" is string 2, hence
    // 06 04. The empty string takes no slot, so "a" after it is still string 0. Traits references
    // shift by two and set the low bit: 0a 09 is 2 << 2 | 1, the third traits met. Class and
    // member names share one table with string values, which is why the member "foo" of class
    // "foo" shrinks to 00.
    const std::vector<Sequence> sequences = {
        {"string references",
         {"bar", "boofar", "qux", "bar", "qux", "boofar"},
         hex("06 07 \"bar\" 06 0d \"boofar\" 06 07 \"qux\" 06 00 06 04 06 02")},
        {"the empty string is never referenced", {"", "a", "", "a"}, hex("06 01 06 03 \"a\" 06 01 06 00")},
        {"a class name and a member name share the string table",
         {object({{"foo", nullptr}}, "foo"), object({}, "foo")},
         hex("0a 0b 07 \"foo\" 00 01 01 0a 01 01")},
        {"traits of a named class",
         {object({{"spam", "eggs"}}, "abc.xyz"), object({{"foo", "bar"}}, "abc.xyz")},
         hex("0a 0b 0f \"abc.xyz\" 09 \"spam\" 06 09 \"eggs\" 01 0a 01 07 \"foo\" 06 07 \"bar\" 01")},
        {"traits differ by the dynamic flag and the sealed names",
         {object({}), object({}, {}, 0, false), object({{"a", 1}}, {}, 1), object({}),
          object({{"a", 2}}, {}, 1)},
         hex("0a 0b 01 01 0a 03 01 0a 1b 01 03 \"a\" 04 01 01 0a 01 01 0a 09 04 02 01")},
        {"externalizable", {foo, foo}, hex("0a 07 07 \"Foo\" ab cd 0a 01 ab cd")},
    };
    for (const auto& s : sequences) {
        SCOPED_TRACE(s.name);
        // The externals are passed in both directions, since the last sequence needs "Foo"
        // registered for writing as well as for reading.
        EXPECT_EQ(toHex(writeAll(s.values, externals)), toHex(s.bytes));
        EXPECT_EQ(readAll(s.bytes, externals), s.values);
    }

    // Fresh tables after a reset.
    Amf3Writer writer;
    writer.write("bar");
    // Without this call the second "bar" would come out as the reference 06 00. The bytes already
    // written stay in the buffer.
    writer.resetTables();
    writer.write("bar");
    EXPECT_EQ(toHex(writer.take()), toHex(hex("06 07 \"bar\" 06 07 \"bar\"")));
}

// Runs in the reading direction only. The writer spells equal objects out again, as the two `foo`
// values in the test before show, so these bytes would not come back from it.
TEST(Amf3, ReferencesYieldCopies)
{
    struct Sequence {
        const char* name;
        Bytes bytes;
        std::vector<Value> values;
    };
    const Value d1 = Value::date(1234567890000.0);
    const Value d2 = Value::date(0);
    const Value xml = Value::xml("<a><b>hello world</b></a>");
    // Dates, XML, byte arrays, arrays and objects share one table, numbered by where each begins;
    // a container takes its slot before its contents, and a reference takes none. In the first row
    // the epoch date is therefore object 1 although it is the third value, and 08 02 points to it.
    // In the row with the inner array, the outer array is 0, the object 1 and the inner array 2,
    // so 0a 02 names the object.
    const std::vector<Sequence> sequences = {
        {"dates",
         hex("08 01 42 71 f7 1f b0 45 00 00 08 00 08 01 00 00 00 00 00 00 00 00 08 02"),
         {d1, d1, d2, d2}},
        {"xml", hex("0b 33 \"<a><b>hello world</b></a>\" 0b 00"), {xml, xml}},
        {"array",
         hex("09 09 01 04 00 04 01 04 02 04 03 09 00"),
         {Value::array({0, 1, 2, 3}), Value::array({0, 1, 2, 3})}},
        {"one byte array under two names",
         hex("0a 0b 01 03 \"a\" 0c 03 01 03 \"b\" 0c 02 01"),
         {object({{"a", Bytes{1}}, {"b", Bytes{1}}})}},
        {"a reference to an object, through another marker",
         hex("09 05 01 0a 0b 01 03 \"x\" 09 03 01 04 07 01 0a 02"),
         {Value::array({object({{"x", Value::array({7})}}), object({{"x", Value::array({7})}})})}},
        // Members of a copy resolve their own references into the table as they did the first time.
        {"a copy holding references",
         hex("09 07 01 06 07 \"abc\" 0a 0b 01 00 06 00 01 0a 02"),
         {Value::array({"abc", object({{"abc", "abc"}}), object({{"abc", "abc"}})})}},
    };
    for (const auto& s : sequences) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(readAll(s.bytes), s.values);
    }

    // A spent reader keeps its message.
    auto bytes = hex("12 04 01");
    Amf3Reader reader(bytes.data(), bytes.size());
    auto first = reader.read();
    ASSERT_FALSE(first);
    EXPECT_EQ(reader.read().error(), first.error());
}

TEST(Amf3, BytesAfterTheValueAreIgnored)
{
    // readAmf3 takes one value and stops, so the two ff bytes, which are no valid marker, are not
    // looked at.
    auto v = platform::readAmf3(hex("04 01 ff ff"));
    ASSERT_TRUE(v);
    EXPECT_EQ(v.value(), 1);
}

TEST(Amf3, EveryPrefixOfAValueFails)
{
    // Each vector is a single value that ends exactly at its last byte. With spare bytes at the
    // end, the longest prefixes would still be complete values and the test would fail.
    const Bytes vectors[] = {
        hex("04 bf ff ff ff"),
        hex("05 40 09 21 f9 f0 1b 86 6e"),
        hex("06 0b \"hello\""),
        hex("08 01 42 71 f7 1f b0 45 00 00"),
        hex("0a 1b 25 \"de.ventero.AmfTest\" 15 \"sealedProp\" 05 40 09 21 f9 f0 1b 86 6e 17 \"dynamicProp\" "
            "04 11 "
            "01"),
        hex("09 03 13 \"sparseVal\" 04 82 fd 6f 01 06 0d \"foobar\""),
        hex("0d 05 00 00 00 00 01 ff ff ff fe"),
        hex("10 05 00 0f \"com.Foo\" 04 01 06 03 \"a\""),
        hex("11 05 00 06 07 \"key\" 04 01 04 02 03"),
        hex("0a 07 43 \"flex.messaging.io.ArrayCollection\" 09 03 01 04 01"),
    };
    for (const auto& full : vectors) {
        ASSERT_TRUE(platform::readAmf3(full)) << toHex(full);
        // Starts at 0, so empty input has to fail too, and stops one short of the full size.
        for (std::size_t n = 0; n < full.size(); ++n) {
            Bytes prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
            auto v = platform::readAmf3(prefix);
            ASSERT_FALSE(v) << toHex(prefix);
            // The message must give the byte offset, whichever part of the value was cut.
            EXPECT_NE(v.error().find("AMF3 at byte"), std::string::npos) << v.error();
        }
    }
}

TEST(Amf3, MalformedInputFailsWithAClearMessage)
{
    // A registry with nothing in it, unlike the standard one that readError uses by default.
    Amf3Externals none;
    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    // Declared sizes are held against the bytes that remain. ff ff ff ff is 0x1FFFFFFF, and
    // dropping the inline bit leaves 268435455; a sealed count drops four header bits, so ff ff ff
    // f3 leaves 33554431. An array's count is checked before the byte that ends its named part, so
    // 09 03 01 passes with one item and one byte and then runs out at the item itself. A container
    // is in the table while its contents are read, so a reference to itself is found but reported
    // as cyclic, not as out of range.
    std::vector<Case> cases = {
        {"unknown marker", hex("12"), "unknown marker 0x12"},
        {"unknown marker inside an array", hex("09 03 01 ff"), "unknown marker 0xFF"},
        {"string reference into an empty table", hex("06 00"), "string reference 0 out of range (0 strings)"},
        {"string reference past the table", hex("09 05 01 06 03 \"a\" 06 02"),
         "string reference 1 out of range"},
        {"object reference into an empty table", hex("09 00"), "object reference 0 out of range (0 objects)"},
        {"object reference past the table", hex("09 03 01 0a 04"), "object reference 2 out of range"},
        {"traits reference into an empty table", hex("0a 01"), "traits reference 0 out of range"},
        {"an object referring to itself", hex("0a 0b 01 03 \"f\" 0a 00 01"), "cyclic"},
        {"an array holding itself", hex("09 03 01 09 00"), "cyclic"},
        {"huge string", hex("06 ff ff ff ff"), "string of 268435455 bytes with 0 left"},
        {"huge byte array", hex("0c ff ff ff ff 00"), "value of 268435455 bytes with 1 left"},
        {"huge xml", hex("0b 81 01 \"abc\""), "value of 64 bytes with 3 left"},
        {"huge array", hex("09 ff ff ff ff 01"), "array of 268435455 items with 1 bytes left"},
        {"huge vector", hex("0d 09 00 00 00 00 01"), "vector of 4 items with 4 bytes left"},
        {"huge object vector", hex("10 ff ff ff ff 00 01"), "vector of 268435455 items"},
        {"huge dictionary", hex("11 07 00 04 01 04 02"), "dictionary of 3 entries with 4 bytes left"},
        {"huge sealed count", hex("0a ff ff ff f3 01"), "33554431 sealed members with 0 bytes left"},
        {"unregistered externalizable", hex("0a 07 07 \"Foo\" 01 02"),
         "externalizable class \"Foo\" is not registered"},
        {"array cut short", hex("09 03 01"), "unexpected end of data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares a part of the message, so the byte offset in it is left open here.
        EXPECT_NE(readError(c.bytes).find(c.message), std::string::npos) << readError(c.bytes);
    }
    // The same bytes succeed with the standard externals and fail with an empty registry:
    // ArrayCollection is known through its registration, not built into the reader.
    auto wrapped = hex("0a 07 43 \"flex.messaging.io.ArrayCollection\" 09 01 01");
    EXPECT_TRUE(platform::readAmf3(wrapped));
    EXPECT_NE(readError(wrapped, {}, none).find("\"flex.messaging.io.ArrayCollection\" is not registered"),
              std::string::npos);
}

TEST(Amf3, NestingIsCapped)
{
    // Repeats an opening `depth` times and puts a null in the innermost container. 09 03 01 is an
    // array of one item without named members, and it has no closing byte, so nothing needs to
    // follow the null.
    auto nested = [](std::size_t depth, const Bytes& open) {
        Bytes out;
        for (std::size_t i = 0; i < depth; ++i)
            out.insert(out.end(), open.begin(), open.end());
        out.push_back(0x01);
        return out;
    };
    const Bytes arrayOpen = hex("09 03 01");
    // Objects {a: {a: ...}}: the member name is a string reference after the first.
    Bytes objects = hex("0a 0b 01 03 \"a\"");
    // Starts at 1 because the first object is already there, making 300 in all. Each further one
    // is 0a, traits reference 0 and name reference 0, the "a" of the first.
    for (int i = 1; i < 300; ++i)
        objects.insert(objects.end(), {0x0a, 0x01, 0x00});
    // The null value of the innermost member.
    objects.push_back(0x01);
    // One empty name per object, ending its dynamic part. They keep the input well formed, so that
    // depth is the one reason to refuse it.
    objects.insert(objects.end(), 300, 0x01);

    // 256 containers around a null are the most the default allows; the null itself does not count
    // as a level.
    EXPECT_TRUE(platform::readAmf3(nested(256, arrayOpen)));
    EXPECT_NE(readError(nested(257, arrayOpen)).find("nesting deeper than 256"), std::string::npos);
    EXPECT_NE(readError(objects).find("nesting deeper than 256"), std::string::npos);
    EXPECT_NE(readError(nested(20, arrayOpen), AmfLimits{.maxDepth = 10}).find("nesting deeper than 10"),
              std::string::npos);
}

TEST(Amf3, ExpansionThroughReferencesIsCapped)
{
    // Each array holds the one before it twice: n arrays in a few bytes each expand to 2^n values.
    auto doubling = [](int n) {
        Bytes out = hex("09");
        // The count has to fit in one byte of 7 bits, so n may be at most 63; the references built
        // below stay under the same bound.
        out.push_back(static_cast<std::uint8_t>(n << 1 | 1));
        out.push_back(0x01);
        // The first inner array is empty. It is object 1, since the outer array took slot 0 when
        // it began.
        out.insert(out.end(), {0x09, 0x01, 0x01});
        // Pass i adds array i + 1, whose two items both refer to array i, as i << 1.
        for (int i = 1; i < n; ++i)
            out.insert(out.end(), {0x09, 0x05, 0x01, 0x09, static_cast<std::uint8_t>(i << 1), 0x09,
                                   static_cast<std::uint8_t>(i << 1)});
        return out;
    };
    // For n = 10 the inner arrays expand to 1 + 3 + 7 + ... + 1023 = 2036 values, far below the
    // default cap yet above the 1000 set further down. For n = 40 the nesting stays far below 256
    // levels, so it is the number of values that stops the reader.
    EXPECT_TRUE(platform::readAmf3(doubling(10)));
    EXPECT_NE(readError(doubling(40)).find("more than 4000000 values"), std::string::npos);
    EXPECT_NE(readError(doubling(10), AmfLimits{.maxNodes = 1000}).find("more than 1000 values"),
              std::string::npos);

    // A long string referred to many times: 8191 items of 1000 bytes.
    Bytes strings = hex("09 ff 7f 01 06 8f 51");
    // The header before this reads as 8191 items (ff 7f is 16383) and a string of 1000 bytes (8f
    // 51 is 2001).
    strings.insert(strings.end(), 1000, 'x');
    // Each reference costs two bytes of input and stands for 1000 bytes of text, about 8.2 million
    // in all. With just 8191 values the node cap would not notice, so text is counted by a limit
    // of its own.
    for (int i = 0; i < 8190; ++i)
        strings.insert(strings.end(), {0x06, 0x00});
    EXPECT_TRUE(platform::readAmf3(strings));
    EXPECT_NE(readError(strings, AmfLimits{.maxTextBytes = 1'000'000}).find("more than 1000000 bytes"),
              std::string::npos);
}

TEST(Amf3, WriterKeepsWhatItCan)
{
    // One sealed member and a second one that a non-dynamic class has no place for. The writer
    // sets the dynamic bit, giving header 0x1b instead of 0x13.
    Value extra = object({{"a", 1}, {"b", 2}}, {}, 1, false);
    // Keys 0 and 1 form the dense part and are written in index order, though "1" was added first.
    // "3" stays a named member because 2 is absent, and so does "01", which is not how the index 1
    // is spelled. The named ones keep their order.
    Value gap = associative({{"1", "b"}, {"x", 1}, {"0", "a"}, {"3", "d"}, {"01", "z"}});
    // Claims five sealed members but has one. The header must count what is really there, 1 << 4 |
    // 3 = 0x13, or a reader would expect four more names and values.
    Value tooManySealed = object({{"a", 1}}, {}, 5, false);
    struct Case {
        const char* name;
        Value value;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        // A member past the sealed ones of a sealed object travels as a dynamic one.
        {"extra members of a sealed object", extra, hex("0a 1b 01 03 \"a\" 04 01 03 \"b\" 04 02 01")},
        // An empty name would end the dynamic part early.
        {"empty member name", object({{"", 1}, {"a", 2}}), hex("0a 0b 01 03 \"a\" 04 02 01")},
        {"dense part from 0 without a gap", gap,
         hex("09 05 03 \"x\" 04 01 03 \"3\" 06 03 \"d\" 05 \"01\" 06 03 \"z\" 01 06 03 \"a\" 06 03 \"b\"")},
        {"sealed count past the members", tooManySealed, hex("0a 13 01 03 \"a\" 04 01")},
        {"int64 outside 29 bits", Value(std::int64_t{1} << 40), hex("05 42 70 00 00 00 00 00 00")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toHex(platform::writeAmf3(c.value)), toHex(c.bytes));
    }
    // The header written for `extra` has the dynamic bit, so the value read back is dynamic while
    // `extra` is not. They still compare equal: the flag takes no part in comparing values.
    auto back = platform::readAmf3(platform::writeAmf3(extra));
    ASSERT_TRUE(back);
    EXPECT_EQ(back.value(), extra);
}

namespace {

// An anonymous dynamic object whose members are named m0, m1, ...
Value membered(int count)
{
    Value v = Value::object();
    for (int i = 0; i < count; ++i)
        v.set("m" + std::to_string(i), i);
    return v;
}

} // namespace

TEST(Amf3, ObjectsOfOneClassMayEachHaveTheirOwnMemberCount)
{
    // The reader sizes an object by the last one of its class: every guess, right or wrong.
    const Value list = Value::array({membered(20), membered(0), membered(3), membered(3), membered(40),
                                     membered(1), Value::object({{"inner", membered(5)}, {"m0", 7}})});
    // All these objects are anonymous and dynamic without sealed members, so they share one traits
    // entry and thus one guess. The counts fall from 20 to 0, repeat at 3, jump to 40, and in the
    // last item an inner object of five is read while the outer one is still open.
    auto read = platform::readAmf3(platform::writeAmf3(list));
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value(), list);
    // Finds the last member of the largest object by its name, after the guess before it had been
    // far too small.
    EXPECT_EQ(read.value().at(4)["m39"].asInt(), 39);
}

TEST(Amf3, ARepeatedMemberNameKeepsItsFirstPlaceAndTakesTheLastValue)
{
    // `members` is the expected order with the final values, and `sealed` the count after merging.
    // In "sealed twice" header 0x33 declares three sealed names, a, b and a again by reference;
    // the values 1, 2, 3 leave a = 3 and b = 2, and the count drops to 2. The inline row spells
    // "a" out twice, so repeats have to be found by the text of the name and not by its table
    // index.
    const struct {
        const char* name;
        Bytes bytes;
        std::vector<std::pair<std::string, int>> members;
        std::size_t sealed;
    } rows[] = {
        {"dynamic twice", hex("0a 0b 01 03 \"a\" 04 01 03 \"b\" 04 02 00 04 03 01"), {{"a", 3}, {"b", 2}}, 0},
        {"dynamic written inline twice", hex("0a 0b 01 03 \"a\" 04 01 03 \"a\" 04 02 01"), {{"a", 2}}, 0},
        {"sealed twice", hex("0a 33 01 03 \"a\" 03 \"b\" 00 04 01 04 02 04 03"), {{"a", 3}, {"b", 2}}, 2},
        {"dynamic over sealed",
         hex("0a 1b 01 03 \"a\" 04 01 03 \"b\" 04 02 00 04 03 01"),
         {{"a", 3}, {"b", 2}},
         1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto read = platform::readAmf3(row.bytes);
        ASSERT_TRUE(read) << read.error();
        const Value& v = read.value();
        // Fatal, because the loop below indexes fields() by the expected size.
        ASSERT_EQ(v.size(), row.members.size());
        for (std::size_t i = 0; i < row.members.size(); ++i) {
            // Goes by position, not by name, since the place of a repeated member is part of what
            // is tested.
            EXPECT_EQ(v.fields()[i].first, row.members[i].first);
            EXPECT_EQ(v.fields()[i].second.asInt(), row.members[i].second);
        }
        // A dynamic repeat of a sealed name updates the sealed member in place and must not change
        // the count.
        EXPECT_EQ(v.sealedCount(), row.sealed);
    }
}
