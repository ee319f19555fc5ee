/*
 * Follows downloads of raw bytes frame by frame, over files in the temporary folder. load() only
 * starts the download; the callback comes on a later step, with the bytes or with an error. Most
 * tests write callbacks to a journal, which also reveals a call that should not have come.
 */
#include "vantel/loader/AtfLoader.hpp"

#include "game/vantel/VantelFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bramble {
namespace {

class AtfLoaderTest : public vantel_test::VantelFixture {};

TEST_F(AtfLoaderTest, HandsOverTheBytesAndKeepsThem)
{
    writeFile("HD/hud.atf", "ATF-bytes");
    // Stays empty until the callback runs, which tells no call from a call with no bytes.
    std::optional<platform::Bytes> received;
    // Observes the loader without keeping it alive; the block below ends with the test's only
    // strong pointer gone.
    std::weak_ptr<AtfLoader> weak;
    {
        auto loader = AtfLoader::create();
        weak = loader;
        loader->load("HD/hud.atf", [&](const platform::Bytes& bytes) {
            received = bytes;
            EXPECT_EQ(weak.lock()->atf(), bytes);
        });
    }
    EXPECT_FALSE(weak.expired()) << "a download keeps its loader";
    EXPECT_FALSE(received);
    runtime.step();
    ASSERT_TRUE(received);
    EXPECT_EQ(std::string(received->begin(), received->end()), "ATF-bytes");
    runtime.step();
    EXPECT_TRUE(weak.expired()) << "and lets it go afterwards";
}

TEST_F(AtfLoaderTest, AFailedDownloadReachesTheCaller)
{
    auto loader = AtfLoader::create();
    std::vector<std::string> journal;
    loader->load(
        "HD/missing.atf", [&](const platform::Bytes&) { journal.push_back("bytes"); },
        [&](const std::string&) { journal.push_back("error"); });
    runtime.step();
    EXPECT_EQ(journal, std::vector<std::string>{"error"});
    EXPECT_EQ(log->count("w:AtfLoader :: HD/missing.atf could not be loaded"), 1u);

    // Without an error callback the load callback hears the end, with no bytes.
    loader->load("HD/missing.atf?v=2", [&](const platform::Bytes& bytes) {
        journal.push_back(bytes.empty() ? "no bytes" : "bytes");
    });
    runtime.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"error", "no bytes"}));
}

TEST_F(AtfLoaderTest, DisposeAndANewLoadSilenceTheOldOne)
{
    writeFile("a.atf", "A");
    writeFile("b.atf", "B");
    std::vector<std::string> journal;
    auto record = [&](const platform::Bytes& bytes) { journal.emplace_back(bytes.begin(), bytes.end()); };
    auto loader = AtfLoader::create();
    loader->load("a.atf", record);
    // A second load on the same loader replaces the first, so "A" must not arrive although its
    // file exists.
    loader->load("b.atf", record);
    auto disposed = AtfLoader::create();
    disposed->load("a.atf", record);
    disposed->dispose();
    // Runs well past the single step a download needs, so a replaced or disposed one that was
    // still alive would show up in the journal.
    runtime.advance(0.2);
    EXPECT_EQ(journal, std::vector<std::string>{"B"});
}

} // namespace
} // namespace bramble
