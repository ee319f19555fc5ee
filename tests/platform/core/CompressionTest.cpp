/*
 * Checks the zlib and lzma helpers by packing and unpacking small fixed vectors and larger
 * generated buffers. Tests that apply to both formats walk one table of codecs, while the
 * LZMA-only ones edit bytes of two fixed streams that hold the same short text. Failures are
 * expected as a Result that is not ok, and several tests also look at its error text. The offsets
 * used in the edits follow the .lzma layout: one properties byte, four dictionary-size bytes,
 * eight length bytes, then the stream from byte 13.
 */
#include "platform/core/Compression.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>

using platform::Bytes;
using platform::lzmaCompress;
using platform::lzmaUncompress;
using platform::Result;
using platform::zlibCompress;
using platform::zlibUncompress;

namespace {

// Takes two digits at a time and skips spaces between pairs, so "5d 00" gives 0x5d and 0x00. A
// single character left at the end is dropped, and a pair such as "zz" makes std::stoi throw.
Bytes hex(std::string_view s)
{
    Bytes out;
    for (std::size_t i = 0; i + 1 < s.size();) {
        if (s[i] == ' ') {
            ++i;
            continue;
        }
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(s.substr(i, 2)), nullptr, 16)));
        i += 2;
    }
    return out;
}

Bytes bytesOf(std::string_view s)
{
    return Bytes(s.begin(), s.end());
}

// 35 bytes long, which is the 0x23 at byte 5 of the known-length header. Changing this text means
// replacing both vectors below.
const std::string kHello = "hello hello hello hello hello world";

// The known-length form without an end marker, as the runtime writes it.
const Bytes kKnownSize =
    hex("5d 00 00 10 00 23 00 00 00 00 00 00 00 00 34 19 49 ee 8d e9 57 43 86 40 37 b5 55 "
        "ca b2 9a 00");
// The unknown-length form with an end marker, as liblzma's own .lzma writer makes it.
const Bytes kUnknownSize =
    hex("5d 00 00 10 00 ff ff ff ff ff ff ff ff 00 34 19 49 ee 8d e9 57 43 86 40 37 b5 55 "
        "da c0 8d ff ff f8 73 c0 00");

// mt19937 gives the same sequence for the same seed, so a failing run can be repeated.
Bytes randomBytes(std::size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    Bytes out(n);
    for (auto& b : out)
        b = static_cast<std::uint8_t>(rng());
    return out;
}

// Text-like data that compresses well but is not one repeated byte.
Bytes compressibleBytes(std::size_t n)
{
    std::mt19937 rng(7);
    std::string out;
    while (out.size() < n)
        out += "<item id=\"" + std::to_string(rng() % 5000) + "\" price=\"" + std::to_string(rng() % 100) +
               "\"/>\n";
    // The loop stops at or past n, so the last item is cut to reach exactly n bytes.
    out.resize(n);
    return bytesOf(out);
}

struct Codec {
    const char* name;
    std::function<Bytes(const Bytes&)> compress;
    // std::function does not carry default arguments, so calls through the table have to pass the
    // output cap.
    std::function<Result<Bytes>(const Bytes&, std::size_t)> uncompress;
};

const Codec kCodecs[] = {
    {"zlib", zlibCompress, zlibUncompress},
    {"lzma", lzmaCompress, lzmaUncompress},
};

} // namespace

TEST(Compression, LzmaDecodesBothHeaderForms)
{
    for (const Bytes& vector : {kKnownSize, kUnknownSize}) {
        auto plain = lzmaUncompress(vector);
        ASSERT_TRUE(plain.ok()) << plain.error();
        EXPECT_EQ(plain.value(), bytesOf(kHello));
    }
}

TEST(Compression, LzmaWritesTheKnownLengthHeader)
{
    Bytes packed = lzmaCompress(bytesOf(kHello));
    ASSERT_GE(packed.size(), 13u);
    // Compares properties, dictionary size and length, but not the packed stream behind them.
    EXPECT_EQ(Bytes(packed.begin(), packed.begin() + 13), Bytes(kKnownSize.begin(), kKnownSize.begin() + 13));
}

TEST(Compression, RoundTrips)
{
    // The random input is 1,048,593 bytes, just past a power of two, and hardly compresses. Empty
    // input has to survive the trip too.
    const std::pair<const char*, Bytes> inputs[] = {
        {"empty", {}},
        {"one byte", {0x42}},
        {"text", bytesOf(kHello)},
        {"1 MiB random", randomBytes((1u << 20) + 17, 1)},
        {"1.5 MiB compressible", compressibleBytes(3u << 19)},
    };
    for (const Codec& codec : kCodecs) {
        for (const auto& [name, input] : inputs) {
            SCOPED_TRACE(std::string(codec.name) + ": " + name);
            Bytes packed = codec.compress(input);
            auto plain = codec.uncompress(packed, platform::kDefaultMaxUncompressed);
            ASSERT_TRUE(plain.ok()) << plain.error();
            EXPECT_TRUE(plain.value() == input);
        }
    }
}

TEST(Compression, EveryTruncationFails)
{
    for (const Codec& codec : kCodecs) {
        Bytes packed = codec.name == std::string("lzma") ? kKnownSize : zlibCompress(bytesOf(kHello));
        // Starts at 0 to cover empty input and stops one short of the full size, as the whole
        // stream is valid.
        for (std::size_t n = 0; n < packed.size(); ++n) {
            // The cap of 1024 is well above 35 bytes, so a refusal comes from the missing input
            // and not from the cap.
            auto plain = codec.uncompress(
                Bytes(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(n)), 1024);
            EXPECT_FALSE(plain.ok()) << codec.name << " prefix of " << n << " bytes";
            EXPECT_FALSE(plain.error().empty());
        }
    }
    for (std::size_t n = 0; n < kUnknownSize.size(); ++n)
        EXPECT_FALSE(
            lzmaUncompress(Bytes(kUnknownSize.begin(), kUnknownSize.begin() + static_cast<std::ptrdiff_t>(n)))
                .ok())
            << "end-marker form, prefix of " << n << " bytes";
}

TEST(Compression, LzmaRejectsBadHeadersAndStreams)
{
    // Takes the vector by value, so each case edits its own copy and calls can be nested to change
    // two bytes.
    auto with = [](Bytes b, std::size_t at, std::uint8_t value) {
        b[at] = value;
        return b;
    };
    Bytes trailing = kKnownSize;
    trailing.push_back(0);
    // Header numbers have their lowest byte first. 0xff at bytes 3 and 4 therefore declares a
    // dictionary of 0xffff0000 bytes, and 0x02 at byte 8 adds 2 * 2^24 to the length, giving 32
    // MiB + 35.
    const std::pair<const char*, Bytes> cases[] = {
        {"properties out of range", with(kKnownSize, 0, 0xff)},
        {"dictionary beyond the memory limit", with(with(kKnownSize, 3, 0xff), 4, 0xff)},
        {"declared length one short", with(kKnownSize, 5, 34)},
        {"declared length one long", with(kKnownSize, 5, 36)},
        {"declared length far beyond what the stream holds", with(kKnownSize, 8, 0x02)},
        {"first stream byte not zero", with(kKnownSize, 13, 0x80)},
        {"bytes after the stream", trailing},
    };
    for (const auto& [name, input] : cases) {
        auto plain = lzmaUncompress(input);
        EXPECT_FALSE(plain.ok()) << name;
        EXPECT_FALSE(plain.error().empty()) << name;
    }
}

TEST(Compression, LzmaCorruptStreamNeverYieldsTheWrongLength)
{
    // No checksum in this form: a flipped bit may decode to other bytes, but never to another length.
    for (std::size_t at = 13; at < kKnownSize.size(); ++at) {
        // XOR with a nonzero mask always changes the byte. Starting at 13 leaves the header whole,
        // so the declared length stays 35.
        for (std::uint8_t mask : {0x01, 0x10, 0xff}) {
            Bytes bad = kKnownSize;
            bad[at] ^= mask;
            auto plain = lzmaUncompress(bad, 1024);
            if (plain.ok()) {
                EXPECT_EQ(plain.value().size(), kHello.size()) << "byte " << at;
            }
        }
    }
}

TEST(Compression, ZlibRejectsCorruptData)
{
    Bytes packed = zlibCompress(bytesOf(kHello));
    // Bytes 0 and 1 are the zlib header, and the last byte belongs to the Adler-32 checksum that
    // ends the stream.
    for (std::size_t at : {std::size_t{0}, std::size_t{1}, packed.size() / 2, packed.size() - 1}) {
        Bytes bad = packed;
        bad[at] ^= 0x55;
        EXPECT_FALSE(zlibUncompress(bad).ok()) << "byte " << at;
    }
    Bytes trailing = packed;
    trailing.push_back(0);
    EXPECT_FALSE(zlibUncompress(trailing).ok());
    EXPECT_FALSE(zlibUncompress(bytesOf("not compressed at all")).ok());
}

TEST(Compression, LzmaRefusesADeclaredLengthOverTheCap)
{
    Bytes huge = kKnownSize;
    // The length field starts at byte 5, so its sixth byte, at 10, counts in units of 256^5 =
    // 2^40.
    huge[5 + 5] = 0x01; // 2^40 + 35 bytes
    auto plain = lzmaUncompress(huge);
    ASSERT_FALSE(plain.ok());
    EXPECT_NE(plain.error().find("limit"), std::string::npos) << plain.error();

    EXPECT_FALSE(lzmaUncompress(kKnownSize, kHello.size() - 1).ok());
}

TEST(Compression, OutputCapHoldsWhateverTheHeaderSays)
{
    Bytes zeros(1u << 20, 0);
    for (const Codec& codec : kCodecs) {
        SCOPED_TRACE(codec.name);
        Bytes packed = codec.compress(zeros);
        // The cap is inclusive: 1,048,576 bytes pass at that cap and fail at 1,048,575.
        EXPECT_TRUE(codec.uncompress(packed, zeros.size()).ok());
        auto over = codec.uncompress(packed, zeros.size() - 1);
        ASSERT_FALSE(over.ok());
        EXPECT_NE(over.error().find("limit"), std::string::npos) << over.error();
    }
    // The end-marker form names no length: the cap must stop the decoder itself.
    EXPECT_TRUE(lzmaUncompress(kUnknownSize, kHello.size()).ok());
    EXPECT_FALSE(lzmaUncompress(kUnknownSize, kHello.size() - 1).ok());
    // Zero is a real cap, not a way to ask for no limit.
    EXPECT_FALSE(lzmaUncompress(kUnknownSize, 0).ok());
}
