#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::audio {

// A sound library: named sound files and nothing else; it holds data, never code.
// Layout, little-endian: "BRSA", u32 count, then per sound u16 name length, the name,
// u32 byte length, the bytes. Names are unique and not empty.
class SoundArchive {
public:
    static constexpr std::size_t kMaxNameBytes = 0xFFFF;
    static constexpr std::size_t kMaxSoundBytes = 0xFFFFFFFFu;

    // Every length is checked against the input; a damaged archive is a failure.
    static Result<SoundArchive> read(std::span<const std::uint8_t> bytes);
    // The same, keeping the file itself: the sounds are read where they lie, not copied out,
    // which for the music library is megabytes.
    static Result<SoundArchive> read(Bytes&& bytes);
    Bytes write() const;

    // Fails for an empty, too long or repeated name, or bytes too long for the layout.
    Status add(std::string name, const Bytes& bytes);
    // None when there is no sound of that name; valid while the archive is.
    std::optional<std::span<const std::uint8_t>> find(std::string_view name) const;
    // In archive order.
    std::vector<std::string> names() const;
    std::size_t size() const { return _entries.size(); }

private:
    struct Entry {
        std::string name;
        std::size_t offset;
        std::size_t length;
    };
    Status check(const std::string& name, std::size_t length) const;
    void keep(std::string name, std::size_t offset, std::size_t length);

    // Every sound's bytes, found by offset.
    Bytes _data;
    std::vector<Entry> _entries;
    std::map<std::string, std::size_t, std::less<>> _index;
};

} // namespace platform::audio
