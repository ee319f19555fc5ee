/*
 * Checks SHA-1 and HMAC-SHA-1 against published digests and against OpenSSL, which serves as the
 * reference for random input. The parameterised tests run with the portable engine and again with
 * the accelerated one where the processor offers it; the plain tests at the end cover how text
 * becomes message bytes and how digests are written out. The engine choice and the output settings
 * are static members, so a test that changes them has to put them back before the next one runs.
 */
#include "fw/tools/crypt/SHA1.hpp"

#include <gtest/gtest.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <random>
#include <string>
#include <vector>

using bramble::SHA1;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes the high half of the byte first and keeps leading zeros, so 0x0A gives "0a" and n bytes
// give 2n characters.
std::string hexOf(const std::uint8_t* d, std::size_t n)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (std::size_t k = 0; k < n; ++k) {
        out += digits[d[k] >> 4];
        out += digits[d[k] & 15];
    }
    return out;
}

std::string hexOf(const SHA1::Digest& d)
{
    return hexOf(d.data(), d.size());
}

// The class and OpenSSL's function are both called SHA1 in the global scope. In front of :: the
// name means the class; in a call it means the function.
std::string opensslSha1(const Bytes& data)
{
    unsigned char out[SHA_DIGEST_LENGTH];
    ::SHA1(data.data(), data.size(), out);
    return hexOf(out, sizeof out);
}

std::string opensslHmac(const Bytes& key, const Bytes& data)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    // HMAC writes the real length here, 20 for SHA-1. The buffer has room for the largest digest,
    // so the rest of it stays unset and must not be printed.
    unsigned int length = 0;
    static const std::uint8_t none = 0; // OpenSSL refuses a null key pointer even with length 0
    HMAC(EVP_sha1(), key.empty() ? &none : key.data(), static_cast<int>(key.size()),
         data.empty() ? &none : data.data(), data.size(), out, &length);
    return hexOf(out, length);
}

// The generator is passed by reference, so successive calls continue one sequence. With the fixed
// seeds used below, a failing length fails again with the same bytes.
Bytes randomBytes(std::mt19937& rng, std::size_t n)
{
    Bytes b(n);
    for (auto& x : b)
        x = static_cast<std::uint8_t>(rng());
    return b;
}

// Runs every test once with each block function the machine has.
class SHA1Test : public ::testing::TestWithParam<bool> {
protected:
    // A parameter of true asks for the portable engine. The reset comes before the choice, so that
    // it cannot undo it.
    void SetUp() override
    {
        SHA1::reset();
        SHA1::usePortableEngine(GetParam());
        // With false, an engine still named "portable" means there is nothing faster here. Without
        // the skip the portable code would run twice, the second time under the name
        // "accelerated".
        if (!GetParam() && std::string(SHA1::engine()) == "portable")
            GTEST_SKIP() << "no SHA extensions on this processor";
    }
    // GoogleTest calls this after a skip as well, so the engine choice never carries over into the
    // plain tests.
    void TearDown() override
    {
        SHA1::usePortableEngine(false);
        SHA1::reset();
    }
};

} // namespace

// The lambda names the runs, so a failure reads Engines/SHA1Test.PublishedVectors/portable instead
// of ending in an index.
INSTANTIATE_TEST_SUITE_P(Engines, SHA1Test, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "portable" : "accelerated"; });

TEST_P(SHA1Test, PublishedVectors)
{
    struct Row {
        std::string text;
        const char* hex;
    };
    // The third text has 56 bytes: with the 0x80 marker and the 8-byte length it needs 65, one
    // more than a block, so the padding spills into a second block. The million characters fill
    // exactly 15625 blocks, which leaves the padding a block of its own.
    const Row rows[] = {
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(SHA1::hex_sha1(r.text), r.hex) << r.text.substr(0, 20);
    EXPECT_TRUE(SHA1::sha1_vm_test());
}

TEST_P(SHA1Test, MatchesOpenSslOverManyLengths)
{
    std::mt19937 rng(1234);
    std::vector<std::size_t> lengths;
    // Lengths 0 to 300 meet each remainder modulo 64 at least four times. The longer ones add
    // exact blocks (4096 is 64 of them), one byte short or over, and 13 bytes beyond a mebibyte.
    for (std::size_t n = 0; n <= 300; ++n)
        lengths.push_back(n);
    for (std::size_t n : {4095u, 4096u, 65537u, 1048576u + 13u})
        lengths.push_back(n);
    for (std::size_t n : lengths) {
        Bytes data = randomBytes(rng, n);
        ASSERT_EQ(hexOf(SHA1::digest(data)), opensslSha1(data)) << "length " << n;
    }
}

TEST_P(SHA1Test, HmacMatchesOpenSslForShortBlockAndLongKeys)
{
    std::mt19937 rng(99);
    // A key of up to 64 bytes is filled with zeros to a block, while a longer one is hashed first,
    // hence 63, 64 and 65.
    for (std::size_t keyLength : {0u, 1u, 20u, 63u, 64u, 65u, 100u, 300u}) {
        // The inner hash takes a whole key block before the data, so 55 is the last length whose
        // padding still fits the next block, and 56 needs one more. 119 is the same edge a block
        // later.
        for (std::size_t dataLength : {0u, 1u, 55u, 56u, 64u, 119u, 300u, 5000u}) {
            Bytes key = randomBytes(rng, keyLength);
            Bytes data = randomBytes(rng, dataLength);
            ASSERT_EQ(hexOf(SHA1::hmac(key, data)), opensslHmac(key, data))
                << "key " << keyLength << " data " << dataLength;
        }
    }
}

TEST_P(SHA1Test, HmacPublishedVectors)
{
    struct Row {
        std::string key;
        std::string data;
        const char* hex;
    };
    const Row rows[] = {
        {std::string(20, '\x0b'), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00"},
        {"Jefe", "what do ya want for nothing?", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
    };
    for (const Row& r : rows) {
        // 0xaa is not UTF-8 on its own: such bytes count as themselves.
        EXPECT_EQ(SHA1::hex_hmac_sha1(r.key, r.data), r.hex) << r.data;
    }
}

// A character above U+FFFF counts as two units: U+1F600 is D83D DE00 and gives 3D 00. Sequences
// that are not valid UTF-8 are not dropped or replaced; each of their bytes stands for itself.
TEST(SHA1TextTest, EachCharacterGivesTheLowByteOfItsUtf16Units)
{
    struct Row {
        const char* name;
        std::string text;
        Bytes bytes;
    };
    const Row rows[] = {
        {"ascii", "az09", {'a', 'z', '0', '9'}},
        {"latin-1", "caf\xC3\xA9 \xC3\xBF", {'c', 'a', 'f', 0xE9, ' ', 0xFF}},
        {"euro sign", "\xE2\x82\xAC", {0xAC}},
        {"above U+FFFF: two surrogates", "\xF0\x9F\x98\x80", {0x3D, 0x00}},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", {0xFF, 0xFF}},
        {"stray continuation", "a\x80z", {'a', 0x80, 'z'}},
        {"cut sequence", "\xE2\x82", {0xE2, 0x82}},
        {"overlong", "\xC0\xAF", {0xC0, 0xAF}},
        {"encoded surrogate", "\xED\xA0\x80", {0xED, 0xA0, 0x80}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {0xF4, 0x90, 0x80, 0x80}},
        {"nul", std::string("a\0b", 3), {'a', 0, 'b'}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(SHA1::messageBytes(r.text), r.bytes) << r.name;
        EXPECT_EQ(SHA1::hex_sha1(r.text), opensslSha1(r.bytes)) << r.name;
    }
    // U+20AC and U+00AC share the low byte AC, so different texts can have the same digest. That
    // follows from the conversion and is expected here.
    EXPECT_EQ(SHA1::hex_sha1("\xE2\x82\xAC"), SHA1::hex_sha1("\xC2\xAC"));
}

TEST(SHA1TextTest, OutputFormsAndSettings)
{
    SHA1::reset();
    EXPECT_EQ(SHA1::hex_sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(SHA1::encrypt("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // 20 bytes make six groups of three and two bytes over, so 27 characters; the pad setting
    // below adds the one "=" that completes the last group.
    EXPECT_EQ(SHA1::b64_sha1("abc"), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0");
    EXPECT_EQ(SHA1::hex_hmac_sha1("key", "The quick brown fox jumps over the lazy dog"),
              "de7c9b85b8b78aa6bc8a7a36f70a90701c9db4d9");
    EXPECT_EQ(SHA1::b64_hmac_sha1("key", "The quick brown fox jumps over the lazy dog"),
              "3nybhbi3iqa8ino29wqQcBydtNk");

    SHA1::hexcase = SHA1::HEX_FORMAT_UPPERCASE;
    SHA1::b64pad = SHA1::BASE64_PAD_CHARACTER_RFC_COMPLIANCE;
    EXPECT_EQ(SHA1::hex_sha1("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_EQ(SHA1::hex_hmac_sha1("key", "The quick brown fox jumps over the lazy dog"),
              "DE7C9B85B8B78AA6BC8A7A36F70A90701C9DB4D9");
    EXPECT_EQ(SHA1::b64_sha1("abc"), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
    EXPECT_EQ(SHA1::b64_hmac_sha1("key", "The quick brown fox jumps over the lazy dog"),
              "3nybhbi3iqa8ino29wqQcBydtNk=");
    // The self-test has to hold with upper-case output too.
    EXPECT_TRUE(SHA1::sha1_vm_test());
    SHA1::reset();

    // One character per digest byte: read back as code points, they are the digest.
    auto codePoints = [](const std::string& utf8) {
        Bytes out;
        for (std::size_t i = 0; i < utf8.size(); ++i) {
            auto c = static_cast<std::uint8_t>(utf8[i]);
            if (c < 0x80) {
                out.push_back(c);
            } else {
                // Code points 0x80 to 0xFF take two bytes in UTF-8: C2 A9 gives (2 << 6) | 0x29 =
                // 0xA9. Longer sequences cannot occur, as a digest byte ends at 0xFF.
                out.push_back(static_cast<std::uint8_t>(((c & 0x1F) << 6) | (utf8[i + 1] & 0x3F)));
                ++i;
            }
        }
        return out;
    };
    SHA1::Digest abc = SHA1::digest(Bytes{'a', 'b', 'c'});
    EXPECT_EQ(codePoints(SHA1::str_sha1("abc")), Bytes(abc.begin(), abc.end()));
    SHA1::Digest keyed = SHA1::hmac(Bytes{'k'}, Bytes{'d'});
    EXPECT_EQ(codePoints(SHA1::str_hmac_sha1("k", "d")), Bytes(keyed.begin(), keyed.end()));
    // The keyed text forms read key and data the same way as the plain ones.
    EXPECT_EQ(SHA1::hex_hmac_sha1("\xE2\x82\xAC", "\xC3\xA9"), opensslHmac(Bytes{0xAC}, Bytes{0xE9}));
}
