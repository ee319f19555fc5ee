/*
 * Checks ByteArray as a growable buffer with one position shared by reads and writes: number
 * layout in both byte orders, failing reads, writes inside and past the end, and compression in
 * place. Because of the shared position, data just written has to be rewound before it can be
 * read.
 */
#include "platform/core/ByteArray.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

using platform::ByteArray;
using platform::Bytes;
using platform::CompressionAlgorithm;
using platform::Endian;

TEST(ByteArray, WritesNumbersInEitherOrder)
{
    struct Case {
        const char* name;
        std::function<void(ByteArray&)> write;
        Bytes big;
    };
    // The expected bytes are in big-endian order. Values wider than their field keep the low bits:
    // 0x1a5 written as a byte leaves a5.
    const Case cases[] = {
        {"byte", [](ByteArray& b) { b.writeByte(-1); }, {0xff}},
        {"byte cut to 8 bits", [](ByteArray& b) { b.writeByte(0x1a5); }, {0xa5}},
        {"short", [](ByteArray& b) { b.writeShort(0x1234); }, {0x12, 0x34}},
        {"short cut to 16 bits", [](ByteArray& b) { b.writeShort(-2); }, {0xff, 0xfe}},
        {"int", [](ByteArray& b) { b.writeInt(-2); }, {0xff, 0xff, 0xff, 0xfe}},
        {"unsigned int", [](ByteArray& b) { b.writeUnsignedInt(0xDEADBEEF); }, {0xde, 0xad, 0xbe, 0xef}},
        {"float", [](ByteArray& b) { b.writeFloat(1.5f); }, {0x3f, 0xc0, 0x00, 0x00}},
        {"double", [](ByteArray& b) { b.writeDouble(-2.0); }, {0xc0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        ByteArray big;
        c.write(big);
        EXPECT_EQ(big.data(), c.big) << c.name;
        ByteArray little;
        little.setEndian(Endian::Little);
        c.write(little);
        // Reversing the whole buffer gives the little-endian form only because each case writes a
        // single number.
        EXPECT_EQ(little.data(), Bytes(c.big.rbegin(), c.big.rend())) << c.name;
    }
}

TEST(ByteArray, ReadsBackWhatItWrote)
{
    for (Endian endian : {Endian::Big, Endian::Little}) {
        ByteArray b;
        b.setEndian(endian);
        b.writeByte(-5);
        b.writeShort(-300);
        b.writeInt(INT32_MIN);
        b.writeUnsignedInt(4000000000u);
        b.writeFloat(-0.375f);
        b.writeDouble(1e-300);
        // The length prefix counts bytes, not characters: the accented letter takes two, so it is
        // 6. writeUTFBytes below writes no prefix, which is why reading it back needs the 3.
        ASSERT_TRUE(b.writeUTF("h\xC3\xA9llo").ok());
        b.writeUTFBytes("raw");
        b.writeBytes({1, 2, 3});
        EXPECT_EQ(b.position(), b.length());
        EXPECT_EQ(b.bytesAvailable(), 0u);

        b.setPosition(0);
        EXPECT_EQ(b.readByte().value(), -5);
        EXPECT_EQ(b.readShort().value(), -300);
        EXPECT_EQ(b.readInt().value(), INT32_MIN);
        EXPECT_EQ(b.readUnsignedInt().value(), 4000000000u);
        EXPECT_EQ(b.readFloat().value(), -0.375f);
        EXPECT_EQ(b.readDouble().value(), 1e-300);
        EXPECT_EQ(b.readUTF().value(), "h\xC3\xA9llo");
        EXPECT_EQ(b.readUTFBytes(3).value(), "raw");
        EXPECT_EQ(b.bytesAvailable(), 3u);
        EXPECT_EQ(b.readBytes(3).value(), (Bytes{1, 2, 3}));
        EXPECT_EQ(b.bytesAvailable(), 0u);
    }

    // A new array over existing bytes starts at position 0 in big-endian order. The same bits are
    // read both ways: ff fe is 65534 or -2, and 80 is 128 or -128.
    ByteArray b(Bytes{0xff, 0xfe, 0x80});
    EXPECT_EQ(b.readUnsignedShort().value(), 0xfffe);
    EXPECT_EQ(b.readUnsignedByte().value(), 0x80);
    b.setPosition(0);
    EXPECT_EQ(b.readShort().value(), -2);
    EXPECT_EQ(b.readByte().value(), -128);
}

TEST(ByteArray, ReadsPastTheEndFailAndKeepThePosition)
{
    // One byte after the position, plus a string prefix that promises five bytes.
    const std::pair<const char*, std::function<bool(ByteArray&)>> reads[] = {
        {"short", [](ByteArray& b) { return b.readShort().ok(); }},
        {"unsigned short", [](ByteArray& b) { return b.readUnsignedShort().ok(); }},
        {"int", [](ByteArray& b) { return b.readInt().ok(); }},
        {"unsigned int", [](ByteArray& b) { return b.readUnsignedInt().ok(); }},
        {"float", [](ByteArray& b) { return b.readFloat().ok(); }},
        {"double", [](ByteArray& b) { return b.readDouble().ok(); }},
        {"bytes", [](ByteArray& b) { return b.readBytes(2).ok(); }},
        {"UTF bytes", [](ByteArray& b) { return b.readUTFBytes(2).ok(); }},
    };
    for (const auto& [name, read] : reads) {
        ByteArray b(Bytes{9, 9, 9, 7});
        // Leaves a single byte, too few for any of the reads above.
        b.setPosition(3);
        EXPECT_FALSE(read(b)) << name;
        EXPECT_EQ(b.position(), 3u) << name;
        // The byte left over must still be readable after the failure.
        EXPECT_EQ(b.readUnsignedByte().value(), 7) << name;
    }

    // The prefix promises five bytes and two follow. The error names position 2, where the text
    // begins, but the array goes back to 0, ahead of the prefix, so the read can be repeated as a
    // whole.
    ByteArray utf(Bytes{0x00, 0x05, 'a', 'b'});
    auto text = utf.readUTF();
    ASSERT_FALSE(text.ok());
    EXPECT_NE(text.error().find("position 2"), std::string::npos) << text.error();
    EXPECT_EQ(utf.position(), 0u);

    ByteArray beyond(Bytes{1});
    // A position past the end is allowed; the bytes available are then 0 and do not wrap around
    // below zero.
    beyond.setPosition(10);
    EXPECT_EQ(beyond.bytesAvailable(), 0u);
    EXPECT_FALSE(beyond.readByte().ok());
}

TEST(ByteArray, WritesOverwriteAndPadPastTheEnd)
{
    ByteArray b(Bytes{1, 2, 3, 4});
    // Overwrites the 2 and the 3 without inserting, so the 4 stays where it was.
    b.setPosition(1);
    b.writeShort(0x0a0b);
    EXPECT_EQ(b.data(), (Bytes{1, 0x0a, 0x0b, 4}));
    // Positions 4 and 5 lie between the old end and the write, and are filled with zeros.
    b.setPosition(6);
    b.writeByte(5);
    EXPECT_EQ(b.data(), (Bytes{1, 0x0a, 0x0b, 4, 0, 0, 5}));

    // One byte more than a 16-bit length can hold. The write must fail before it stores anything,
    // prefix included, so the length stays 7.
    std::string tooLong(0x10000, 'x');
    EXPECT_FALSE(b.writeUTF(tooLong).ok());
    EXPECT_EQ(b.length(), 7u);
    EXPECT_TRUE(b.writeUTF(std::string(0xffff, 'x')).ok());
    EXPECT_EQ(b.length(), 7u + 2 + 0xffff);

    ByteArray far;
    // Moving the position allocates nothing; it is the write that throws, since its end would lie
    // beyond SIZE_MAX, and the array stays empty.
    far.setPosition(SIZE_MAX);
    EXPECT_THROW(far.writeByte(1), std::length_error);
    EXPECT_EQ(far.length(), 0u);

    // Hands the contents over and leaves the array empty with its position at 0, ready for reuse.
    Bytes taken = b.release();
    EXPECT_EQ(taken.size(), 7u + 2 + 0xffff);
    EXPECT_EQ(b.length(), 0u);
    EXPECT_EQ(b.position(), 0u);
}

TEST(ByteArray, CompressesInPlace)
{
    for (CompressionAlgorithm algorithm : {CompressionAlgorithm::Zlib, CompressionAlgorithm::Lzma}) {
        ByteArray b;
        // 4000 bytes repeating every 17 integers, so either algorithm can make them smaller.
        for (int i = 0; i < 1000; ++i)
            b.writeInt(i % 17);
        Bytes plain = b.data();
        b.compress(algorithm);
        EXPECT_LT(b.length(), plain.size());
        // The position ends up behind the compressed data, but at the start after uncompressing,
        // ready for reading.
        EXPECT_EQ(b.position(), b.length());
        ASSERT_TRUE(b.uncompress(algorithm).ok());
        EXPECT_EQ(b.data(), plain);
        EXPECT_EQ(b.position(), 0u);

        ByteArray garbage(Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
        // A position other than 0 shows that a failed uncompress leaves it alone, along with the
        // length.
        garbage.setPosition(3);
        auto status = garbage.uncompress(algorithm);
        EXPECT_FALSE(status.ok());
        EXPECT_FALSE(status.error().empty());
        EXPECT_EQ(garbage.length(), 14u);
        EXPECT_EQ(garbage.position(), 3u);
    }
}
