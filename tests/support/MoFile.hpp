#pragma once

#include "platform/core/Value.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

namespace testing_support {

// The bytes of a small little-endian .mo catalogue without a hash table (so lookups go by
// binary search over the sorted originals), holding a UTF-8 header and the given texts.
inline platform::Bytes moFile(const std::map<std::string, std::string>& texts)
{
    std::map<std::string, std::string> entries = texts; // sorted by bytes, as the format wants
    entries[""] = "Content-Type: text/plain; charset=UTF-8\n";

    const auto count = static_cast<std::uint32_t>(entries.size());
    const std::uint32_t originals = 28;
    const std::uint32_t translations = originals + 8 * count;
    std::uint32_t next = translations + 8 * count;

    platform::Bytes out(next, 0);
    auto put = [&](std::uint32_t pos, std::uint32_t value) {
        for (int n = 0; n < 4; ++n)
            out[pos + n] = static_cast<std::uint8_t>(value >> (8 * n));
    };
    auto append = [&](std::uint32_t table, std::uint32_t index, const std::string& text) {
        put(table + 8 * index, static_cast<std::uint32_t>(text.size()));
        put(table + 8 * index + 4, next);
        out.insert(out.end(), text.begin(), text.end());
        out.push_back(0);
        next += static_cast<std::uint32_t>(text.size()) + 1;
    };
    put(0, 0x950412de);
    put(8, count);
    put(12, originals);
    put(16, translations);
    std::uint32_t index = 0;
    for (const auto& [original, text] : entries)
        append(originals, index++, original);
    index = 0;
    for (const auto& [original, text] : entries)
        append(translations, index++, text);
    return out;
}

} // namespace testing_support
