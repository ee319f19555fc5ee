/*
 * Lets tests write byte vectors as readable text and shows bytes as text when a comparison fails.
 * For example, hex turns `06 07 "bar"` into 06 07 62 61 72.
 */
#pragma once

#include "platform/core/Value.hpp"

#include <cstdio>
#include <string>
#include <string_view>

namespace amftest {

// Bytes from "0a 0b 01" with "quoted" runs taken as they stand: the vectors read as written.
inline platform::Bytes hex(std::string_view s)
{
    platform::Bytes out;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == ' ') {
            ++i;
        } else if (s[i] == '"') {
            // A quoted run needs its closing quote and cannot contain a quote itself.
            std::size_t end = s.find('"', i + 1);
            out.insert(out.end(), s.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                       s.begin() + static_cast<std::ptrdiff_t>(end));
            i = end + 1;
        } else {
            // Takes two digits at a time, so a byte below 0x10 needs its leading zero.
            out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(s.substr(i, 2)), nullptr, 16)));
            i += 2;
        }
    }
    return out;
}

// Readable failure output.
inline std::string toHex(const platform::Bytes& bytes)
{
    std::string out;
    // Two digits, a space and the terminator.
    char b[4];
    for (auto byte : bytes) {
        std::snprintf(b, sizeof b, "%02x ", byte);
        out += b;
    }
    if (!out.empty())
        out.pop_back();
    return out;
}

inline platform::Bytes concat(std::initializer_list<platform::Bytes> parts)
{
    platform::Bytes out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace amftest
