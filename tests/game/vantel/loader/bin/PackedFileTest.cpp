/*
 * Tests the packed file format from both sides: what PackedFile writes must open again, and layers
 * built by hand must open too. A file is one AMF3 object mapping entry names to XML or bytes,
 * scrambled with ROT128 when secure, then compressed with LZMA. Opening undoes those layers in
 * reverse, so each kind of damage shows up at its own stage with its own reason. The reader must
 * be told whether the file is secure, and the writer rejects entries that could not be read back.
 */
#include "vantel/loader/bin/PackedFile.hpp"

#include "utils/security/ROT128.hpp"
#include "platform/core/Amf3Writer.hpp"
#include "platform/core/Compression.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using bramble::PackedFile;
using platform::Bytes;
using platform::Value;

// Bad XML is recorded as a test failure and an empty document is returned, so the value of a
// failed parse is not read.
platform::xml::XmlDocument xmlOf(const std::string& text)
{
    auto parsed = platform::xml::XmlDocument::parse(text);
    EXPECT_TRUE(parsed.ok()) << parsed.error();
    return parsed.ok() ? parsed.value() : platform::xml::XmlDocument();
}

// The layers written by hand, without the codec: what any packer of the format produces.
Bytes layered(const Value& object, bool secure)
{
    // The order matters: scrambling comes before compression, so a secure file is still valid
    // LZMA. Reading it with the wrong flag therefore fails at the AMF3 stage and not when
    // unpacking.
    Bytes bytes = platform::writeAmf3(object);
    if (secure)
        bramble::ROT128(&bytes);
    return platform::lzmaCompress(bytes);
}

Bytes texture()
{
    // The pattern runs 3, 10, 17 and so on, cut to one byte: index 36 gives 255 and index 37 gives
    // 262, stored as 6. As 7 is odd, any 256 bytes in a row hold every byte value once, so a value
    // damaged by a layer would show.
    Bytes bytes(3000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

TEST(PackedFileTest, PackThenOpenGivesTheEntriesBackInOrder)
{
    for (bool secure : {true, false}) {
        SCOPED_TRACE(secure ? "secure" : "plain");
        PackedFile file;
        file.add("skeleton.xml", xmlOf("<skeleton><bone name=\"head\"/></skeleton>"));
        file.add("texture.atf", texture());
        file.add("texture.xml", xmlOf("<TextureAtlas imagePath=\"texture.atf\"/>"));

        // Both calls need the same flag; a mismatch is a failure, as the malformed cases further
        // down show.
        auto opened = PackedFile::open(file.pack(secure), secure);
        ASSERT_TRUE(opened.ok()) << opened.error();
        const PackedFile& back = opened.value();
        // An XML entry, a byte entry and another XML entry: grouping them by kind when packing or
        // opening would break this order.
        EXPECT_EQ(back.names(), (std::vector<std::string>{"skeleton.xml", "texture.atf", "texture.xml"}));
        ASSERT_NE(back.xml("skeleton.xml"), nullptr);
        EXPECT_EQ(back.xml("skeleton.xml")->root().child("bone").attribute("name"), "head");
        EXPECT_EQ(back.xml("texture.xml")->root().attribute("imagePath"), "texture.atf");
        ASSERT_NE(back.bytes("texture.atf"), nullptr);
        EXPECT_EQ(*back.bytes("texture.atf"), texture());
        // Asking for the other kind, or a name that is not there, gives nothing.
        EXPECT_EQ(back.bytes("texture.xml"), nullptr);
        EXPECT_EQ(back.xml("texture.atf"), nullptr);
        EXPECT_FALSE(back.has("missing.xml"));
    }
}

TEST(PackedFileTest, ReadsTheLayersAsAnyPackerWritesThem)
{
    const Value object = Value::object(
        {{"config.xml", Value::xml("<config><lang id=\"en\"/></config>")}, {"extra.bin", Bytes{1, 2, 3}}});
    for (bool secure : {true, false}) {
        SCOPED_TRACE(secure ? "secure" : "plain");
        auto opened = PackedFile::open(layered(object, secure), secure);
        ASSERT_TRUE(opened.ok()) << opened.error();
        EXPECT_EQ(opened.value().xml("config.xml")->root().child("lang").attribute("id"), "en");
        EXPECT_EQ(*opened.value().bytes("extra.bin"), (Bytes{1, 2, 3}));

        // And the codec writes those layers: unpacked (and unscrambled) it is one AMF3 object.
        auto unpacked = platform::lzmaUncompress(opened.value().pack(secure));
        ASSERT_TRUE(unpacked.ok());
        if (secure)
            bramble::ROT128(&unpacked.value());
        ASSERT_FALSE(unpacked.value().empty());
        // 0x0A is the AMF3 marker for an object, so the first byte shows that the outermost value
        // is one.
        EXPECT_EQ(unpacked.value()[0], 0x0A);
    }
}

TEST(PackedFileTest, DecodeKeepsTheXmlTextAsWrittenAndIgnoresTrailingBytes)
{
    // The declaration, line breaks and indentation would be at risk if the text were parsed and
    // written out again, so comparing the whole string shows that decode() hands over the original
    // text.
    const std::string text = "<?xml version=\"1.0\"?>\n<version>\n  <version>1.1.0</version>\n</version>\n";
    Bytes amf = platform::writeAmf3(Value::object({{"version.xml", Value::xml(text)}}));
    // The extra bytes go in before scrambling and compression, so they sit behind the object
    // inside the unpacked data, and the reader has to stop where the object ends.
    amf.insert(amf.end(), {0xDE, 0xAD});
    bramble::ROT128(&amf);
    auto decoded = PackedFile::decode(platform::lzmaCompress(amf), true);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded.value()["version.xml"].asString(), text);
}

TEST(PackedFileTest, EveryMalformedFileIsAFailureWithItsReason)
{
    Bytes garbage{'h', 'e', 'l', 'l', 'o', 0, 1, 2};
    struct Case {
        const char* what;
        Bytes file;
        bool secure;
        const char* reason;
    };
    // The cases follow the stages of opening: unpacking, the AMF3 object, the kind of each entry
    // against its name, and last the parsing of its XML. The reason shows which stage stopped the
    // file.
    const std::vector<Case> cases = {
        {"not LZMA", garbage, false, "does not unpack"},
        {"empty", Bytes{}, false, "does not unpack"},
        {"truncated LZMA",
         [] {
             // A valid file that lost its last three bytes: an early end must be a failure, not a
             // shorter result.
             Bytes b = layered(Value::object({{"a.xml", Value::xml("<a/>")}}), false);
             b.resize(b.size() - 3);
             return b;
         }(),
         false, "does not unpack"},
        {"LZMA of garbage", platform::lzmaCompress(garbage), false, "not one AMF3 object"},
        {"not an object", layered(Value::array({1, 2}), false), false, "not one AMF3 object"},
        {"a secure file read as plain", layered(Value::object({{"a.xml", Value::xml("<a/>")}}), true), false,
         "not one AMF3 object"},
        {"a plain file read as secure", layered(Value::object({{"a.xml", Value::xml("<a/>")}}), false), true,
         "not one AMF3 object"},
        {"an .xml entry holding bytes", layered(Value::object({{"a.xml", Bytes{1}}}), false), false,
         "entry \"a.xml\" is not an XML document"},
        {"an .xml entry holding text", layered(Value::object({{"a.xml", "<a/>"}}), false), false,
         "entry \"a.xml\" is not an XML document"},
        {"an .atf entry holding XML", layered(Value::object({{"a.atf", Value::xml("<a/>")}}), false), false,
         "entry \"a.atf\" is not a byte array"},
        {"XML that does not parse", layered(Value::object({{"a.xml", Value::xml("<a><b></a>")}}), false),
         false, "entry \"a.xml\" does not parse"},
        {"empty XML", layered(Value::object({{"a.xml", Value::xml("")}}), false), false,
         "entry \"a.xml\" does not parse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto opened = PackedFile::open(c.file, c.secure);
        ASSERT_FALSE(opened.ok());
        EXPECT_NE(opened.error().find(c.reason), std::string::npos) << opened.error();
    }
}

TEST(PackedFileTest, NothingLargerThanTheCapIsUnpacked)
{
    PackedFile file;
    // 4096 equal bytes compress to very little, so the cap has to be compared with the unpacked
    // size. 4096 fits under 8192 and is refused at 1024.
    file.add("big.atf", Bytes(4096, 0x55));
    const Bytes packed = file.pack(false);
    EXPECT_TRUE(PackedFile::open(packed, false, 8192).ok());
    auto refused = PackedFile::open(packed, false, 1024);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("limit"), std::string::npos) << refused.error();

    // A header that declares more than the cap is refused before anything is decoded.
    Bytes lying = packed;
    // In this LZMA header the unpacked size fills bytes 5 to 12, lowest byte first, after one
    // property byte and four bytes of dictionary size. Setting only byte 9 to 1 declares 1 * 256^4
    // = 4294967296 bytes.
    for (int i = 0; i < 8; ++i)
        lying[5 + i] = i == 4 ? 0x01 : 0x00; // 4 GiB
    // No cap is passed, so the default one has to be below the declared size.
    EXPECT_FALSE(PackedFile::open(lying, false).ok());
}

TEST(PackedFileTest, AddingANameAgainReplacesItInPlace)
{
    PackedFile file;
    file.add("a.atf", Bytes{1});
    file.add("b.xml", xmlOf("<b/>"));
    file.add("a.atf", Bytes{2});
    // The replaced entry keeps its first place and is listed once; moving it to the end would give
    // b.xml first.
    EXPECT_EQ(file.names(), (std::vector<std::string>{"a.atf", "b.xml"}));
    EXPECT_EQ(*file.bytes("a.atf"), (Bytes{2}));
}

TEST(PackedFileTest, WhatCouldNotBeOpenedAgainCannotBeWritten)
{
    PackedFile file;
    // The name decides the kind: an .xml entry must be a document, an .atf entry must be bytes,
    // and an empty name is refused for both add() and encode().
    EXPECT_THROW(file.add("a.xml", Bytes{1}), std::invalid_argument);
    EXPECT_THROW(file.add("a.atf", xmlOf("<a/>")), std::invalid_argument);
    EXPECT_THROW(file.add("", Bytes{1}), std::invalid_argument);
    EXPECT_THROW(PackedFile::encode(Value::object({{"", Bytes{1}}}), false), std::invalid_argument);
    // A refused add() must leave nothing behind, not even the name.
    EXPECT_TRUE(file.entries().empty());
}

} // namespace
