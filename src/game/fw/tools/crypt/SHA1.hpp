#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bramble {

// SHA-1 (FIPS 180-4) and HMAC-SHA1 (RFC 2104) over the game's reading of texts: one byte per
// 16-bit character, its low 8 bits. Texts are UTF-8; they are read as UTF-16 code units, so
// U+20AC hashes as 0xAC and a character above U+FFFF as its two surrogates' low bytes. Bytes
// that are not valid UTF-8 count as themselves.
class SHA1 {
public:
    SHA1() = delete;

    using Digest = std::array<std::uint8_t, 20>;

    static constexpr int HEX_FORMAT_LOWERCASE = 0;
    static constexpr int HEX_FORMAT_UPPERCASE = 1;
    static inline const std::string BASE64_PAD_CHARACTER_DEFAULT_COMPLIANCE = "";
    static inline const std::string BASE64_PAD_CHARACTER_RFC_COMPLIANCE = "=";

    // Case of the hex outputs: non-zero gives upper case.
    static inline int hexcase = HEX_FORMAT_LOWERCASE;
    // Written after the 27 Base64 characters of a digest.
    static inline std::string b64pad = BASE64_PAD_CHARACTER_DEFAULT_COMPLIANCE;
    // Bits taken from each character.
    static constexpr int chrsz = 8;

    static std::string hex_sha1(std::string_view text);
    static std::string encrypt(std::string_view text) { return hex_sha1(text); }
    static std::string b64_sha1(std::string_view text);
    // 20 characters U+0000 to U+00FF, one per digest byte, in UTF-8.
    static std::string str_sha1(std::string_view text);

    static std::string hex_hmac_sha1(std::string_view key, std::string_view data);
    static std::string b64_hmac_sha1(std::string_view key, std::string_view data);
    static std::string str_hmac_sha1(std::string_view key, std::string_view data);

    // True when the digest of "abc" is the published one.
    static bool sha1_vm_test();

    // Raw bytes in, raw digest out.
    static Digest digest(std::span<const std::uint8_t> bytes);
    static Digest hmac(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data);

    // The bytes a text stands for as a message (see the class comment).
    static std::vector<std::uint8_t> messageBytes(std::string_view text);

    // Case and pad back to their defaults (tests).
    static void reset();

    // The block function in use: "sha-ni" where the processor has the SHA extensions, else
    // "portable". Tests hash with each one.
    static const char* engine();
    static void usePortableEngine(bool portable);

private:
    static Digest digestText(std::string_view text);
    static Digest hmacText(std::string_view key, std::string_view data);
    static std::string hex(const Digest& d);
    static std::string base64(const Digest& d);
    static std::string latin1(const Digest& d);
};

} // namespace bramble
