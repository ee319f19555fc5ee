/*
 * Drives BinLoader against files in a temporary application folder and against a loopback HTTP
 * server, and checks which callback runs, what is logged and what object() holds. Each test writes
 * or serves a packed file, calls load() and then moves the manual runtime on, because the outcome
 * arrives from a later step. Success gives the id back to the first callback and leaves the opened
 * file in object(). Failure gives the id and a message to the optional last callback and leaves
 * object() null.
 */
#include "vantel/loader/bin/BinLoader.hpp"

#include "BinFixture.hpp"

#include "support/LoopbackServer.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using bramble::BinLoader;
using platform::Bytes;

class BinLoaderTest : public bin_test::BinFixture {};

TEST_F(BinLoaderTest, OpensTheFileThenCallsBackWithTheId)
{
    writeApp("xml/config.bin", dataFile("config", "<config><lang id=\"fr\"/></config>"));
    // The file on disk has no "?version=3" in its name, so the load below can only succeed if the
    // query is left out of the file lookup.
    auto loader = BinLoader::create();
    std::vector<std::string> called;
    loader->load(
        "xml/config.bin?version=3", "lzma", [&](const std::string& id) { called.push_back(id); }, "config",
        true);
    EXPECT_TRUE(called.empty()); // never from inside load()
    EXPECT_EQ(loader->object(), nullptr);

    runtime.step();
    EXPECT_EQ(called, std::vector<std::string>{"config"});
    ASSERT_NE(loader->object(), nullptr);
    EXPECT_EQ(loader->object()->xml("config.xml")->root().child("lang").attribute("id"), "fr");

    // Disposing keeps what was opened.
    loader->dispose();
    EXPECT_NE(loader->object(), nullptr);
}

TEST_F(BinLoaderTest, KeepsItselfAliveWhileLoadingAndReportsNothingOnceDisposed)
{
    writeApp("a.bin", dataFile("a", "<a/>"));
    std::vector<std::string> called;
    // The temporary pointer is gone at the end of this statement, so the callback can only arrive
    // if the loader keeps itself alive until the load ends.
    BinLoader::create()->load(
        "a.bin", "lzma", [&](const std::string& id) { called.push_back(id); }, "a", true);
    runtime.step();
    EXPECT_EQ(called, std::vector<std::string>{"a"});

    called.clear();
    auto loader = BinLoader::create();
    // Both callbacks write to the same list, so one empty check covers success and failure alike.
    loader->load(
        "a.bin", "lzma", [&](const std::string& id) { called.push_back(id); }, "a", true,
        [&](const std::string& id, const std::string&) { called.push_back("error " + id); });
    loader->dispose();
    runtime.advance(0.5);
    EXPECT_TRUE(called.empty());
    EXPECT_EQ(loader->object(), nullptr);
}

TEST_F(BinLoaderTest, EachFailureIsLoggedWithItsLineAndReported)
{
    // A well-formed file that really exists beside the application folder: the second case must
    // fail because of its address, not because nothing is there.
    writeFile(outsideDir() / "outside.bin", dataFile("outside", "<a/>"));
    writeApp("junk.bin", Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    // Valid content, so the last case can only fail through the compression name it asks for.
    writeApp("good.bin", dataFile("good", "<a/>"));
    // The line must match the log and the console in full, while the reason is only a fragment
    // looked for in the error message and in the platform warning.
    struct Case {
        const char* url;
        const char* algorithme;
        const char* line;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"missing.bin", "lzma", "[BinLoader] :: _onIOErrorBinaryH -> id = x", "missing.bin"},
        {"../outside.bin", "lzma", "[BinLoader] :: _onSecurityErrorBinaryH -> id = x", "refused address"},
        {"junk.bin", "lzma", "[BinLoader] :: _onDecodeErrorBinaryH -> id = x", "does not unpack"},
        {"good.bin", "zlib", "[BinLoader] :: _onDecodeErrorBinaryH -> id = x", "unsupported compression"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The three captures belong to the fixture and outlive a round; without clearing them the
        // checks for exactly one line would also count earlier cases.
        lines->console.clear();
        lines->info.clear();
        warnings.clear();
        std::vector<std::string> errors;
        bool succeeded = false;
        auto loader = BinLoader::create();
        loader->load(
            c.url, c.algorithme, [&](const std::string&) { succeeded = true; }, "x", true,
            [&](const std::string& id, const std::string& message) {
                errors.push_back(id + ": " + message);
            });
        runtime.step();

        EXPECT_FALSE(succeeded);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
        EXPECT_EQ(lines->console, std::vector<std::string>{c.line});
        EXPECT_EQ(lines->info, std::vector<std::string>{c.line});
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.reason), std::string::npos) << warnings[0];
        EXPECT_EQ(loader->object(), nullptr);
    }
}

TEST_F(BinLoaderTest, LoadsOverHttpAndAnErrorAnswerIsAnIoError)
{
    testing_support::LoopbackServer server;
    ASSERT_TRUE(server.running());
    // The lambda is called on the spot, so the server receives finished bytes. The pack is written
    // with false to match the false given to load() below.
    server.serve("/textures/HD/views/header.bin", [] {
        bramble::PackedFile pack;
        pack.add("header.xml", bin_test::xmlOf("<TextureAtlas/>"));
        pack.add("header.atf", Bytes{9, 8, 7});
        return pack.pack(false);
    }());

    std::vector<std::string> journal;
    auto loader = BinLoader::create();
    // The path doubles as the id, so the journal shows which request ended. The runtime is driven
    // until either callback has written, since a network answer is not bound to arrive within one
    // step.
    auto load = [&](const std::string& path) {
        loader->load(
            server.url(path), "lzma", [&](const std::string& id) { journal.push_back("ok " + id); }, path,
            false, [&](const std::string& id, const std::string&) { journal.push_back("error " + id); });
        return testing_support::driveUntil(runtime, [&] { return !journal.empty(); });
    };
    ASSERT_TRUE(load("/textures/HD/views/header.bin"));
    EXPECT_EQ(journal, std::vector<std::string>{"ok /textures/HD/views/header.bin"});
    EXPECT_EQ(*loader->object()->bytes("header.atf"), (Bytes{9, 8, 7}));

    // The helper waits for a non-empty journal, so an old entry would end the second wait at once.
    // The same loader is used again here after a finished load.
    journal.clear();
    ASSERT_TRUE(load("/textures/HD/views/missing.bin"));
    EXPECT_EQ(journal, std::vector<std::string>{"error /textures/HD/views/missing.bin"});
    EXPECT_EQ(lines->info, std::vector<std::string>{"[BinLoader] :: _onIOErrorBinaryH -> id = "
                                                    "/textures/HD/views/missing.bin"});
    // Runs while the local server still exists; the reset in TearDown() comes after the test body,
    // when the server has been destroyed.
    platform::net::UrlLoader::reset();
}

} // namespace
