/*
 * Converts bytes to Base64 text and back. Both directions use the same alphabet, the decoder
 * through a 256-entry table computed from it at compile time. The decoder collects six bits per
 * character into a group, counts padding apart from it, and settles an unfinished group after the
 * loop.
 */
#include "platform/core/Base64.hpp"

#include <array>
#include <cstdint>

namespace platform {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Both marks are negative, so they cannot collide with the sextets 0 to 63.
constexpr std::int8_t kWhitespace = -2;
constexpr std::int8_t kInvalid = -1;

constexpr std::array<std::int8_t, 256> makeDecodeTable()
{
    std::array<std::int8_t, 256> table{};
    table.fill(kInvalid);
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    for (unsigned char c : {' ', '\t', '\n', '\r', '\f', '\v'})
        table[c] = kWhitespace;
    return table;
}

constexpr auto kDecode = makeDecodeTable();

} // namespace

std::string base64Encode(const Bytes& bytes)
{
    std::string out;
    // Rounds up to whole groups: 4 bytes reserve 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    std::size_t rest = bytes.size() - i;
    if (rest) {
        // Absent bytes count as zero bits: the single byte 0x4D gives sextets 19 and 16, written
        // "TQ==".
        std::uint32_t n = bytes[i] << 16;
        if (rest == 2)
            n |= bytes[i + 1] << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

Result<Bytes> base64Decode(std::string_view text)
{
    Bytes out;
    out.reserve(text.size() / 4 * 3 + 3);
    std::uint32_t group = 0; // sextets of the group being read
    std::size_t inGroup = 0;
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        std::int8_t sextet = kDecode[c];
        if (sextet == kWhitespace)
            continue;
        // The table marks '=' as invalid, so it has to be caught before that check.
        if (c == '=') {
            // Padding only ends a group of two or three characters, and only fills it.
            if (inGroup + padding < 2 || inGroup + padding >= 4)
                return Result<Bytes>::failure("Base64: misplaced padding at offset " + std::to_string(i));
            ++padding;
            continue;
        }
        if (sextet == kInvalid)
            return Result<Bytes>::failure("Base64: invalid character at offset " + std::to_string(i));
        // Only whitespace or more padding may follow padding, so two joined encodings such as
        // "TQ==TQ==" fail here.
        if (padding)
            return Result<Bytes>::failure("Base64: data after padding at offset " + std::to_string(i));
        group = (group << 6) | static_cast<std::uint32_t>(sextet);
        if (++inGroup == 4) {
            out.push_back(static_cast<std::uint8_t>(group >> 16));
            out.push_back(static_cast<std::uint8_t>(group >> 8));
            out.push_back(static_cast<std::uint8_t>(group));
            group = 0;
            inGroup = 0;
        }
    }
    // Padding may be left out whole but not in part: "TQ" and "TQ==" both decode, "TQ=" fails.
    if (padding && inGroup + padding != 4)
        return Result<Bytes>::failure("Base64: incomplete padding");
    switch (inGroup) {
    case 0:
        break;
    case 1:
        return Result<Bytes>::failure("Base64: truncated group (a single character is left over)");
    case 2:
        // Two characters carry 12 bits for one byte. If the 4 spare bits were ignored, "TR=="
        // would decode to the same byte as "TQ==".
        if (group & 0xF)
            return Result<Bytes>::failure("Base64: non-zero bits in the last character");
        out.push_back(static_cast<std::uint8_t>(group >> 4));
        break;
    case 3:
        // Three characters carry 18 bits for two bytes, which leaves 2 spare bits.
        if (group & 0x3)
            return Result<Bytes>::failure("Base64: non-zero bits in the last character");
        out.push_back(static_cast<std::uint8_t>(group >> 10));
        out.push_back(static_cast<std::uint8_t>(group >> 2));
        break;
    }
    return out;
}

} // namespace platform
