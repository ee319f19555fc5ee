/*
 * Computes SHA-1 and HMAC-SHA1 and writes digests as hex, Base64 or UTF-8 text. The text functions
 * turn their input into message bytes, skipping the conversion for pure ASCII, and hand them to
 * digest() or hmac(). Those feed a Hasher, which cuts the message into 64-byte blocks and adds the
 * padding. The blocks go through a function pointer shared by the whole program, set on first use
 * to the SHA-instruction or the portable routine. Both routines advance the same five state words,
 * so they are interchangeable.
 */
#include "fw/tools/crypt/SHA1.hpp"

#include "platform/core/Utf8.hpp"

#include <algorithm>
#include <cstring>

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace bramble {

namespace {

using Compress = void (*)(std::uint32_t* state, const std::uint8_t* blocks, std::size_t count);

// Rotates left. n must be 1 to 31, since n = 0 would shift by 32, which is undefined; the rounds
// use 1, 5 and 30.
inline std::uint32_t rol(std::uint32_t x, int n)
{
    return (x << n) | (x >> (32 - n));
}

inline std::uint32_t load32be(const std::uint8_t* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}

// The 80 rounds fully unrolled, the schedule kept as a ring of 16 words. Each round macro
// renames the five working variables instead of moving them.
#define BR_W0(i) (w[i] = load32be(p + 4 * (i)))
// Word i comes from words i-3, i-8, i-14 and i-16, written modulo 16 as i+13, i+8, i+2 and i. For
// i = 16 that is w[13], w[8], w[2] and w[0], and the result replaces w[0], which no later word
// needs. Each word must therefore be made once and in order.
#define BR_W(i) (w[(i)&15] = rol(w[((i) + 13) & 15] ^ w[((i) + 8) & 15] ^ w[((i) + 2) & 15] ^ w[(i)&15], 1))
// Picks bits of c where b is set and bits of d where it is clear, without needing a NOT.
#define BR_CH(b, c, d) ((d) ^ ((b) & ((c) ^ (d))))
#define BR_PAR(b, c, d) ((b) ^ (c) ^ (d))
// Each result bit is the value held by at least two of the three inputs.
#define BR_MAJ(b, c, d) (((b) & (c)) | ((d) & ((b) | (c))))
// WI has side effects (it stores into w), so it must appear exactly once in the expansion. The new
// value lands in e, which the next round calls a.
#define BR_ROUND(F, K, WI, a, b, c, d, e)                                                                    \
    e += rol(a, 5) + F(b, c, d) + K + WI;                                                                    \
    b = rol(b, 30);
// After five rounds the renaming has come full circle, so each BR_FIVE can start again from a, b,
// c, d, e.
#define BR_FIVE(F, K, WX, i)                                                                                 \
    BR_ROUND(F, K, WX(i), a, b, c, d, e)                                                                     \
    BR_ROUND(F, K, WX(i + 1), e, a, b, c, d)                                                                 \
    BR_ROUND(F, K, WX(i + 2), d, e, a, b, c)                                                                 \
    BR_ROUND(F, K, WX(i + 3), c, d, e, a, b)                                                                 \
    BR_ROUND(F, K, WX(i + 4), b, c, d, e, a)

void compressPortable(std::uint32_t* s, const std::uint8_t* p, std::size_t count)
{
    constexpr std::uint32_t K0 = 0x5A827999, K1 = 0x6ED9EBA1, K2 = 0x8F1BBCDC, K3 = 0xCA62C1D6;
    for (; count > 0; --count, p += 64) {
        std::uint32_t w[16];
        std::uint32_t a = s[0], b = s[1], c = s[2], d = s[3], e = s[4];
        // Words 0 to 15 are read from the block and later ones derived from the ring. The switch
        // falls inside a run of five, so rounds 15 to 19 are spelled out one by one.
        BR_FIVE(BR_CH, K0, BR_W0, 0)
        BR_FIVE(BR_CH, K0, BR_W0, 5)
        BR_FIVE(BR_CH, K0, BR_W0, 10)
        BR_ROUND(BR_CH, K0, BR_W0(15), a, b, c, d, e)
        BR_ROUND(BR_CH, K0, BR_W(16), e, a, b, c, d)
        BR_ROUND(BR_CH, K0, BR_W(17), d, e, a, b, c)
        BR_ROUND(BR_CH, K0, BR_W(18), c, d, e, a, b)
        BR_ROUND(BR_CH, K0, BR_W(19), b, c, d, e, a)
        BR_FIVE(BR_PAR, K1, BR_W, 20)
        BR_FIVE(BR_PAR, K1, BR_W, 25)
        BR_FIVE(BR_PAR, K1, BR_W, 30)
        BR_FIVE(BR_PAR, K1, BR_W, 35)
        BR_FIVE(BR_MAJ, K2, BR_W, 40)
        BR_FIVE(BR_MAJ, K2, BR_W, 45)
        BR_FIVE(BR_MAJ, K2, BR_W, 50)
        BR_FIVE(BR_MAJ, K2, BR_W, 55)
        BR_FIVE(BR_PAR, K3, BR_W, 60)
        BR_FIVE(BR_PAR, K3, BR_W, 65)
        BR_FIVE(BR_PAR, K3, BR_W, 70)
        BR_FIVE(BR_PAR, K3, BR_W, 75)
        s[0] += a;
        s[1] += b;
        s[2] += c;
        s[3] += d;
        s[4] += e;
    }
}

#undef BR_W0
#undef BR_W
#undef BR_CH
#undef BR_PAR
#undef BR_MAJ
#undef BR_ROUND
#undef BR_FIVE

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))

// The processor's SHA extensions: four rounds per instruction. Lanes hold A (or E) in the
// top word; the message words are byte-swapped into the same order.
__attribute__((target("sha,sse4.1,ssse3"))) void compressShaNi(std::uint32_t* s, const std::uint8_t* p,
                                                               std::size_t count)
{
    // Reverses all 16 bytes of a load, which both turns the big-endian words into native ones and
    // puts the first word in the top lane.
    const __m128i swap = _mm_set_epi64x(0x0001020304050607LL, 0x08090a0b0c0d0e0fLL);
    // 0x1B reverses the four lanes, so s[0] (A) ends up on top; the same shuffle undoes it before
    // the store.
    __m128i abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)), 0x1B);
    __m128i e0 = _mm_set_epi32(static_cast<int>(s[4]), 0, 0, 0);
    for (; count > 0; --count, p += 64) {
        const __m128i abcdSave = abcd;
        // Kept for the end of the block, where sha1nexte rotates the A of four rounds earlier by
        // 30 to get the final E and adds this saved one in a single step.
        const __m128i eSave = e0;
        __m128i m[4];
        for (int j = 0; j < 4; ++j)
            m[j] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * j)), swap);
        __m128i e1;
        // Group g is rounds 4g..4g+3. Its words are in m[g % 4]; the same group also works on the
        // words of groups g+1 (msg2), g+2 (xor) and g+3 (msg1).
#define BR_GROUP(g, ein, eout, f)                                                                            \
    ein = (g) == 0 ? _mm_add_epi32(ein, m[0]) : _mm_sha1nexte_epu32(ein, m[(g) % 4]);                        \
    eout = abcd;                                                                                             \
    if ((g) >= 3 && (g) <= 18)                                                                               \
        m[((g) + 1) % 4] = _mm_sha1msg2_epu32(m[((g) + 1) % 4], m[(g) % 4]);                                 \
    abcd = _mm_sha1rnds4_epu32(abcd, ein, f);                                                                \
    if ((g) >= 1 && (g) <= 16)                                                                               \
        m[((g) + 3) % 4] = _mm_sha1msg1_epu32(m[((g) + 3) % 4], m[(g) % 4]);                                 \
    if ((g) >= 2 && (g) <= 17)                                                                               \
        m[((g) + 2) % 4] = _mm_xor_si128(m[((g) + 2) % 4], m[(g) % 4]);
        // e0 and e1 swap roles from group to group: eout saves abcd before the four rounds, and
        // the next group derives its E from the top word of that copy. Group 0 adds E plainly
        // because the incoming state holds it already rotated. The last argument selects the round
        // function and constant and changes every five groups, that is every 20 rounds.
        BR_GROUP(0, e0, e1, 0)
        BR_GROUP(1, e1, e0, 0)
        BR_GROUP(2, e0, e1, 0)
        BR_GROUP(3, e1, e0, 0)
        BR_GROUP(4, e0, e1, 0)
        BR_GROUP(5, e1, e0, 1)
        BR_GROUP(6, e0, e1, 1)
        BR_GROUP(7, e1, e0, 1)
        BR_GROUP(8, e0, e1, 1)
        BR_GROUP(9, e1, e0, 1)
        BR_GROUP(10, e0, e1, 2)
        BR_GROUP(11, e1, e0, 2)
        BR_GROUP(12, e0, e1, 2)
        BR_GROUP(13, e1, e0, 2)
        BR_GROUP(14, e0, e1, 2)
        BR_GROUP(15, e1, e0, 3)
        BR_GROUP(16, e0, e1, 3)
        BR_GROUP(17, e1, e0, 3)
        BR_GROUP(18, e0, e1, 3)
        BR_GROUP(19, e1, e0, 3)
#undef BR_GROUP
        e0 = _mm_sha1nexte_epu32(e0, eSave);
        abcd = _mm_add_epi32(abcd, abcdSave);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(s), _mm_shuffle_epi32(abcd, 0x1B));
    s[4] = static_cast<std::uint32_t>(_mm_extract_epi32(e0, 3));
}

// compressShaNi is compiled for instructions the rest of the program doesn't assume, so it may
// only run when this returns true. Leaf 1 reports SSSE3 (ECX bit 9) and SSE4.1 (ECX bit 19), leaf
// 7 the SHA extensions (EBX bit 29). A processor lacking either leaf gets the portable routine.
bool cpuHasShaNi()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d))
        return false;
    const bool ssse3 = c & (1u << 9), sse41 = c & (1u << 19);
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d))
        return false;
    return ssse3 && sse41 && (b & (1u << 29));
}

Compress bestCompress()
{
    return cpuHasShaNi() ? compressShaNi : compressPortable;
}
#else
Compress bestCompress()
{
    return compressPortable;
}
#endif

// Chosen on first use rather than at static initialisation, which may already hash elsewhere.
Compress gCompress = nullptr;

Compress compress()
{
    if (!gCompress)
        gCompress = bestCompress();
    return gCompress;
}

// Running SHA-1 over pieces of a message.
class Hasher {
public:
    // Fills a partly used buffer first, then hashes whole blocks straight from the caller's
    // memory, and buffers only the tail. On return _buffered is below 64, which finish() relies
    // on. With 10 bytes buffered, 150 more complete one block with 54, hash one directly from the
    // remaining 96 and leave 32.
    void update(const std::uint8_t* data, std::size_t size)
    {
        _total += size;
        if (_buffered > 0) {
            std::size_t take = std::min(size, std::size_t(64) - _buffered);
            std::memcpy(_buffer + _buffered, data, take);
            _buffered += take;
            data += take;
            size -= take;
            if (_buffered < 64)
                return;
            compress()(_state, _buffer, 1);
            _buffered = 0;
        }
        if (size >= 64) {
            compress()(_state, data, size / 64);
            data += size / 64 * 64;
            size %= 64;
        }
        if (size > 0) {
            std::memcpy(_buffer, data, size);
            _buffered = size;
        }
    }

    // Ends the message by running the padding through update(), which changes the state, so a
    // Hasher gives one digest and is then used up.
    SHA1::Digest finish()
    {
        // Taken before the padding goes through update(), which would add to _total.
        std::uint64_t bits = _total * 8;
        std::uint8_t pad[72] = {0x80};
        // The 0x80 byte and zeros must reach offset 56 of a block, leaving 8 bytes for the bit
        // count. "abc" takes 53 + 8 bytes, filling one block. With 56 bytes buffered the count no
        // longer fits, so 64 + 8 run into a second block; that is the longest case and sets the
        // size of pad.
        std::size_t padLength = (_buffered < 56 ? 56 : 120) - _buffered;
        for (int n = 0; n < 8; ++n)
            pad[padLength + n] = static_cast<std::uint8_t>(bits >> (56 - 8 * n));
        update(pad, padLength + 8);
        SHA1::Digest out;
        for (int n = 0; n < 5; ++n)
            for (int k = 0; k < 4; ++k)
                out[4 * n + k] = static_cast<std::uint8_t>(_state[n] >> (24 - 8 * k));
        return out;
    }

private:
    std::uint32_t _state[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    std::uint8_t _buffer[64];
    std::size_t _buffered = 0;
    std::uint64_t _total = 0;
};

// ORs all bytes together and looks at the top bit once at the end; empty text counts as ASCII.
bool isAscii(std::string_view text)
{
    unsigned char acc = 0;
    for (char c : text)
        acc |= static_cast<unsigned char>(c);
    return acc < 0x80;
}

std::span<const std::uint8_t> asBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Appends a character U+0000..U+00FF in UTF-8.
void appendLatin1(std::string& out, std::uint8_t byte)
{
    if (byte < 0x80) {
        out += static_cast<char>(byte);
    } else {
        out += static_cast<char>(0xC0 | (byte >> 6));
        out += static_cast<char>(0x80 | (byte & 0x3F));
    }
}

} // namespace

std::vector<std::uint8_t> SHA1::messageBytes(std::string_view text)
{
    // Never longer than the text: every character takes at least as many bytes as it gives.
    std::vector<std::uint8_t> out(text.size());
    std::uint8_t* o = out.data();
    const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        std::uint8_t c = s[i];
        if (c < 0x80) {
            *o++ = c;
            ++i;
            continue;
        }
        // For example C3 A9 decodes to U+00E9 and gives the single byte E9.
        const platform::Utf8Step step = platform::utf8Step(s, n, i);
        if (!step.valid) {
            // An ill-formed byte counts as itself.
            *o++ = c;
            ++i;
            continue;
        }
        const std::size_t length = step.length;
        std::uint32_t cp = step.codePoint;
        // U+1F600 becomes 0xF600 after the subtraction: 0xF600 >> 10 is 3D and the low byte is 00,
        // matching the surrogates D83D DE00.
        if (cp < 0x10000) {
            *o++ = static_cast<std::uint8_t>(cp);
        } else {
            // The low bytes of the two surrogates.
            cp -= 0x10000;
            *o++ = static_cast<std::uint8_t>(cp >> 10);
            *o++ = static_cast<std::uint8_t>(cp);
        }
        i += length;
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return out;
}

SHA1::Digest SHA1::digest(std::span<const std::uint8_t> bytes)
{
    Hasher h;
    h.update(bytes.data(), bytes.size());
    return h.finish();
}

// Hashes the inner pad and data, then the outer pad and that digest. The key must fill exactly one
// block: a longer one is replaced by its 20-byte digest, a shorter one is extended with the zeros
// block starts with. A key of exactly 64 bytes is used as it is.
SHA1::Digest SHA1::hmac(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data)
{
    std::uint8_t block[64] = {};
    if (key.size() > 64) {
        Digest shortKey = digest(key);
        std::memcpy(block, shortKey.data(), shortKey.size());
    } else if (!key.empty()) {
        std::memcpy(block, key.data(), key.size());
    }
    std::uint8_t pad[64];
    for (int n = 0; n < 64; ++n)
        pad[n] = block[n] ^ 0x36;
    Hasher inner;
    inner.update(pad, 64);
    inner.update(data.data(), data.size());
    Digest innerDigest = inner.finish();
    for (int n = 0; n < 64; ++n)
        pad[n] = block[n] ^ 0x5C;
    Hasher outer;
    outer.update(pad, 64);
    outer.update(innerDigest.data(), innerDigest.size());
    return outer.finish();
}

SHA1::Digest SHA1::digestText(std::string_view text)
{
    // ASCII text is already its own message, so it is hashed in place without a copy.
    if (isAscii(text))
        return digest(asBytes(text));
    return digest(messageBytes(text));
}

SHA1::Digest SHA1::hmacText(std::string_view key, std::string_view data)
{
    std::vector<std::uint8_t> keyBytes = messageBytes(key);
    if (isAscii(data))
        return hmac(keyBytes, asBytes(data));
    return hmac(keyBytes, messageBytes(data));
}

std::string SHA1::hex(const Digest& d)
{
    const char* digits = hexcase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(40);
    for (std::uint8_t b : d) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

std::string SHA1::base64(const Digest& d)
{
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve(28);
    std::size_t n = 0;
    // Six rounds use 18 of the 20 bytes and write 24 characters; n is 18 afterwards, which the
    // tail below depends on.
    for (; n + 3 <= d.size(); n += 3) {
        std::uint32_t v = (std::uint32_t(d[n]) << 16) | (std::uint32_t(d[n + 1]) << 8) | d[n + 2];
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += alphabet[v & 63];
    }
    // 20 bytes leave two: three characters and one pad.
    std::uint32_t v = (std::uint32_t(d[n]) << 16) | (std::uint32_t(d[n + 1]) << 8);
    out += alphabet[(v >> 18) & 63];
    out += alphabet[(v >> 12) & 63];
    out += alphabet[(v >> 6) & 63];
    out += b64pad;
    return out;
}

std::string SHA1::latin1(const Digest& d)
{
    std::string out;
    // Bytes from 0x80 up take two UTF-8 bytes, so 20 digest bytes need at most 40.
    out.reserve(40);
    for (std::uint8_t b : d)
        appendLatin1(out, b);
    return out;
}

std::string SHA1::hex_sha1(std::string_view text)
{
    return hex(digestText(text));
}
std::string SHA1::b64_sha1(std::string_view text)
{
    return base64(digestText(text));
}
std::string SHA1::str_sha1(std::string_view text)
{
    return latin1(digestText(text));
}

std::string SHA1::hex_hmac_sha1(std::string_view key, std::string_view data)
{
    return hex(hmacText(key, data));
}
std::string SHA1::b64_hmac_sha1(std::string_view key, std::string_view data)
{
    return base64(hmacText(key, data));
}
std::string SHA1::str_hmac_sha1(std::string_view key, std::string_view data)
{
    return latin1(hmacText(key, data));
}

bool SHA1::sha1_vm_test()
{
    // The digest itself, whatever case the hex output is set to.
    return hex(digestText("abc")) == (hexcase ? "A9993E364706816ABA3E25717850C26C9CD0D89D"
                                              : "a9993e364706816aba3e25717850c26c9cd0d89d");
}

void SHA1::reset()
{
    hexcase = HEX_FORMAT_LOWERCASE;
    b64pad = BASE64_PAD_CHARACTER_DEFAULT_COMPLIANCE;
}

const char* SHA1::engine()
{
    return compress() == compressPortable ? "portable" : "sha-ni";
}

// Passing false repeats the processor check rather than forcing the SHA instructions, so engine()
// may still answer "portable".
void SHA1::usePortableEngine(bool portable)
{
    gCompress = portable ? compressPortable : bestCompress();
}

} // namespace bramble
