/*
 * Checks that files read in advance on worker threads are handed to a later reader once, and only
 * while they still match the file on disk. The tests name files with ReadAhead::files(), ask for
 * them through readFile() or UrlLoader, and watch two counters: waiting(), the reads not yet
 * taken, and handedOver(), which forget() does not reset. The app folder and the reads are shared
 * by all tests, so the fixture points the folder at a temporary directory and clears everything
 * afterwards.
 */
#include "platform/net/ReadAhead.hpp"

#include "platform/core/WorkerPool.hpp"
#include "platform/net/UrlLoader.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"

#include "support/ManualRuntime.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <latch>
#include <string>
#include <vector>

namespace platform::net {
namespace {

namespace fs = std::filesystem;

class ReadAheadTest : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        // Kept because the folder is global: TearDown() puts it back for the tests that follow.
        _savedAppDir = storage::Folders::appDir();
        storage::Folders::setAppDir(_temp.path());
    }
    void TearDown() override
    {
        ReadAhead::forget();
        UrlLoader::reset();
        storage::Folders::setAppDir(_savedAppDir);
    }

    fs::path path(const std::string& relative) const { return _temp.path() / relative; }

    void write(const std::string& relative, const std::string& text)
    {
        fs::create_directories(path(relative).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is on file
        // before the caller sets a time or reads it.
        std::ofstream(path(relative), std::ios::binary | std::ios::trunc) << text;
    }

    std::string read(const std::string& relative)
    {
        // A read made ahead is found only under the same limit, and this is the one files() reads
        // with. An error becomes text, so tests compare strings in both cases.
        auto bytes = ReadAhead::readFile(path(relative), UrlLoader::kMaxBytes);
        return bytes ? std::string(bytes.value().begin(), bytes.value().end()) : "error: " + bytes.error();
    }

    // Returns once every job submitted so far has ended: jobs start in order, so when each
    // thread is held in one of these, none is still at an earlier one.
    void drainWorkers()
    {
        WorkerPool& pool = runtime.workers();
        const auto threads = static_cast<std::ptrdiff_t>(pool.threads());
        // One job per thread: with 4 threads, no job passes the first latch until all 4 have
        // arrived, so each thread holds exactly one.
        std::latch together(threads);
        std::latch ended(threads);
        for (std::ptrdiff_t i = 0; i < threads; ++i)
            pool.submit([&] {
                together.arrive_and_wait();
                ended.count_down();
            });
        ended.wait();
    }

private:
    testing_support::TempDir _temp;
    fs::path _savedAppDir;
};

TEST_F(ReadAheadTest, BytesReadAheadAreHandedOverOnceForTheirPathAndLimit)
{
    write("sounds/a.lib", "first");
    write("sounds/b.lib", "second");
    ReadAhead::files({"sounds/a.lib?version=3", "sounds/./a.lib", "sounds/b.lib", "sounds/missing.lib",
                      "../outside.lib", "https://example.invalid/sounds/a.lib"});
    // The first two addresses name the same file once the query and the "./" are gone. With b.lib
    // and missing.lib that makes 3; a missing file still counts, as its read has been started.
    EXPECT_EQ(ReadAhead::waiting(), 3u) << "one read per file; refused and remote addresses are left";
    drainWorkers();

    // Earlier tests may have raised the counter, so only the difference is checked.
    const std::size_t before = ReadAhead::handedOver();
    // Another limit is another read, and leaves the one made ahead waiting.
    EXPECT_TRUE(ReadAhead::readFile(path("sounds/a.lib"), 3).error().find("too large") != std::string::npos);
    EXPECT_EQ(ReadAhead::handedOver(), before);
    EXPECT_EQ(read("sounds/a.lib"), "first");
    EXPECT_EQ(ReadAhead::handedOver(), before + 1);
    // Taken once: asked again, the file is simply read again.
    EXPECT_EQ(read("sounds/a.lib"), "first");
    EXPECT_EQ(ReadAhead::handedOver(), before + 1);
    // Left are b.lib and missing.lib.
    EXPECT_EQ(ReadAhead::waiting(), 2u);

    ReadAhead::forget();
    EXPECT_EQ(ReadAhead::waiting(), 0u);
    EXPECT_EQ(read("sounds/b.lib"), "second");
    EXPECT_EQ(ReadAhead::handedOver(), before + 1) << "forgotten bytes are not handed over";
}

TEST_F(ReadAheadTest, AFileChangedSinceItWasReadAheadIsReadAsItIsNow)
{
    struct Case {
        const char* name;
        std::function<void()> change;
        std::string now;
    };
    // An hour in the past, so the file written afresh in the first case also gets a different
    // time.
    const fs::file_time_type stamp = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // "old bytes" and "new bytes" are both 9 characters long, so size alone cannot tell the later
    // cases apart.
    const std::vector<Case> cases = {
        {"grown", [this] { write("f.lib", "old bytes, and more"); }, "old bytes, and more"},
        // Same size; only the time of the write tells it apart.
        {"rewritten",
         [this, stamp] {
             write("f.lib", "new bytes");
             fs::last_write_time(path("f.lib"), stamp + std::chrono::seconds(1));
         },
         "new bytes"},
        // Same size and time: another file put in its place.
        {"replaced",
         [this, stamp] {
             write("g.lib", "new bytes");
             fs::last_write_time(path("g.lib"), stamp);
             fs::rename(path("g.lib"), path("f.lib"));
         },
         "new bytes"},
        {"removed", [this] { fs::remove(path("f.lib")); }, "error: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write("f.lib", "old bytes");
        fs::last_write_time(path("f.lib"), stamp);
        ReadAhead::files({"f.lib"});
        drainWorkers();
        // Made after the workers are drained, so the bytes read ahead are certainly the old ones.
        c.change();
        const std::size_t before = ReadAhead::handedOver();
        // A direct read gives the outcome to match. For the removed file its error text is
        // compared, not the text in the row.
        auto expected = storage::Files::readFile(path("f.lib"), UrlLoader::kMaxBytes);
        const std::string got = read("f.lib");
        if (expected)
            EXPECT_EQ(got, c.now);
        else
            EXPECT_EQ(got, "error: " + expected.error()) << "the error is the one of the file as it is now";
        EXPECT_EQ(ReadAhead::handedOver(), before);
        // The outdated read is dropped when it is turned down, not kept for a later reader.
        EXPECT_EQ(ReadAhead::waiting(), 0u);
    }
}

TEST_F(ReadAheadTest, AFileMissingWhenReadAheadIsReadWhenAskedFor)
{
    ReadAhead::files({"late.lib"});
    drainWorkers();
    // The read ahead has already failed by now; that failure must not be given as the answer.
    write("late.lib", "here now");
    EXPECT_EQ(read("late.lib"), "here now");
    EXPECT_EQ(ReadAhead::waiting(), 0u);
}

TEST_F(ReadAheadTest, ALocalLoadTakesTheBytesReadAhead)
{
    write("sounds/a.lib", "library");
    ReadAhead::files({"sounds/a.lib?version=7"});
    const std::size_t before = ReadAhead::handedOver();
    std::string got;
    // The version differs from the one read ahead, yet both lead to the same file. The workers are
    // not drained first, so the load has to get the bytes even if it asks before the read has
    // ended.
    UrlLoader::load("sounds/a.lib?version=8", [&](Bytes b) { got.assign(b.begin(), b.end()); },
                    [&](const std::string& message) { got = "error: " + message; });
    runtime.step();
    EXPECT_EQ(got, "library");
    EXPECT_EQ(ReadAhead::handedOver(), before + 1);
    EXPECT_EQ(ReadAhead::waiting(), 0u);
}

TEST(ReadAheadWithoutRuntime, NothingRunsAhead)
{
    // A plain TEST without the fixture, because the point is that no runtime, and so no worker
    // pool, exists. files() must then do nothing.
    ASSERT_EQ(Runtime::current(), nullptr);
    ReadAhead::files({"anything.lib"});
    EXPECT_EQ(ReadAhead::waiting(), 0u);
}

} // namespace
} // namespace platform::net
