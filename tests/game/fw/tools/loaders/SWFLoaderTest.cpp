/*
 * Checks how sound libraries are loaded one after another, cached by address and reported through
 * callbacks. The fixture writes each callback as a line into a journal, so a comparison covers the
 * order of the reports as well as their content. The cache is static, so it is emptied around each
 * test. Fetched libraries arrive while the test drives the runtime; cached ones and invalid
 * targets are reported inside the call.
 */
#include "fw/tools/loaders/SWFLoader.hpp"

#include "fw/tools/Consts.hpp"
#include "fw/tools/loaders/managers/SWFManager.hpp"
#include "platform/audio/SoundArchive.hpp"
#include "platform/core/Logger.hpp"
#include "platform/net/UrlLoader.hpp"
#include "platform/storage/Folders.hpp"

#include "support/LoopbackServer.hpp"
#include "support/ManualRuntime.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bramble::Consts;
using bramble::SWFLoader;
using bramble::SWFManager;
using platform::Value;

// The library holds a single sound, whose name later tells the journal which library arrived.
platform::Bytes archiveWith(const std::string& soundName)
{
    platform::audio::SoundArchive archive;
    EXPECT_TRUE(archive.add(soundName, platform::Bytes{1, 2, 3}));
    return archive.write();
}

// Libraries are files of a temporary application folder; each loader reports into a journal.
class SWFLoaderTest : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        _savedAppDir = platform::storage::Folders::appDir();
        platform::storage::Folders::setAppDir(_temp.path());
        Consts::reset();
        SWFManager::reset();
    }
    void TearDown() override
    {
        platform::net::UrlLoader::reset();
        SWFManager::reset();
        Consts::reset();
        platform::setLogSink(nullptr);
        platform::storage::Folders::setAppDir(_savedAppDir);
    }

    void writeLibrary(const std::string& name, const std::string& soundName)
    {
        // Names such as "sounds/a.lib" need their folder first.
        fs::create_directories((_temp.path() / name).parent_path());
        platform::Bytes bytes = archiveWith(soundName);
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before a loader opens it.
        std::ofstream(_temp.path() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // A cached address puts its lines into the journal before this returns. A missing address is
    // written as "error none", and a fraction is cut to three characters, so 1.000000 reads "1.0".
    void load(const Value& target, bool autoClean = true)
    {
        loader = SWFLoader::create(autoClean);
        loader->loadSWF(
            target, nullptr, nullptr,
            [this](const std::string& address, const SWFManager::Library& library) {
                journal.push_back("loaded " + address + " " + (library ? library->names().at(0) : "null"));
            },
            [this] { journal.push_back("complete"); },
            [this](const std::optional<std::string>& address) {
                journal.push_back(address ? "error " + *address : "error none");
            },
            [this](const std::string& address, double fraction) {
                journal.push_back("progress " + address + " " + std::to_string(fraction).substr(0, 3));
            });
    }

    std::shared_ptr<SWFLoader> loader;
    std::vector<std::string> journal;

private:
    testing_support::TempDir _temp;
    fs::path _savedAppDir;
};

TEST_F(SWFLoaderTest, LoadsAListInTurnAndCachesEachUnderItsAddress)
{
    writeLibrary("sounds/a.lib", "sndA");
    writeLibrary("sounds/b.lib", "sndB");
    // The query is no part of the file name, since b.lib is found on disk, but it stays in the
    // reported address and in the cache key. Another version would thus be another entry.
    load(Value::array({"sounds/a.lib", "sounds/b.lib?version=7"}));
    loader.reset(); // the loader keeps itself alive while it works
    EXPECT_TRUE(journal.empty());
    runtime.advance(0.2);

    const std::vector<std::string> expected = {
        "progress sounds/a.lib 1.0",
        "loaded sounds/a.lib sndA",
        "progress sounds/b.lib?version=7 1.0",
        "loaded sounds/b.lib?version=7 sndB",
        "complete",
    };
    EXPECT_EQ(journal, expected);
    ASSERT_EQ(SWFManager::SWF.size(), 2u);
    EXPECT_TRUE(SWFManager::SWF.contains("sounds/a.lib"));
    EXPECT_TRUE(SWFManager::SWF.contains("sounds/b.lib?version=7"));
}

TEST_F(SWFLoaderTest, ACachedAddressReportsInsideTheCallWithoutFetching)
{
    writeLibrary("a.lib", "sndA");
    load("a.lib");
    // One frame is enough for a single local file.
    runtime.step();
    // Without the file, a second fetch would fail, so success can only come from the cache.
    fs::remove(fs::path(platform::storage::Folders::appDir()) / "a.lib");
    const SWFManager::Library first = SWFManager::SWF.at("a.lib");

    journal.clear();
    SWFManager::Library second;
    SWFLoader::create()->loadSWF(
        "a.lib", nullptr, nullptr, [&](const std::string&, const SWFManager::Library& l) { second = l; },
        [&] { journal.push_back("complete"); });
    // Compares the pointers: both requests share one library object, with no second parse.
    EXPECT_EQ(second, first);
    EXPECT_EQ(journal, std::vector<std::string>{"complete"});
}

TEST_F(SWFLoaderTest, AListWithACachedMiddleEntryFetchesTheOthersOnly)
{
    writeLibrary("a.lib", "sndA");
    writeLibrary("c.lib", "sndC");
    auto cached = std::make_shared<platform::audio::SoundArchive>();
    ASSERT_TRUE(cached->add("sndB", {9}));
    SWFManager::SWF["b.lib"] = cached; // not on disk: only the cache can answer

    load(Value::array({"a.lib", "b.lib", "c.lib"}));
    runtime.advance(0.2);
    // The cached entry has no progress line but keeps its place between the other two.
    const std::vector<std::string> expected = {
        "progress a.lib 1.0", "loaded a.lib sndA", "loaded b.lib sndB",
        "progress c.lib 1.0", "loaded c.lib sndC", "complete",
    };
    EXPECT_EQ(journal, expected);
}

TEST_F(SWFLoaderTest, AnErrorEndsTheRequestAndCachesNothing)
{
    writeLibrary("a.lib", "sndA");
    writeLibrary("c.lib", "sndC");
    std::ofstream(fs::path(platform::storage::Folders::appDir()) / "bad.lib") << "not a library";
    std::vector<std::string> warnings;
    platform::setLogSink([&](platform::LogLevel, std::string_view text) { warnings.emplace_back(text); });

    // The two ways to fail: a file that is not there, and one that can be read but not parsed.
    for (const char* second : {"missing.lib", "bad.lib"}) {
        SCOPED_TRACE(second);
        journal.clear();
        warnings.clear();
        // With a.lib still cached from the first round, its progress line would be missing in the
        // second.
        SWFManager::reset();
        load(Value::array({"a.lib", second, "c.lib"}));
        runtime.advance(0.2);
        const std::vector<std::string> expected = {"progress a.lib 1.0", "loaded a.lib sndA"};
        ASSERT_GE(journal.size(), 2u);
        // Just the first two lines and the last are compared, which leaves room for a progress
        // line of the failing library in between.
        EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 2), expected);
        EXPECT_EQ(journal.back(), std::string("error ") + second);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "complete"), 0);
        EXPECT_FALSE(SWFManager::SWF.contains(second));
        // The list stops at the failure: c.lib exists on disk and is still not fetched.
        EXPECT_FALSE(SWFManager::SWF.contains("c.lib"));
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(second), std::string::npos) << warnings[0];
    }
}

TEST_F(SWFLoaderTest, InvalidTargetsReportAnErrorWithoutAddressAtOnce)
{
    // The list with a number shows that the entries are checked before any is fetched: "a.lib"
    // does not exist here, and trying it would have named it in the error.
    const std::vector<std::pair<const char*, Value>> targets = {
        {"empty list", Value::array()},
        {"none", Value(nullptr)},
        {"number", Value(3)},
        {"list with a number", Value::array({"a.lib", 4})},
    };
    for (const auto& [name, target] : targets) {
        SCOPED_TRACE(name);
        journal.clear();
        load(target);
        EXPECT_EQ(journal, std::vector<std::string>{"error none"});
    }
    // Running on shows that nothing was started that could report later.
    runtime.advance(0.2);
    EXPECT_EQ(journal, std::vector<std::string>{"error none"});
}

TEST_F(SWFLoaderTest, HostParametersSetTheVersionAndReachTheContext)
{
    struct Case {
        const char* name;
        Value parameters;
        std::string version;
    };
    // "swfVersion" is preferred over "version". With neither, the version keeps the "debug" it has
    // after Consts::reset().
    const std::vector<Case> cases = {
        {"version", Value::object({{"version", "12"}}), "12"},
        {"swfVersion wins", Value::object({{"swfVersion", "13"}, {"version", "12"}}), "13"},
        {"neither", Value::object({{"other", "x"}}), "debug"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Consts::reset();
        auto context = std::make_shared<SWFLoader::Context>();
        SWFLoader::HostInfo host{c.parameters};
        // The empty list loads nothing, yet the parameters are applied, so they do not depend on a
        // valid target.
        SWFLoader::create()->loadSWF(Value::array(), &host, context);
        EXPECT_EQ(Consts::VERSION, c.version);
        EXPECT_EQ(context->parameters, c.parameters);
    }
}

TEST_F(SWFLoaderTest, CleanSilencesAPendingRequest)
{
    writeLibrary("a.lib", "sndA");
    load("a.lib");
    // Called before any frame has run, so the request is still pending. Neither a report nor a
    // cache entry may follow.
    loader->clean();
    runtime.advance(0.2);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(SWFManager::SWF.empty());

    // Without auto-clean the loader serves a second request.
    load("a.lib", false);
    runtime.step();
    std::shared_ptr<SWFLoader> kept = loader;
    journal.clear();
    // The library is in the cache since the load before, so the answer comes inside the call and
    // no frame is needed.
    kept->loadSWF("a.lib", nullptr, nullptr, {}, [this] { journal.push_back("again"); });
    EXPECT_EQ(journal, std::vector<std::string>{"again"});
}

TEST_F(SWFLoaderTest, AddsTheVersionQueryOnlyWhenTheAddressHasNone)
{
    testing_support::LoopbackServer server;
    ASSERT_TRUE(server.running());
    server.serve("/sounds/sounds_FX.lib", archiveWith("sndPress"));
    server.serve("/sounds/sounds_music.lib", archiveWith("musicMenu"));
    Consts::MP3_VERSION = "5";
    const std::string withQuery = server.url("/sounds/sounds_FX.lib") + "?version=" + Consts::MP3_VERSION;
    // Without a query of its own, this address is requested with "?version=" and Consts::VERSION,
    // here "debug", while MP3_VERSION appears just where the caller wrote it.
    const std::string bare = server.url("/sounds/sounds_music.lib");

    load(Value::array({withQuery, bare}));
    // Real connections take real time, so the test runs frames until the list is complete instead
    // of moving the clock by a fixed amount.
    ASSERT_TRUE(testing_support::driveUntil(
        runtime, [&] { return !journal.empty() && journal.back() == "complete"; }));
    EXPECT_EQ(server.targets(), (std::vector<std::string>{"/sounds/sounds_FX.lib?version=5",
                                                          "/sounds/sounds_music.lib?version=debug"}));
    EXPECT_TRUE(SWFManager::SWF.contains(withQuery));
    // The added query goes to the server only; the cache keeps the address as the caller gave it,
    // so looking it up needs no version.
    EXPECT_TRUE(SWFManager::SWF.contains(bare));
    // Before the server goes, so that its kept-alive connections close.
    platform::net::UrlLoader::reset();
}

} // namespace
