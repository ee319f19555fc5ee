#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// One step of reading UTF-8 text: the sequence that starts at `i`.
// A well-formed sequence gives valid, its length and its code point. An ill-formed one gives
// not valid and, as length, its maximal subpart (at least one byte): what a decoder replaces by
// one U+FFFD. Overlong forms, surrogates and code points above U+10FFFF are ill-formed.
struct Utf8Step {
    std::size_t length;
    bool valid;
    char32_t codePoint;
};

inline Utf8Step utf8Step(const std::uint8_t* s, std::size_t n, std::size_t i)
{
    const std::uint8_t c = s[i];
    if (c < 0x80)
        return {1, true, c};
    // The lead byte gives the length and the range allowed for the second byte.
    std::size_t length = 0;
    std::uint8_t lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0)
            lo = 0xA0;
        else if (c == 0xED)
            hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0)
            lo = 0x90;
        else if (c == 0xF4)
            hi = 0x8F;
    }
    if (length == 0)
        return {1, false, 0};
    std::size_t good = 1;
    while (good < length && i + good < n) {
        const std::uint8_t next = s[i + good];
        const bool inRange = good == 1 ? (next >= lo && next <= hi) : (next >= 0x80 && next <= 0xBF);
        if (!inRange)
            break;
        ++good;
    }
    if (good < length)
        return {good, false, 0};
    char32_t cp = c & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k)
        cp = (cp << 6) | (s[i + k] & 0x3F);
    return {length, true, cp};
}

// The code point written as UTF-8; one that is not a character (a surrogate, above U+10FFFF)
// writes nothing.
inline void utf8Append(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        if (cp >= 0xD800 && cp <= 0xDFFF)
            return;
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp <= 0x10FFFF) {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace platform
