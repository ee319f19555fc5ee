/*
 * Checks a picture loader that hands out a bitmap and shares the image loader behind it with
 * others at the same address, through LoaderManagement. A load that is not withdrawn ends in one
 * bitmap or one error, and the journal gets a line for it, such as "a 3x2" or "a error". Loads
 * wait in the registry, so its waiting count has to fall back to 0 once they have ended or been
 * withdrawn. Nothing arrives until a test advances the runtime.
 */
#include "vantel/loader/PngLoader.hpp"

#include "vantel/loader/LoaderManagement.hpp"
#include "platform/loading/ImageLoader.hpp"

#include "game/vantel/VantelFixture.hpp"
#include "platform/display/DisplayTestSupport.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble {
namespace {

class PngLoaderTest : public vantel_test::VantelFixture {
protected:
    // Notes the size after the name, or "-1x-1" for a null bitmap, so a missing picture shows up
    // as text in a failed comparison and not as a crash.
    PngLoader::Callback onBitmap(const std::string& who)
    {
        return [this, who](const PngLoader::Bitmap& bitmap) {
            journal.push_back(who + " " + std::to_string(bitmap ? bitmap->width : -1) + "x" +
                              std::to_string(bitmap ? bitmap->height : -1));
        };
    }
    PngLoader::OnError onError(const std::string& who)
    {
        return [this, who](const std::string&) { journal.push_back(who + " error"); };
    }

    std::vector<std::string> journal;
};

TEST_F(PngLoaderTest, HandsBackTheBitmap)
{
    // 3 x 2 pixels at 4 bytes each make the 24 bytes.
    writeFile("HD/splash.png", display_test::makePng(3, 2, platform::Bytes(24, 0xFF)));
    auto loader = PngLoader::create();
    loader->load("HD/splash.png", onBitmap("a"), onError("a"));
    EXPECT_TRUE(loader->running());
    EXPECT_EQ(loader->url(), "HD/splash.png");
    runtime.advance(0.2);
    EXPECT_EQ(journal, std::vector<std::string>{"a 3x2"});
    EXPECT_FALSE(loader->running());

    loader->load("HD/splash.png", onBitmap("again"));
    runtime.advance(0.2);
    EXPECT_EQ(journal.size(), 1u) << "the address it holds starts nothing";
}

TEST_F(PngLoaderTest, TwoLoadersShareOneImageLoader)
{
    writeFile("HD/splash.png", display_test::makePng(3, 2, platform::Bytes(24, 0xFF)));
    auto first = PngLoader::create();
    auto second = PngLoader::create();
    first->load("HD/splash.png", onBitmap("first"));
    // Taken between the two loads, so the check after the second shows that it joined this loader
    // and did not replace it.
    auto shared = LoaderManagement::getInstance().getLoader("HD/splash.png");
    second->load("HD/splash.png", onBitmap("second"));
    EXPECT_EQ(LoaderManagement::getInstance().getLoader("HD/splash.png"), shared);
    runtime.advance(0.2);
    ASSERT_EQ(journal.size(), 2u);
    // Results come in the order of the load() calls, although the registry runs its own waiting
    // callbacks last added first.
    EXPECT_EQ(journal[0], "first 3x2");
    EXPECT_EQ(journal[1], "second 3x2");
    EXPECT_EQ(LoaderManagement::getInstance().waitingCount(), 0u);

    // A third one later finds the picture there.
    auto third = PngLoader::create();
    // The shared loader has completed and nothing waits any more, so this request is answered from
    // the finished picture.
    third->load("HD/splash.png", onBitmap("third"));
    runtime.advance(0.1);
    EXPECT_EQ(journal.back(), "third 3x2");
}

TEST_F(PngLoaderTest, EveryFailureReachesTheCaller)
{
    writeFile("HD/bad.png", "not a picture");
    // A missing file, a file that is no picture and an address that leads out of the application
    // folder: each has to end in exactly one error and no bitmap.
    for (const std::string url : {"HD/missing.png", "HD/bad.png", "../outside.png"}) {
        journal.clear();
        auto loader = PngLoader::create();
        loader->load(url, onBitmap("p"), onError("p"));
        runtime.advance(0.2);
        EXPECT_EQ(journal, std::vector<std::string>{"p error"}) << url;
        EXPECT_FALSE(loader->running()) << url;
        // The address is cleared on failure, so a later load of the same one is not taken for a
        // picture already held.
        EXPECT_EQ(loader->url(), "") << url;
    }
    // Three addresses, one warning each; the count is taken before the next failures add their
    // own.
    EXPECT_EQ(log->count("w:PngLoader :: "), 3u);

    // A second loader waiting on the same failing download hears of it too.
    journal.clear();
    auto a = PngLoader::create();
    auto b = PngLoader::create();
    a->load("HD/missing2.png", onBitmap("a"), onError("a"));
    b->load("HD/missing2.png", onBitmap("b"), onError("b"));
    runtime.advance(0.2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a error", "b error"}));
    EXPECT_EQ(LoaderManagement::getInstance().waitingCount(), 0u);
    EXPECT_FALSE(LoaderManagement::getInstance().isListening());
}

TEST_F(PngLoaderTest, ALoaderOfAnotherKindUnderTheAddressIsAFailure)
{
    writeFile("HD/layout.png", "<a/>");
    // Registered first, so the picture loader finds the address taken by a loader that cannot give
    // a bitmap. It has to report that as an error and not wait for ever.
    auto xml = LoaderManagement::getInstance().getLoaderXML("HD/layout.png");
    auto loader = PngLoader::create();
    loader->load("HD/layout.png", onBitmap("p"), onError("p"));
    runtime.advance(0.2);
    EXPECT_EQ(journal, std::vector<std::string>{"p error"});
}

TEST_F(PngLoaderTest, AFailedAddressIsTriedAgain)
{
    auto loader = PngLoader::create();
    loader->load("HD/late.png", onBitmap("p"), onError("p"));
    runtime.advance(0.2);
    // The file appears only after the first attempt has failed. The same loader then succeeds at
    // the same address, so neither it nor the registry may hold on to the failure.
    writeFile("HD/late.png", display_test::makePng(1, 1, platform::Bytes(4, 0)));
    loader->load("HD/late.png", onBitmap("p"), onError("p"));
    runtime.advance(0.2);
    EXPECT_EQ(journal, (std::vector<std::string>{"p error", "p 1x1"}));
}

TEST_F(PngLoaderTest, UnloadAndDisposeStopTheWait)
{
    writeFile("HD/a.png", display_test::makePng(1, 1, platform::Bytes(4, 0)));
    auto first = PngLoader::create();
    auto waiting = PngLoader::create();
    auto disposed = PngLoader::create();
    // This starts the shared download and the next two join it. Withdrawing those two must leave
    // this one running.
    first->load("HD/a.png", onBitmap("first"));
    waiting->load("HD/a.png", onBitmap("waiting"));
    disposed->load("HD/a.png", onBitmap("disposed"));
    waiting->unload();
    disposed->dispose();
    EXPECT_TRUE(disposed->disposed());
    EXPECT_FALSE(waiting->running());
    EXPECT_EQ(waiting->url(), "");
    runtime.advance(0.2);
    EXPECT_EQ(journal, std::vector<std::string>{"first 1x1"});
    EXPECT_EQ(LoaderManagement::getInstance().waitingCount(), 0u);

    disposed->load("HD/a.png", onBitmap("disposed"));
    runtime.advance(0.2);
    EXPECT_EQ(journal.size(), 1u) << "a disposed loader loads nothing";
}

TEST_F(PngLoaderTest, ADroppedLoaderIsForgotten)
{
    writeFile("HD/a.png", display_test::makePng(1, 1, platform::Bytes(4, 0)));
    auto first = PngLoader::create();
    first->load("HD/a.png", onBitmap("first"));
    {
        // The only owner goes at the end of this block, before a frame has run. AtfLoader lives on
        // until its download ends, but this loader is not kept by its wait, and its callback must
        // stay silent.
        auto dropped = PngLoader::create();
        dropped->load("HD/a.png", onBitmap("dropped"));
    }
    runtime.advance(0.2);
    EXPECT_EQ(journal, std::vector<std::string>{"first 1x1"});
}

} // namespace
} // namespace bramble
