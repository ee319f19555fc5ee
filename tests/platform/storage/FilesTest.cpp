#include "platform/storage/Files.hpp"

#include "support/NotAFile.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

#include <algorithm>
#include <filesystem>
#include <vector>

using platform::Bytes;
using platform::storage::Files;

TEST(Files, AtomicWriteReplacesAndLeavesNoTemporaryFile)
{
    testing_support::TempDir dir;
    auto file = dir.path() / "sub" / "data.bin";
    ASSERT_TRUE(Files::writeFileAtomic(file, std::string_view("first")));
    ASSERT_TRUE(Files::writeFileAtomic(file, Bytes{0, 1, 2, 0}));
    auto read = Files::readFile(file);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value(), (Bytes{0, 1, 2, 0}));
    EXPECT_EQ(Files::list(dir.path() / "sub"), std::vector<std::string>{"data.bin"});
}

TEST(Files, FailedWriteKeepsTheOldFile)
{
    testing_support::TempDir dir;
    auto file = dir.path() / "keep.txt";
    ASSERT_TRUE(Files::writeFileAtomic(file, std::string_view("old")));
    // A folder where the temporary file must go makes the write fail part way.
    auto blocker = file;
    blocker += ".tmp-" + std::to_string(::getpid());
    std::filesystem::create_directory(blocker);
    auto status = Files::writeFileAtomic(file, std::string_view("new"));
    EXPECT_FALSE(status);
    EXPECT_NE(status.error().find("keep.txt"), std::string::npos);
    EXPECT_EQ(Files::readText(file).value(), "old");
}

TEST(Files, ReadingIsBounded)
{
    testing_support::TempDir dir;
    auto file = dir.path() / "big";
    ASSERT_TRUE(Files::writeFileAtomic(file, std::string(1000, 'x')));
    EXPECT_FALSE(Files::readFile(file, 999));
    EXPECT_TRUE(Files::readFile(file, 1000));
    EXPECT_FALSE(Files::readFile(dir.path() / "missing"));
    EXPECT_TRUE(Files::list(dir.path() / "missing").empty());
}

// A FIFO, a folder or a device where a file belongs is refused at once, named in the error:
// opening a FIFO to read would wait for a writer for ever.
TEST(Files, OnlyRegularFilesAreReadAndNothingWaits)
{
    testing_support::TempDir dir;
    for (auto kind : testing_support::allNotAFile()) {
        const auto entry = dir.path() / ("entry-" + testing_support::nameOf(kind));
        ASSERT_TRUE(testing_support::placeNotAFile(kind, entry));
        const auto copy = dir.path() / "copy";
        std::optional<platform::Result<Bytes>> read;
        platform::Status copied;
        EXPECT_TRUE(testing_support::returnsPromptly(
            [&] {
                read = Files::readFile(entry);
                copied = Files::copyFile(entry, copy);
            },
            {entry}))
            << testing_support::nameOf(kind);
        ASSERT_TRUE(read && !*read) << testing_support::nameOf(kind);
        EXPECT_NE(read->error().find("not a regular file"), std::string::npos) << read->error();
        EXPECT_NE(read->error().find(entry.string()), std::string::npos) << read->error();
        EXPECT_FALSE(copied);
        EXPECT_FALSE(Files::exists(copy));
    }
    // Endless, and not a file either.
    EXPECT_FALSE(Files::readFile("/dev/zero"));
}

// The kernel's own files claim a size they do not hold (0 or a page): they are read to the end.
TEST(Files, AFileIsReadToItsEndWhateverItsSizeSays)
{
    auto status = Files::readText("/proc/self/status", 1u << 20);
    ASSERT_TRUE(status) << status.error();
    EXPECT_EQ(status.value().rfind("Name:", 0), 0u);
    EXPECT_FALSE(Files::readFile("/proc/self/status", 16)) << "still bounded";
}

// Which file a path names and when it was last written.
struct Stamp {
    ino_t inode = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const Stamp&) const = default;
};
Stamp stampOf(const std::filesystem::path& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return {};
    return {info.st_ino, std::int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec};
}

// A copy over the same bytes writes nothing; any difference, of a byte or of the length, still
// replaces the file whole, and a write that fails leaves the old one.
TEST(Files, CopyingOverTheSameBytesLeavesTheFileAlone)
{
    testing_support::TempDir dir;
    const auto from = dir.path() / "from.bin";
    const auto to = dir.path() / "to.bin";
    ASSERT_TRUE(Files::writeFileAtomic(from, Bytes{1, 2, 3, 4}));
    ASSERT_TRUE(Files::copyFile(from, to));
    const Stamp first = stampOf(to);
    ASSERT_NE(first.inode, 0u);

    ::usleep(20'000); // past the file system's clock step, so that a rewrite would show
    ASSERT_TRUE(Files::copyFile(from, to));
    EXPECT_EQ(stampOf(to), first);
    auto same = Files::writeFileIfChanged(to, Bytes{1, 2, 3, 4});
    ASSERT_TRUE(same) << same.error();
    EXPECT_FALSE(same.value());
    EXPECT_EQ(stampOf(to), first);

    for (const Bytes& other : {Bytes{1, 2, 3, 5}, Bytes{1, 2, 3}, Bytes{1, 2, 3, 4, 0}, Bytes{}}) {
        ASSERT_TRUE(Files::writeFileAtomic(from, other));
        const Stamp before = stampOf(to);
        ASSERT_TRUE(Files::copyFile(from, to));
        EXPECT_NE(stampOf(to).inode, before.inode) << "renamed into place, not written into";
        EXPECT_EQ(Files::readFile(to).value(), other);
    }
    EXPECT_EQ(Files::list(dir.path()), (std::vector<std::string>{"from.bin", "to.bin"}));

    // A link to a file with the same bytes is replaced by a file of its own, as before.
    const auto linked = dir.path() / "linked.bin";
    std::filesystem::create_symlink(from, linked);
    ASSERT_TRUE(Files::copyFile(from, linked));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(linked)));

    // Different bytes and a write that cannot be made: the old file stays.
    ASSERT_TRUE(Files::writeFileAtomic(from, Bytes{9, 9}));
    auto blocker = to;
    blocker += ".tmp-" + std::to_string(::getpid());
    std::filesystem::create_directory(blocker);
    EXPECT_FALSE(Files::copyFile(from, to));
    EXPECT_FALSE(Files::writeFileIfChanged(to, Bytes{9, 9}));
    EXPECT_EQ(Files::readFile(to).value(), Bytes{});
}

// Files of every size around the buffer's first guess read whole, with nothing after them.
TEST(Files, FilesReadWholeAtEverySize)
{
    testing_support::TempDir dir;
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4095}, std::size_t{4096},
                             std::size_t{4097}, std::size_t{3u << 20}}) {
        Bytes data(size);
        for (std::size_t i = 0; i < size; ++i)
            data[i] = static_cast<std::uint8_t>(i * 7 + size);
        const auto file = dir.path() / ("f" + std::to_string(size));
        ASSERT_TRUE(Files::writeFileAtomic(file, data));
        auto read = Files::readFile(file, std::max<std::size_t>(size, 1));
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(read.value(), data) << size;
        if (size > 0) {
            EXPECT_FALSE(Files::readFile(file, size - 1)) << size;
        }
    }
}

// A FIFO left where the temporary file goes is replaced, not written into.
TEST(Files, AtomicWriteMakesItsOwnTemporaryFile)
{
    testing_support::TempDir dir;
    const auto file = dir.path() / "data.txt";
    auto temporary = file;
    temporary += ".tmp-" + std::to_string(::getpid());
    ASSERT_TRUE(testing_support::placeNotAFile(testing_support::NotAFile::Fifo, temporary));
    platform::Status written;
    EXPECT_TRUE(testing_support::returnsPromptly(
        [&] { written = Files::writeFileAtomic(file, std::string_view("fresh")); }, {temporary}));
    EXPECT_TRUE(written) << written.error();
    EXPECT_EQ(Files::readText(file).value(), "fresh");
    EXPECT_EQ(Files::list(dir.path()), std::vector<std::string>{"data.txt"});
}

TEST(Files, SafeNames)
{
    struct Row {
        const char* name;
        bool safe;
    };
    const Row rows[] = {{"com.quorvel.bramblesprint", true},
                        {"DBBrambleSprint.db", true},
                        {"a-b_c", true},
                        {"", false},
                        {".hidden", false},
                        {"..", false},
                        {"a/b", false},
                        {"../x", false},
                        {"a b", false},
                        {"é", false}};
    for (const auto& r : rows)
        EXPECT_EQ(Files::isSafeName(r.name), r.safe) << r.name;
    EXPECT_FALSE(Files::isSafeName(std::string(129, 'a')));
}

TEST(Files, TemporaryFilesOfStoppedWritesAreRemovedAndNothingElse)
{
    testing_support::TempDir dir;
    const auto& root = dir.path();
    const std::vector<std::filesystem::path> left = {root / "a.bin.tmp-12", root / "xml" / "b.bin.tmp-345",
                                                     root / "temp" / "1.1.3" / "xml" / "c.bin.tmp-6"};
    const std::vector<std::filesystem::path> kept = {root / "a.bin",
                                                     root / "a.tmp-",
                                                     root / "a.tmp-12x",
                                                     root / ".tmp-12",
                                                     root / "xml" / "b.tmp",
                                                     root / "db.unreadable-17",
                                                     root / "folder.tmp-9" / "inside"};
    for (const auto& file : left)
        ASSERT_TRUE(Files::writeFileAtomic(file, std::string_view("half")));
    for (const auto& file : kept)
        ASSERT_TRUE(Files::writeFileAtomic(file, std::string_view("mine")));

    // Only as deep as asked.
    EXPECT_EQ(Files::removeLeftoverTemps(root), std::vector<std::filesystem::path>{left[0]});
    EXPECT_TRUE(std::filesystem::exists(left[1]));
    auto removed = Files::removeLeftoverTemps(root, 3);
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, (std::vector<std::filesystem::path>{left[2], left[1]}));
    for (const auto& file : kept)
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_TRUE(Files::removeLeftoverTemps(root / "missing", 3).empty());
}
