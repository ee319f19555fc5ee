/*
 * Reads whole files under a size limit, and writes them so that a reader finds either the old
 * content or the new, never a part. A write goes to a temporary file beside the target, is
 * flushed, and is then renamed over it. The conditional write compares contents first, and copying
 * goes through it, so an unchanged target is not touched. Clean-up finds temporaries of
 * interrupted writes by the same marker and process number that the write puts in their names.
 */
#include "platform/storage/Files.hpp"

#include <algorithm>
#include <cstdint>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform::storage {

namespace fs = std::filesystem;

namespace {

std::string describe(const fs::path& path, const std::string& what)
{
    return what + ": " + path.string();
}

// Has to be called before any other system call, which could overwrite errno.
std::string errnoText()
{
    return std::strerror(errno);
}

std::string kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "another kind of entry";
}

// A single write may take fewer bytes than offered: if 6 of 10 are taken, the next round offers
// the remaining 4. A call interrupted by a signal is simply repeated.
Status writeAll(int fd, const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Status::failure(errnoText());
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return {};
}

Status writeAtomic(const fs::path& path, const std::uint8_t* data, std::size_t size)
{
    fs::path dir = path.parent_path();
    // A bare file name has no parent path; there is nothing to create then, and "." is the folder
    // flushed at the end.
    if (!dir.empty()) {
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec)
            return Status::failure(describe(dir, "cannot create folder (" + ec.message() + ")"));
    }
    // The temporary lies in the target's folder because rename cannot cross file systems. The
    // process number keeps two processes writing the same target off each other's file.
    fs::path tmp = path;
    tmp += std::string(Files::kTempMarker) + std::to_string(::getpid());
    // Whatever a killed write left under this name goes first; a new file is made, never a FIFO
    // or a link opened.
    ::unlink(tmp.c_str());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return Status::failure(describe(tmp, "cannot create (" + errnoText() + ")"));
    Status written = writeAll(fd, data, size);
    // The content must be on disk before the rename; otherwise a power loss could leave the
    // target's name on a file whose data never arrived.
    if (written && ::fsync(fd) != 0)
        written = Status::failure(errnoText());
    // The close comes first in the condition so that it runs even after a failed write, while the
    // earlier error is the one kept.
    if (::close(fd) != 0 && written)
        written = Status::failure(errnoText());
    if (!written) {
        ::unlink(tmp.c_str());
        return Status::failure(describe(path, "cannot write (" + written.error() + ")"));
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        // The text is saved before the unlink, which may change errno.
        std::string why = errnoText();
        ::unlink(tmp.c_str());
        return Status::failure(describe(path, "cannot replace (" + why + ")"));
    }
    // The rename itself reaches the disk only once the folder is flushed.
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so a folder that cannot be opened or flushed does not make
    // the write fail.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

// The inode tells a replaced file from the one before it even when size and time agree, because
// writeAtomic renames a new file into place.
FileStamp stampFrom(const struct stat& info)
{
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size), static_cast<std::int64_t>(info.st_mtim.tv_sec),
            static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

} // namespace

Result<FileStamp> Files::stampOf(const fs::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return Result<FileStamp>::failure(describe(path, "cannot read its state (" + errnoText() + ")"));
    return stampFrom(info);
}

Result<Bytes> Files::readFile(const fs::path& path, std::size_t maxBytes, FileStamp* stamp)
{
    // Without blocking: a FIFO put where a file belongs would otherwise wait for a writer for ever.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Result<Bytes>::failure(describe(path, "cannot open (" + errnoText() + ")"));
    // Closes the descriptor on each of the returns below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // Asks the open descriptor, not the path, so that the stamp and the checks describe the very
    // file being read even if the path is replaced meanwhile. The stamp is filled in even when a
    // later check or read fails.
    if (::fstat(fd, &info) != 0)
        return Result<Bytes>::failure(describe(path, "cannot read size (" + errnoText() + ")"));
    if (stamp)
        *stamp = stampFrom(info);
    if (!S_ISREG(info.st_mode))
        return Result<Bytes>::failure(describe(path, "not a regular file (" + kindOf(info.st_mode) + ")"));
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return Result<Bytes>::failure(
            describe(path, "file too large (" + std::to_string(info.st_size) + " bytes)"));
    // The one byte beyond the limit is what makes an oversized file noticeable. At SIZE_MAX the
    // addition would wrap to 0, so it is left out.
    const std::size_t cap = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
    // Read to the end rather than to the size: a file may hold less than it claims (the
    // kernel's own files) or grow meanwhile; either way no more than maxBytes is taken. One byte
    // past the size lets the read that finds the end land without growing the buffer, which
    // for a large file would mean a second allocation and a copy of all of it.
    Bytes data(std::min(static_cast<std::size_t>(info.st_size) + 1, cap));
    // With a limit of 10 and a size of 3, cap is 11 and the buffer 4: one read brings 3 bytes, the
    // next finds the end. If the file grows, the full buffer is enlarged to 11, and filling that
    // as well means the limit is passed.
    std::size_t filled = 0;
    for (;;) {
        if (filled == data.size()) {
            if (data.size() > maxBytes)
                return Result<Bytes>::failure(describe(path, "file too large (grew while reading)"));
            // The floor of 4096 spares a file that reports size 0, and so starts with a one-byte
            // buffer, from growing through 2, 4, 8 and so on.
            data.resize(std::min(std::max<std::size_t>(data.size() * 2, 4096), cap));
        }
        ssize_t n = ::read(fd, data.data() + filled, data.size() - filled);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Result<Bytes>::failure(describe(path, "cannot read (" + errnoText() + ")"));
        }
        if (n == 0)
            break;
        filled += static_cast<std::size_t>(n);
    }
    if (filled > maxBytes)
        return Result<Bytes>::failure(describe(path, "file too large (grew while reading)"));
    // Cuts off the spare room, so the size of the result is the number of bytes read.
    data.resize(filled);
    return data;
}

Result<std::string> Files::readText(const fs::path& path, std::size_t maxBytes)
{
    auto bytes = readFile(path, maxBytes);
    if (!bytes)
        return bytes.as<std::string>();
    return std::string(bytes.value().begin(), bytes.value().end());
}

Status Files::writeFileAtomic(const fs::path& path, const Bytes& data)
{
    return writeAtomic(path, data.data(), data.size());
}

Status Files::writeFileAtomic(const fs::path& path, std::string_view data)
{
    return writeAtomic(path, reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
}

// Holds the whole source in memory and carries over its bytes alone; a newly written target gets
// the mode that writeAtomic creates files with. Whether anything was written is not reported.
Status Files::copyFile(const fs::path& from, const fs::path& to)
{
    auto data = readFile(from);
    if (!data)
        return Status::failure(data.error());
    auto written = writeFileIfChanged(to, data.value());
    if (!written)
        return Status::failure(written.error());
    return {};
}

bool Files::holds(const fs::path& path, std::span<const std::uint8_t> data)
{
    // A link or anything else that is not a plain file is replaced, as a write would.
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uintmax_t>(info.st_size) != data.size())
        return false;
    // The file may change after the lstat. If it grew, the read exceeds its limit and fails; if it
    // shrank, the second size check stops std::equal from running past the end.
    auto kept = readFile(path, data.size());
    return kept && kept.value().size() == data.size() &&
           std::equal(data.begin(), data.end(), kept.value().begin());
}

Result<bool> Files::writeFileIfChanged(const fs::path& path, const Bytes& data)
{
    // Every write flushes the file and its folder to disk: bytes already there cost a read.
    if (holds(path, data))
        return false;
    if (auto written = writeFileAtomic(path, data); !written)
        return Result<bool>::failure(written.error());
    return true;
}

// A path that does not exist counts as success. An empty folder is removed as well, but one with
// entries gives an error.
Status Files::removeFile(const fs::path& path)
{
    std::error_code ec;
    fs::remove(path, ec);
    if (ec)
        return Status::failure(describe(path, "cannot remove (" + ec.message() + ")"));
    return {};
}

Status Files::createDirectories(const fs::path& dir)
{
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The second test makes sure that the name really is a folder and not some other entry.
    if (ec || !fs::is_directory(dir, ec))
        return Status::failure(describe(dir, "cannot create folder"));
    return {};
}

// An error while looking, such as a folder that may not be searched, reads as "not there". Links
// are followed, so one that points nowhere gives false.
bool Files::exists(const fs::path& path)
{
    std::error_code ec;
    return fs::exists(path, ec);
}

// A folder that is missing or unreadable gives an empty list, and an error midway ends it with the
// names found so far. Sorting gives a stable order, which directory iteration does not promise.
std::vector<std::string> Files::list(const fs::path& dir)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Names alone decide, and the process number is not compared with running processes, so call this
// while no write is under way in the tree.
std::vector<fs::path> Files::removeLeftoverTemps(const fs::path& dir, int depth)
{
    auto isLeftover = [](const std::string& name) {
        // The last marker counts, and it needs a target name before it and digits alone after it:
        // "a.txt" plus the marker plus "12" matches, but an ending of "12b" or nothing does not.
        auto at = name.rfind(kTempMarker);
        if (at == std::string::npos || at == 0 || at + kTempMarker.size() == name.size())
            return false;
        return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(at + kTempMarker.size()), name.end(),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    std::vector<fs::path> removed;
    std::error_code ec;
    // Entries directly in dir have depth 0, so a depth of 0 looks at dir alone and 1 takes in its
    // direct subfolders too.
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // Links to folders are not followed: directory iterators leave them alone by default.
        if (it.depth() >= depth)
            it.disable_recursion_pending();
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || !isLeftover(it->path().filename().string()))
            continue;
        // Only files that were really removed are listed; one that is already gone or cannot be
        // deleted is passed over.
        if (std::error_code gone; fs::remove(it->path(), gone))
            removed.push_back(it->path());
    }
    return removed;
}

// Accepts a single path component of ASCII characters. Separators are not in the allowed set, and
// the ban on a leading dot rules out ".", ".." and hidden names, while "a..b" passes. A name of
// 128 characters is accepted, one of 129 is not.
bool Files::isSafeName(std::string_view name)
{
    if (name.empty() || name.size() > 128 || name.front() == '.')
        return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                  c == '_' || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace platform::storage
