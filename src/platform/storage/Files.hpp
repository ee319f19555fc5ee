#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::storage {

// What tells one state of a file from another: the file replaced, resized or written since has
// another stamp (as far as the file system's clock can tell writes apart).
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

// File operations the game needs, reporting failure as a result instead of throwing.
class Files {
public:
    static constexpr std::size_t kDefaultMaxRead = 256u * 1024u * 1024u;

    // The whole file; a file larger than maxBytes is a failure, never a huge allocation. With a
    // stamp, that of the opened file before its reading.
    static Result<Bytes> readFile(const std::filesystem::path& path, std::size_t maxBytes = kDefaultMaxRead,
                                  FileStamp* stamp = nullptr);
    // The stamp of the file the path names now, links followed as readFile follows them.
    static Result<FileStamp> stampOf(const std::filesystem::path& path);
    static Result<std::string> readText(const std::filesystem::path& path,
                                        std::size_t maxBytes = kDefaultMaxRead);

    // Writes a new file beside the target, flushes it to disk and renames it over the target,
    // so a crash or a full disk leaves either the old file or the new one, never half of one.
    static Status writeFileAtomic(const std::filesystem::path& path, const Bytes& data);
    static Status writeFileAtomic(const std::filesystem::path& path, std::string_view data);

    // As writeFileAtomic, but a file that already holds exactly these bytes is left as it is;
    // true when it was written.
    static Result<bool> writeFileIfChanged(const std::filesystem::path& path, const Bytes& data);
    // Whether the path is a plain file holding exactly these bytes.
    static bool holds(const std::filesystem::path& path, std::span<const std::uint8_t> data);

    // Writes like writeFileIfChanged: a target that already holds the same bytes is not touched.
    static Status copyFile(const std::filesystem::path& from, const std::filesystem::path& to);
    static Status removeFile(const std::filesystem::path& path);
    static Status createDirectories(const std::filesystem::path& dir);
    static bool exists(const std::filesystem::path& path);
    // Names of the entries of a folder, sorted; empty when it cannot be read.
    static std::vector<std::string> list(const std::filesystem::path& dir);

    // What writeFileAtomic puts between the target's name and the writer's process id.
    static constexpr std::string_view kTempMarker = ".tmp-";
    // Removes the temporary files that a write stopped half-way (a kill, a crash) left in the
    // folder and in its sub-folders down to `depth` levels (0: the folder alone); the paths
    // removed.
    static std::vector<std::filesystem::path> removeLeftoverTemps(const std::filesystem::path& dir,
                                                                  int depth = 0);

    // A file name the game may create from a given name: letters, digits, '.', '_' and '-',
    // not starting with '.', at most 128 characters. Keeps names from reaching outside a folder.
    static bool isSafeName(std::string_view name);
};

} // namespace platform::storage
