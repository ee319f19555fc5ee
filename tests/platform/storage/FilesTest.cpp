#include "platform/storage/Files.hpp"

#include "support/NotAFile.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <unistd.h>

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
