#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

// A gettext catalogue read from the bytes of a compiled .mo file.
//
// Every offset, length and hash slot is checked once when the bytes are read, so lookups never
// leave the buffer. Only UTF-8 catalogues are read: a header naming any other charset is a
// failure (a catalogue without a header or without a charset is taken as UTF-8). Lookups go
// through the file's hash table, or by binary search over the sorted originals when it has none.
//
// A key the catalogue does not hold, or holds with an empty text, reads as itself, and so does
// the empty key (the entry stored under it is the header, not a text). A plural entry answers its first form
// under its singular id. Copies share the read bytes, which never change.
class MoCatalogue {
public:
    // The empty catalogue: every key reads as itself.
    MoCatalogue() = default;

    static Result<MoCatalogue> parse(const Bytes& bytes);

    std::string translate(std::string_view key) const;
    // The text stored under the context (msgctxt) and key; the key itself when missing.
    std::string translateInContext(std::string_view context, std::string_view key) const;

    // Entries, the header included.
    std::size_t size() const { return _entries.size(); }

private:
    struct Entry {
        std::uint32_t originalOffset;
        std::uint32_t originalLength;
        std::uint32_t translationOffset;
        std::uint32_t translationLength;
    };

    // The text stored under id, or key when there is none.
    std::string lookup(std::string_view id, std::string_view key) const;
    std::optional<std::size_t> find(std::string_view id) const;
    std::optional<std::size_t> findByHash(std::string_view id) const;
    std::optional<std::size_t> findBySearch(std::string_view id) const;
    // The original up to its first NUL: the singular id of a plural entry.
    std::string_view singular(const Entry& entry) const;
    // The translation up to its first NUL: the first form of a plural entry.
    std::string_view firstForm(const Entry& entry) const;
    std::uint32_t hashSlot(std::uint32_t index) const;

    std::shared_ptr<const Bytes> _bytes;
    std::vector<Entry> _entries;
    bool _swapped = false;
    std::uint32_t _hashSize = 0;
    std::uint32_t _hashOffset = 0;
};

} // namespace platform::text
