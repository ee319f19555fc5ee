/*
 * Reads, builds and writes a sound archive held as one block of bytes and a table of offsets into
 * it. read() walks the file with Reader, comparing each length with what is left before taking it,
 * and keeps the whole file as _data; add() appends to the same block. Both pass a sound through
 * check() and then keep(), in that order, so that names stay unique and _entries and _index stay
 * in step. write() lays the archive out anew from the entries, and find() hands out views into
 * _data.
 */
#include "platform/audio/SoundArchive.hpp"

#include <cstring>

namespace platform::audio {

namespace {

constexpr char kMagic[4] = {'B', 'R', 'S', 'A'};
constexpr std::size_t kHeaderBytes = 8;
// A name length and a byte length: the least one entry takes.
constexpr std::size_t kMinEntryBytes = 6;

// Does no checking of its own: the caller must compare left() with the size before u() or take().
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> b) : _b(b) {}
    std::size_t left() const { return _b.size() - _pos; }
    std::size_t pos() const { return _pos; }
    std::uint32_t u(int n)
    {
        // Low byte first: the bytes 01 02 give 1 | 2 << 8 = 513. Up to four bytes fit in v.
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i)
            v |= static_cast<std::uint32_t>(_b[_pos++]) << (8 * i);
        return v;
    }
    std::span<const std::uint8_t> take(std::size_t n)
    {
        auto s = _b.subspan(_pos, n);
        _pos += n;
        return s;
    }

private:
    std::span<const std::uint8_t> _b;
    std::size_t _pos = 0;
};

void putU(Bytes& out, std::uint32_t v, int n)
{
    for (int i = 0; i < n; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Names come from outside: keep them printable and short in messages.
std::string shown(const std::string& name)
{
    std::string out;
    for (char c : name.substr(0, 64))
        out += (c >= 0x20 && c < 0x7F) ? c : '?';
    return name.size() > 64 ? out + "..." : out;
}

} // namespace

Result<SoundArchive> SoundArchive::read(std::span<const std::uint8_t> bytes)
{
    return read(Bytes(bytes.begin(), bytes.end()));
}

Result<SoundArchive> SoundArchive::read(Bytes&& file)
{
    using R = Result<SoundArchive>;
    const std::span<const std::uint8_t> bytes(file);
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, 4) != 0)
        return R::failure("sound archive: not a sound archive (no BRSA header)");
    Reader in(bytes);
    in.take(4);
    std::uint32_t count = in.u(4);
    // With 12 bytes after the header there is room for two entries at most, so a count of 3 fails
    // here, before the loop.
    if (count > in.left() / kMinEntryBytes)
        return R::failure("sound archive: declares " + std::to_string(count) +
                          " sounds, more than its size can hold");
    SoundArchive archive;
    for (std::uint32_t i = 0; i < count; ++i) {
        // in.pos() is read when the failure happens, so the message names the byte where reading
        // stopped, not the start of the entry.
        auto damaged = [&](const std::string& what) {
            return R::failure("sound archive: entry " + std::to_string(i) + " at byte " +
                              std::to_string(in.pos()) + ": " + what);
        };
        if (in.left() < 2)
            return damaged("truncated name length");
        std::uint32_t nameLen = in.u(2);
        if (nameLen > in.left())
            return damaged("the name runs past the end");
        auto nameBytes = in.take(nameLen);
        std::string name(nameBytes.begin(), nameBytes.end());
        if (in.left() < 4)
            return damaged("truncated sound length");
        std::uint32_t len = in.u(4);
        if (len > in.left())
            return damaged("the sound runs past the end (" + std::to_string(len) + " bytes declared)");
        // Counted from the start of the file, header included, because the whole file becomes
        // _data.
        const std::size_t offset = in.pos();
        in.take(len);
        if (auto fits = archive.check(name, len); !fits)
            return damaged(fits.error());
        archive.keep(std::move(name), offset, len);
    }
    if (in.left() != 0)
        return R::failure("sound archive: " + std::to_string(in.left()) +
                          " stray bytes after the last sound");
    // Only a file that passed all the checks is moved from; after a failure the caller still has
    // its bytes.
    archive._data = std::move(file);
    return archive;
}

Bytes SoundArchive::write() const
{
    Bytes out(kMagic, kMagic + 4);
    putU(out, static_cast<std::uint32_t>(_entries.size()), 4);
    for (const Entry& entry : _entries) {
        // check() has held the name and sound sizes within u16 and u32, so these length casts lose
        // nothing.
        putU(out, static_cast<std::uint32_t>(entry.name.size()), 2);
        out.insert(out.end(), entry.name.begin(), entry.name.end());
        putU(out, static_cast<std::uint32_t>(entry.length), 4);
        const auto* from = _data.data() + entry.offset;
        out.insert(out.end(), from, from + entry.length);
    }
    return out;
}

Status SoundArchive::check(const std::string& name, std::size_t length) const
{
    if (name.empty())
        return Status::failure("a sound needs a name");
    if (name.size() > kMaxNameBytes)
        return Status::failure("the sound name is longer than " + std::to_string(kMaxNameBytes) + " bytes");
    if (length > kMaxSoundBytes)
        return Status::failure("the sound \"" + shown(name) + "\" is too large for an archive");
    if (_index.count(name))
        return Status::failure("the name \"" + shown(name) + "\" is used twice");
    return {};
}

void SoundArchive::keep(std::string name, std::size_t offset, std::size_t length)
{
    // The index stores the position the entry is about to take, so this comes before push_back(),
    // and the name is copied here before it is moved below.
    _index.emplace(name, _entries.size());
    _entries.push_back(Entry{std::move(name), offset, length});
}

Status SoundArchive::add(std::string name, const Bytes& bytes)
{
    if (auto fits = check(name, bytes.size()); !fits)
        return fits;
    // Growing _data may move its bytes, so entries hold offsets, not pointers, and a view from
    // find() has to be fetched again after an add().
    const std::size_t offset = _data.size();
    _data.insert(_data.end(), bytes.begin(), bytes.end());
    keep(std::move(name), offset, bytes.size());
    return {};
}

std::optional<std::span<const std::uint8_t>> SoundArchive::find(std::string_view name) const
{
    auto it = _index.find(name);
    if (it == _index.end())
        return std::nullopt;
    const Entry& entry = _entries[it->second];
    return std::span<const std::uint8_t>(_data.data() + entry.offset, entry.length);
}

std::vector<std::string> SoundArchive::names() const
{
    std::vector<std::string> out;
    out.reserve(_entries.size());
    for (const auto& e : _entries)
        out.push_back(e.name);
    return out;
}

} // namespace platform::audio
