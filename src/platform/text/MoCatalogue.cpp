/*
 * Reads a compiled gettext catalogue into a list of checked offsets and answers text lookups from
 * it. parse runs the checks in dependency order (header, tables, each string, hash slots) and
 * copies the buffer only once they pass; the lookup helpers then read with no bounds checks of
 * their own. A lookup forms an id, finds its entry by hash probing or binary search, and copies
 * the text out. Both searches compare ids through singular, so the ordering check in parse and the
 * search must keep using the same comparison.
 */
#include "platform/text/MoCatalogue.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

namespace platform::text {

namespace {

// The first word is read as little-endian on every host: a file starting de 12 04 95 gives kMagic,
// and one starting 95 04 12 de gives kMagicSwapped, which marks its words as big-endian.
constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;
constexpr std::size_t kHeaderSize = 28;
// Revision 1 adds the system-dependent string tables after the seven words.
constexpr std::size_t kSysdepHeaderSize = 48;

// Builds words byte by byte, so neither the host's byte order nor the alignment of the position
// matters. It keeps a reference to the buffer and must not outlive it.
class Reader {
public:
    Reader(const Bytes& bytes, bool swapped) : _bytes(bytes), _swapped(swapped) {}

    // Callers check that pos + 4 fits.
    std::uint32_t word(std::uint64_t pos) const
    {
        const std::uint8_t* p = _bytes.data() + pos;
        if (_swapped)
            return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
        return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
    }

    bool fits(std::uint64_t offset, std::uint64_t length) const
    {
        // Subtracts instead of adding, so that no sum can wrap. In 100 bytes, offset 96 with
        // length 4 fits and offset 97 does not; offset 100 with length 0 does, which lets an empty
        // table sit at the very end.
        return offset <= _bytes.size() && length <= _bytes.size() - offset;
    }

private:
    const Bytes& _bytes;
    bool _swapped;
};

// The hash that msgfmt fills the table with (hashpjw).
std::uint32_t hashOf(std::string_view text)
{
    std::uint32_t h = 0;
    // Taken as unsigned, so UTF-8 bytes from 0x80 up add 128 to 255 and not a negative number.
    for (unsigned char c : text) {
        h = (h << 4) + c;
        const std::uint32_t g = h & 0xF0000000u;
        // Folds the top four bits back in, then clears them, so the next shift by four drops no
        // bits. Short ids never get here: "ab" hashes to 97 * 16 + 98 = 1650.
        if (g != 0) {
            h ^= g >> 24;
            h ^= g;
        }
    }
    return h;
}

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The charset named in the header's Content-Type line; empty when there is none.
std::string charsetOf(std::string_view header)
{
    // Lower-casing the whole header makes both the search and the result independent of case:
    // "charset=UTF-8" followed by a newline gives "utf-8", the form parse compares with.
    const std::string lower = lowered(header);
    const std::string key = "charset=";
    const std::size_t at = lower.find(key);
    if (at == std::string::npos)
        return {};
    const std::size_t start = at + key.size();
    std::size_t end = start;
    while (end < lower.size() && lower[end] != ';' && lower[end] != '\n' &&
           !std::isspace(static_cast<unsigned char>(lower[end])))
        ++end;
    return lower.substr(start, end - start);
}

// Makes no check: the offset and length must have passed checkString. The view borrows the buffer.
std::string_view viewOf(const Bytes& bytes, std::uint32_t offset, std::uint32_t length)
{
    return {reinterpret_cast<const char*>(bytes.data()) + offset, length};
}

std::string_view untilNul(std::string_view text)
{
    // With no NUL, find gives npos and min turns it into the full length. "file", NUL, "files"
    // gives "file".
    return text.substr(0, std::min(text.find('\0'), text.size()));
}

} // namespace

Result<MoCatalogue> MoCatalogue::parse(const Bytes& bytes)
{
    using R = Result<MoCatalogue>;
    // 28 bytes are the seven words at positions 0 to 24, so the header reads below need no further
    // check.
    if (bytes.size() < kHeaderSize)
        return R::failure("mo: " + std::to_string(bytes.size()) +
                          " bytes is too short for a catalogue header");

    const Reader little(bytes, false);
    const std::uint32_t magic = little.word(0);
    if (magic != kMagic && magic != kMagicSwapped)
        return R::failure("mo: not a gettext catalogue (bad magic number)");
    const bool swapped = magic == kMagicSwapped;
    const Reader in(bytes, swapped);

    const std::uint32_t revision = in.word(4);
    // The high half of the word is the major revision: 0x00010002 is major 1. The low half is
    // ignored.
    const std::uint32_t major = revision >> 16;
    if (major > 1)
        return R::failure("mo: unsupported major revision " + std::to_string(major));

    const std::uint32_t count = in.word(8);
    const std::uint32_t originals = in.word(12);
    const std::uint32_t translations = in.word(16);
    const std::uint32_t hashSize = in.word(20);
    const std::uint32_t hashOffset = in.word(24);

    // Each table holds count pairs of words: checking they fit caps count by the buffer size.
    const std::uint64_t tableBytes = std::uint64_t(count) * 8;
    if (!in.fits(originals, tableBytes))
        return R::failure("mo: the table of originals runs past the end of the file");
    if (!in.fits(translations, tableBytes))
        return R::failure("mo: the table of translations runs past the end of the file");
    if (!in.fits(hashOffset, std::uint64_t(hashSize) * 4))
        return R::failure("mo: the hash table runs past the end of the file");

    // Hash slots of a revision 1 file may also name the system-dependent strings after the
    // plain ones; those are not read, so a lookup that reaches one goes on probing.
    std::uint64_t slotLimit = count;
    if (major == 1) {
        if (bytes.size() < kSysdepHeaderSize)
            return R::failure("mo: too short for a revision 1 header");
        const std::uint32_t sysdepCount = in.word(36);
        const std::uint32_t sysdepTable = in.word(40);
        if (!in.fits(sysdepTable, std::uint64_t(sysdepCount) * 4))
            return R::failure("mo: the system-dependent string table runs past the end of the file");
        slotLimit += sysdepCount;
    }

    // Returns an empty string when the entry is sound. The stored length leaves out the NUL: a
    // text of 5 bytes at offset 40 ends at 44, and byte 45 must exist and be zero.
    auto checkString = [&](std::uint32_t length, std::uint32_t offset, const char* what,
                           std::uint32_t index) -> std::string {
        // The string and its terminating NUL must lie inside the buffer.
        if (!in.fits(offset, std::uint64_t(length) + 1))
            return std::string("mo: ") + what + " " + std::to_string(index) +
                   " runs past the end of the file";
        if (bytes[std::size_t(offset) + length] != 0)
            return std::string("mo: ") + what + " " + std::to_string(index) + " is not NUL-terminated";
        return {};
    };

    MoCatalogue catalogue;
    // Must stay after the table checks, which keep a corrupt count from asking for a huge
    // allocation.
    catalogue._entries.reserve(count);
    for (std::uint32_t n = 0; n < count; ++n) {
        Entry entry{};
        entry.originalLength = in.word(std::uint64_t(originals) + 8ull * n);
        entry.originalOffset = in.word(std::uint64_t(originals) + 8ull * n + 4);
        entry.translationLength = in.word(std::uint64_t(translations) + 8ull * n);
        entry.translationOffset = in.word(std::uint64_t(translations) + 8ull * n + 4);
        std::string problem = checkString(entry.originalLength, entry.originalOffset, "original", n);
        if (problem.empty())
            problem = checkString(entry.translationLength, entry.translationOffset, "translation", n);
        if (!problem.empty())
            return R::failure(std::move(problem));
        catalogue._entries.push_back(entry);
    }

    // A slot holds the entry number plus one, with 0 for empty, so a slot equal to slotLimit is
    // still valid.
    for (std::uint32_t n = 0; n < hashSize; ++n) {
        const std::uint32_t slot = in.word(std::uint64_t(hashOffset) + 4ull * n);
        if (slot > slotLimit)
            return R::failure("mo: hash slot " + std::to_string(n) + " names entry " + std::to_string(slot) +
                              " of " + std::to_string(count));
    }

    // Set before the checks below, because singular reads through _bytes. The copy frees the
    // catalogue from the caller's buffer.
    catalogue._bytes = std::make_shared<const Bytes>(bytes);
    catalogue._swapped = swapped;
    catalogue._hashSize = hashSize;
    catalogue._hashOffset = hashOffset;

    // Without a usable hash table lookups rely on the originals being sorted by bytes.
    if (hashSize <= 2) {
        // Equal neighbours pass; only a descending pair would mislead the binary search.
        for (std::size_t n = 1; n < catalogue._entries.size(); ++n)
            if (catalogue.singular(catalogue._entries[n - 1]) > catalogue.singular(catalogue._entries[n]))
                return R::failure("mo: the originals are not sorted and there is no hash table");
    }

    // The header is the entry whose original is empty. Only the first such entry is looked at.
    for (const Entry& entry : catalogue._entries) {
        if (entry.originalLength != 0)
            continue;
        const std::string charset =
            charsetOf(viewOf(*catalogue._bytes, entry.translationOffset, entry.translationLength));
        if (!charset.empty() && charset != "utf-8" && charset != "utf8")
            return R::failure("mo: the catalogue's charset is " + charset +
                              "; only UTF-8 catalogues are read");
        break;
    }
    return catalogue;
}

std::string MoCatalogue::translate(std::string_view key) const
{
    // Without this the empty key would find the header entry and return its text.
    if (key.empty())
        return {};
    return lookup(key, key);
}

std::string MoCatalogue::translateInContext(std::string_view context, std::string_view key) const
{
    std::string id;
    id.reserve(context.size() + 1 + key.size());
    // Gettext joins context and key with byte 0x04: "menu" and "Open" are stored as "menu", 0x04,
    // "Open", 9 bytes. The fallback passed on is the plain key, so a missing text never shows the
    // context.
    id.append(context).append(1, '\x04').append(key);
    return lookup(id, key);
}

std::string MoCatalogue::lookup(std::string_view id, std::string_view key) const
{
    const std::optional<std::size_t> found = find(id);
    if (!found)
        return std::string(key);
    // An empty text is gettext's "not translated": the key reads better than nothing.
    const std::string_view text = firstForm(_entries[*found]);
    return text.empty() ? std::string(key) : std::string(text);
}

std::optional<std::size_t> MoCatalogue::find(std::string_view id) const
{
    // A default-constructed catalogue has a null _bytes; returning here keeps both searches away
    // from it.
    if (_entries.empty())
        return std::nullopt;
    // Probing needs at least three slots: the step is 1 + h % (size - 2).
    return _hashSize > 2 ? findByHash(id) : findBySearch(id);
}

std::optional<std::size_t> MoCatalogue::findByHash(std::string_view id) const
{
    // Double hashing: "ab" hashes to 1650, so in a table of 11 slots it starts at 1650 % 11 = 0
    // and steps by 1 + 1650 % 9 = 4, visiting 0, 4, 8, 1 and so on. An empty slot ends the search,
    // since the id would have been placed there.
    const std::uint32_t h = hashOf(id);
    std::uint32_t index = h % _hashSize;
    const std::uint32_t step = 1 + h % (_hashSize - 2);
    // A table that is full, or whose size shares a factor with the step, never shows an empty
    // slot: one probe per slot is enough to have seen every entry the sequence reaches.
    for (std::uint32_t probe = 0; probe < _hashSize; ++probe) {
        const std::uint32_t slot = hashSlot(index);
        if (slot == 0)
            return std::nullopt;
        // A slot past the entries names a system-dependent string: it counts as occupied, and
        // probing goes on.
        if (slot <= _entries.size() && singular(_entries[slot - 1]) == id)
            return slot - 1;
        // Adds the step modulo the table size without overflowing 32 bits. The step lies between 1
        // and size - 2, so the subtraction cannot go below zero; with size 11 and step 4, index 8
        // becomes 8 - 7 = 1.
        index = index >= _hashSize - step ? index - (_hashSize - step) : index + step;
    }
    return std::nullopt;
}

std::optional<std::size_t> MoCatalogue::findBySearch(std::string_view id) const
{
    auto it = std::lower_bound(
        _entries.begin(), _entries.end(), id,
        [this](const Entry& entry, std::string_view wanted) { return singular(entry) < wanted; });
    // lower_bound gives the first entry not less than the id, which may be a different, later one.
    if (it == _entries.end() || singular(*it) != id)
        return std::nullopt;
    return std::size_t(it - _entries.begin());
}

std::string_view MoCatalogue::singular(const Entry& entry) const
{
    return untilNul(viewOf(*_bytes, entry.originalOffset, entry.originalLength));
}

std::string_view MoCatalogue::firstForm(const Entry& entry) const
{
    return untilNul(viewOf(*_bytes, entry.translationOffset, entry.translationLength));
}

std::uint32_t MoCatalogue::hashSlot(std::uint32_t index) const
{
    // The stored bytes keep the file's own order, so _swapped is needed at each read. The index
    // must be below _hashSize.
    return Reader(*_bytes, _swapped).word(std::uint64_t(_hashOffset) + 4ull * index);
}

} // namespace platform::text
