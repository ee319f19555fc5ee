#include "platform/net/UrlLoader.hpp"

#include "platform/storage/Folders.hpp"

#include "support/LoopbackServer.hpp"
#include "support/ManualRuntime.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::net {
namespace {

namespace fs = std::filesystem;

// Loads record what reached them, in order, in one journal.
class UrlLoaderTest : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        _savedAppDir = storage::Folders::appDir();
        fs::create_directories(app());
        storage::Folders::setAppDir(app());
    }
    void TearDown() override
    {
        UrlLoader::reset();
        storage::Folders::setAppDir(_savedAppDir);
    }

    fs::path app() const { return _temp.path() / "app"; }

    void write(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    UrlLoader::Handle load(const std::string& address)
    {
        return UrlLoader::load(
            address,
            [this, address](Bytes b) {
                journal.push_back(address + " ok " + std::string(b.begin(), b.end()));
            },
            [this, address](const std::string& message) {
                journal.push_back(address + " error");
                messages.push_back(message);
            },
            [this, address](std::uint64_t loaded, std::uint64_t total) {
                journal.push_back(address + " progress " + std::to_string(loaded) + "/" +
                                  std::to_string(total));
            });
    }

    std::vector<std::string> journal;
    std::vector<std::string> messages;

private:
    testing_support::TempDir _temp;
    fs::path _savedAppDir;
};

TEST_F(UrlLoaderTest, RefusesAddressesThatLeaveTheApplicationFolder)
{
    // Exists, but outside the application folder.
    write(app().parent_path() / "secret.txt", "secret");
    write(app() / "a" / "x", "inside");
    const std::vector<std::string> refused = {
        "../secret.txt",
        "/etc/passwd",
        "a/../../secret.txt",
        "file:///etc/passwd",
        "..",
        "a/..",
        "a/../x",
        "./../secret.txt",
        "a\\..\\..\\secret.txt",
        "C:/secret.txt",
        "",
        "?version=1",
        std::string("a/x\0b", 5),
        "ftp://host/x",
    };
    for (const std::string& address : refused) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(UrlLoader::localPath(address));
        journal.clear();
        messages.clear();
        load(address);
        runtime.step();
        ASSERT_EQ(journal, std::vector<std::string>{address + " error"});
        EXPECT_NE(messages[0].find("refused"), std::string::npos) << messages[0];
        EXPECT_EQ(messages[0].find("secret\n"), std::string::npos);
    }
}

TEST_F(UrlLoaderTest, ResolvesRelativeAddressesWithoutTheirQuery)
{
    const std::vector<std::pair<std::string, fs::path>> allowed = {
        {"sounds/a.mp3?version=debug", "sounds/a.mp3"},
        {"./sounds//a.mp3?v=1?version=2", "sounds/a.mp3"},
        {"sounds/a.mp3", "sounds/a.mp3"},
        {"%2e%2e/a", "%2e%2e/a"}, // no decoding: a folder of that name
        {"a..b/c", "a..b/c"},
    };
    for (const auto& [address, relative] : allowed) {
        SCOPED_TRACE(address);
        auto path = UrlLoader::localPath(address);
        ASSERT_TRUE(path) << path.error();
        EXPECT_EQ(path.value(), app() / relative);
    }
}

TEST_F(UrlLoaderTest, FileLoadsReportOnTheNextFrameInTheOrderAsked)
{
    write(app() / "sounds" / "a.lib", "AAA");
    write(app() / "b.txt", "B");
    load("sounds/a.lib?version=debug");
    load("missing.lib?version=debug");
    load("b.txt");
    EXPECT_TRUE(journal.empty()) << "nothing is reported inside load()";

    runtime.step();
    const std::vector<std::string> expected = {
        "sounds/a.lib?version=debug progress 3/3",
        "sounds/a.lib?version=debug ok AAA",
        "missing.lib?version=debug error",
        "b.txt progress 1/1",
        "b.txt ok B",
    };
    EXPECT_EQ(journal, expected);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("missing.lib"), std::string::npos) << messages[0];
    EXPECT_EQ(messages[0].find("version="), std::string::npos) << "queries stay out of messages";

    runtime.advance(1);
    EXPECT_EQ(journal.size(), expected.size()) << "each load reports once";
}

TEST_F(UrlLoaderTest, FilesOverTheCapAndFoldersFail)
{
    write(app() / "big.bin", "");
    fs::resize_file(app() / "big.bin", UrlLoader::kMaxBytes + 1); // sparse: nothing is written
    fs::create_directories(app() / "folder");
    load("big.bin");
    load("folder");
    runtime.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"big.bin error", "folder error"}));
}

TEST_F(UrlLoaderTest, CancelSilencesTheLoad)
{
    write(app() / "a.txt", "A");
    UrlLoader::Handle handle = load("a.txt");
    EXPECT_TRUE(handle.pending());
    EXPECT_TRUE(handle.cancel());
    EXPECT_FALSE(handle.pending());
    EXPECT_FALSE(handle.cancel());
    runtime.step();
    EXPECT_TRUE(journal.empty());

    // A callback may cancel its own load: the completion then never comes.
    UrlLoader::Handle own;
    own = UrlLoader::load(
        "a.txt", [&](Bytes) { journal.push_back("ok"); },
        [&](const std::string&) { journal.push_back("error"); },
        [&](std::uint64_t, std::uint64_t) { own.cancel(); });
    runtime.step();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(UrlLoader::Handle().pending());
}

TEST_F(UrlLoaderTest, HttpAddressesGoThroughTheNetwork)
{
    testing_support::LoopbackServer server;
    ASSERT_TRUE(server.running());
    server.serve("/sounds/a.lib", Bytes{'L', 'I', 'B'});
    const std::string good = server.url("/sounds/a.lib?version=3");
    const std::string missing = server.url("/sounds/none.lib?version=3");
    load(good);
    load(missing);
    EXPECT_TRUE(journal.empty());
    ASSERT_TRUE(testing_support::driveUntil(runtime, [&] { return journal.size() >= 3; }));
    runtime.step();

    std::vector<std::string> sorted = journal;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted,
              (std::vector<std::string>{good + " ok LIB", good + " progress 3/3", missing + " error"}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("404"), std::string::npos) << messages[0];
    auto targets = server.targets();
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<std::string>{"/sounds/a.lib?version=3", "/sounds/none.lib?version=3"}));
    // Before the server goes, so that its kept-alive connections close.
    UrlLoader::reset();
}

TEST(UrlLoaderWithoutRuntime, LoadingIsAProgrammingError)
{
    ASSERT_EQ(platform::Runtime::current(), nullptr);
    EXPECT_THROW(UrlLoader::load(
                     "a.txt", [](Bytes) {}, [](const std::string&) {}),
                 std::logic_error);
}

} // namespace
} // namespace platform::net
