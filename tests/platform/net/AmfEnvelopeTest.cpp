/*
 * Checks that AMF packets are written as exact bytes and read back as equal packets, and that
 * damaged bytes give an error message instead of a packet. Expected bytes are spelled out with
 * hex(), where quoted text stands for its own characters, so a row can be laid beside the wire
 * format: version, header count, headers, body count, bodies. The helpers build packets, compare
 * them field by field and turn a failed read into text, and the tests run them over tables of
 * cases. The last test needs no bytes and looks only at the target of a body.
 */
#include "platform/net/AmfEnvelope.hpp"

#include "platform/core/AmfHex.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using amftest::concat;
using amftest::hex;
using amftest::toHex;
using platform::AmfLimits;
using platform::Bytes;
using platform::Value;
using platform::net::AmfBody;
using platform::net::AmfEncoding;
using platform::net::AmfHeader;
using platform::net::AmfPacket;

namespace {

// The request captured from the real client: one header and one body, each with tables of its own
// (the body's "06 02" is its own string #1, "test").
const Bytes kCaptured =
    hex("00 00 00 01 00 0b \"Credentials\" 00 00 00 00 2c"
        " 11 0a 0b 01 0d \"userid\" 06 1f \"genopro\\@gerard\" 11 \"password\" 06 09 \"gggg\" 01"
        " 00 01 00 0b \"createGroup\" 00 02 \"/1\" 00 00 00 1c"
        " 0a 00 00 00 01 11 0a 0b 01 09 \"strA\" 06 09 \"test\" 09 \"strB\" 06 02 01");

// Builds by hand the packet that kCaptured must decode to. Its lengths can be checked against
// this: the header value takes 0x2c = 44 bytes and the body value 0x1c = 28, of which 5 are the
// array marker and its count of 1.
AmfPacket capturedPacket()
{
    AmfPacket p;
    // A default packet is written with version 3, as ManyBodiesAndCalls shows, so 0 has to be set
    // here.
    p.version = 0;
    p.headers.push_back({"Credentials", false,
                         Value::object({{"userid", "genopro\\@gerard"}, {"password", "gggg"}}),
                         AmfEncoding::Amf3});
    // amfCall() puts the arguments in an array and turns the sequence number 1 into the response
    // "/1".
    p.bodies.push_back(
        platform::net::amfCall("createGroup", {Value::object({{"strA", "test"}, {"strB", "test"}})}, 1));
    return p;
}

AmfPacket reply(std::uint16_t version, std::string target, std::string response, Value value,
                AmfEncoding encoding)
{
    AmfPacket p;
    p.version = version;
    p.bodies.push_back({std::move(target), std::move(response), std::move(value), encoding});
    return p;
}

// The ASSERT_EQ on each size guards the indexing after it. On a mismatch it leaves this function
// only, and the calling test goes on.
void expectSame(const AmfPacket& a, const AmfPacket& b)
{
    EXPECT_EQ(a.version, b.version);
    ASSERT_EQ(a.headers.size(), b.headers.size());
    for (std::size_t i = 0; i < a.headers.size(); ++i) {
        EXPECT_EQ(a.headers[i].name, b.headers[i].name);
        EXPECT_EQ(a.headers[i].mustUnderstand, b.headers[i].mustUnderstand);
        EXPECT_EQ(a.headers[i].value, b.headers[i].value);
        EXPECT_EQ(a.headers[i].encoding, b.headers[i].encoding);
    }
    ASSERT_EQ(a.bodies.size(), b.bodies.size());
    for (std::size_t i = 0; i < a.bodies.size(); ++i) {
        EXPECT_EQ(a.bodies[i].target, b.bodies[i].target);
        EXPECT_EQ(a.bodies[i].response, b.bodies[i].response);
        EXPECT_EQ(a.bodies[i].value, b.bodies[i].value);
        EXPECT_EQ(a.bodies[i].encoding, b.bodies[i].encoding);
    }
}

// Success comes back as "no error", so one table can hold good and bad packets and compare text
// for both.
std::string readError(const Bytes& bytes, AmfLimits limits = {})
{
    auto p = platform::net::readAmfPacket(bytes, limits);
    return p ? "no error" : p.error();
}

} // namespace

TEST(AmfEnvelope, PacketsBothWays)
{
    AmfPacket header;
    // Written as 11 02: the marker that switches to AMF3, then false. Hence the length of 2 in its
    // row.
    header.headers.push_back({"foo", false, false, AmfEncoding::Amf3});
    AmfPacket mustUnderstand;
    mustUnderstand.headers.push_back({"barqux", true, -3.14159, AmfEncoding::Amf3});

    struct Row {
        const char* name;
        AmfPacket packet;
        Bytes bytes;
    };
    // The encoding decides where the 0x11 marker goes. Amf3 puts it before the whole value:
    // "hello" is 11 06 0b and five characters, 8 bytes, where 0x0b = 5 * 2 + 1. Amf0 has no
    // marker. Amf3Arguments keeps an AMF0 array outside and marks the item inside it: 5 bytes to
    // open the array, 11 0c 11 and 8 bytes of data make 0x10.
    const std::vector<Row> rows = {
        {"the real client's request", capturedPacket(), kCaptured},
        {"AMF3 body", reply(3, "com/foo.bar", "/1/", "hello", AmfEncoding::Amf3),
         hex("00 03 00 00 00 01 00 0b \"com/foo.bar\" 00 03 \"/1/\" 00 00 00 08 11 06 0b \"hello\"")},
        {"AMF3 result", reply(3, "de/ventero/AmfCpp.test", "/1/onResult", 27, AmfEncoding::Amf3),
         hex("00 03 00 00 00 01 00 16 \"de/ventero/AmfCpp.test\" 00 0b \"/1/onResult\" 00 00 00 03 11 04 "
             "1b")},
        {"one header", header, hex("00 03 00 01 00 03 \"foo\" 00 00 00 00 02 11 02 00 00")},
        {"a header to understand", mustUnderstand,
         hex("00 03 00 01 00 06 \"barqux\" 01 00 00 00 0a 11 05 c0 09 21 f9 f0 1b 86 6e 00 00")},
        {"AMF0 request", reply(0, "test.test", "/1", Value::array({"hello"}), AmfEncoding::Amf0),
         hex("00 00 00 00 00 01 00 09 \"test.test\" 00 02 \"/1\" 00 00 00 0d 0a 00 00 00 01 02 00 05 "
             "\"hello\"")},
        {"AMF0 response", reply(0, "/1/onResult", "null", Value::array({"spam"}), AmfEncoding::Amf0),
         hex("00 00 00 00 00 01 00 0b \"/1/onResult\" 00 04 \"null\" 00 00 00 0c 0a 00 00 00 01 02 00 04 "
             "\"spam\"")},
        {"AMF3 byte array in an AMF0 response",
         reply(0, "/1/onResult", "null", Value::array({Value(Bytes{'1', '2', '3', '4', '5', '6', '7', '8'})}),
               AmfEncoding::Amf3Arguments),
         hex("00 00 00 00 00 01 00 0b \"/1/onResult\" 00 04 \"null\" 00 00 00 10 0a 00 00 00 01 11 0c 11 "
             "\"12345678\"")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(toHex(platform::net::writeAmfPacket(row.packet)), toHex(row.bytes));
        auto read = platform::net::readAmfPacket(row.bytes);
        ASSERT_TRUE(read) << read.error();
        expectSame(read.value(), row.packet);
    }
}

TEST(AmfEnvelope, LengthFieldsAreNotTrusted)
{
    // 0 (a non-strict writer) and 0xFFFFFFFF mean "unknown".
    for (const char* length : {"00 00 00 00", "ff ff ff ff"}) {
        SCOPED_TRACE(length);
        // The value takes 16 bytes, so neither length fits it and its end has to be found by
        // reading the value itself.
        auto bytes = hex(std::string("00 00 00 00 00 01 00 0b \"/1/onResult\" 00 04 \"null\" ") + length +
                         " 0a 00 00 00 01 11 0c 11 \"12345678\"");
        auto read = platform::net::readAmfPacket(bytes);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(read.value().bodies[0].value.at(0).asBytes().size(), 8u);
    }

    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    // The fields before the length take 13 bytes and the length 4, so the value starts at byte 17
    // and its five characters at byte 20.
    auto withLength = [](const char* length) {
        return concat(
            {hex("00 03 00 00 00 01 00 01 \"m\" 00 02 \"/1\""), hex(length), hex("11 06 0b \"hello\"")});
    };
    // The extra byte in the second row lets 9 fit in the packet, so that only the value's own size
    // disagrees. Without it 9 would exceed the 8 left, the fault of the last row. A length of 7
    // ends the body at byte 24, which leaves 4 of the 5 characters.
    const std::vector<Case> cases = {
        {"exact", withLength("00 00 00 08"), "no error"},
        {"longer than the value", concat({withLength("00 00 00 09"), hex("00")}),
         "body \"m\" says 9 bytes but its value takes 8"},
        {"shorter than the value", withLength("00 00 00 07"),
         "body \"m\": AMF3 at byte 20: string of 5 bytes with 4 left"},
        {"past the end", withLength("00 00 01 00"), "body \"m\" says 256 bytes with 8 left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(readError(c.bytes).find(c.message), std::string::npos) << readError(c.bytes);
    }
}

TEST(AmfEnvelope, MalformedPacketsFailWithAClearMessage)
{
    // Any cut short of the full size must fail, the empty packet at n = 0 included.
    for (std::size_t n = 0; n < kCaptured.size(); ++n) {
        Bytes prefix(kCaptured.begin(), kCaptured.begin() + static_cast<std::ptrdiff_t>(n));
        auto read = platform::net::readAmfPacket(prefix);
        ASSERT_FALSE(read) << n;
        EXPECT_FALSE(read.error().empty());
    }

    Bytes expanding = hex("00 03 00 00 00 1e");
    // Each body has an empty target and response, an unknown length and an array of three nulls.
    // With the array counted that is 4 values, so 30 bodies make 120: over a limit of 100 that no
    // single body comes near.
    for (int i = 0; i < 30; ++i)
        expanding.insert(expanding.end(), {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0a, 0x00, 0x00,
                                           0x00, 0x03, 0x05, 0x05, 0x05});
    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    // Offsets count from the start of the packet: the 0x04 marker follows the name, flag and
    // length of the header, at byte 12. The huge array is refused by comparing its count with the
    // single byte left.
    const std::vector<Case> cases = {
        {"version 1", hex("00 01 00 00 00 00"), "AMF packet at byte 2: unknown version 1"},
        {"bytes after the last body", concat({hex("00 03 00 00 00 00"), hex("00")}),
         "1 bytes after the last body"},
        {"bad value in a header", hex("00 03 00 01 00 01 \"h\" 00 00 00 00 00 04"),
         "header \"h\": AMF0 at byte 12: unsupported marker 0x04"},
        {"huge strict array", hex("00 03 00 00 00 01 00 01 \"m\" 00 00 00 00 00 00 0a ff ff ff ff 05"),
         "body \"m\": AMF0 at byte 20: array of 4294967295 items with 1 bytes left"},
        {"the budget holds for the packet", expanding, "more than 100 values"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(readError(c.bytes, AmfLimits{.maxNodes = 100}).find(c.message), std::string::npos)
            << readError(c.bytes, AmfLimits{.maxNodes = 100});
    }
    // The same bytes are a good packet under the default limits, so the limit alone refused them
    // above.
    EXPECT_TRUE(platform::net::readAmfPacket(expanding));
}

TEST(AmfEnvelope, ManyBodiesAndCalls)
{
    AmfPacket many;
    for (std::uint32_t i = 1; i <= 258; ++i)
        many.bodies.push_back(platform::net::amfCall("Service.m", {static_cast<int>(i), "arg"}, i));
    Bytes bytes = platform::net::writeAmfPacket(many);
    // 258 is 0x0102, so both bytes of the body count are in use and a swapped order would show.
    EXPECT_EQ(toHex(Bytes(bytes.begin(), bytes.begin() + 6)), "00 03 00 00 01 02");
    auto read = platform::net::readAmfPacket(bytes);
    ASSERT_TRUE(read) << read.error();
    expectSame(read.value(), many);
    EXPECT_EQ(read.value().bodies[257].response, "/258");

    // The arguments of one call share the AMF3 tables of its body.
    AmfPacket call;
    // The array start takes 5 bytes, the first "desktop" 10 and the second 3, together 0x12. The
    // second is short because 06 00 refers back to string 0.
    call.bodies.push_back(platform::net::amfCall("CloudService.authenticate", {"desktop", "desktop"}, 2));
    EXPECT_EQ(toHex(platform::net::writeAmfPacket(call)),
              toHex(hex("00 03 00 00 00 01 00 19 \"CloudService.authenticate\" 00 02 \"/2\" 00 00 00 12"
                        " 0a 00 00 00 02 11 06 0f \"desktop\" 11 06 00")));
}

TEST(AmfEnvelope, RepliesTellResultsFromFaults)
{
    struct Row {
        const char* target;
        bool result;
        bool status;
        std::uint32_t sequence;
    };
    // The near misses matter most: the number must be there and be digits, the ending must match
    // exactly, and whatever is neither a result nor a status has sequence 0, even with a number in
    // front.
    const Row rows[] = {
        {"/1/onResult", true, false, 1},       {"/12/onStatus", false, true, 12},
        {"/1/onDebugEvents", false, false, 0}, {"foo/onResult", false, false, 0},
        {"/x/onResult", false, false, 0},      {"//onResult", false, false, 0},
        {"/1/onResultX", false, false, 0},     {"CloudService.authenticate", false, false, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.target);
        AmfBody body{r.target, "null", nullptr, AmfEncoding::Amf3};
        EXPECT_EQ(platform::net::isAmfResult(body), r.result);
        EXPECT_EQ(platform::net::isAmfStatus(body), r.status);
        EXPECT_EQ(platform::net::amfReplySequence(body), r.sequence);
    }
}
