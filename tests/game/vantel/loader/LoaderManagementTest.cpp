/*
 * Exercises the shared registry that keeps one loader per address and calls back when a loader
 * reaches a state. The factories find or create the loader; the methods that add a callback run it
 * at once if the loader is already in that state, and otherwise queue it to be checked on each
 * frame. Frame listening lasts only while something waits, so the tests look at waitingCount() and
 * isListening() together. The registry is a singleton that the base fixture resets, and the
 * journal shows which callbacks ran.
 */
#include "vantel/loader/LoaderManagement.hpp"

#include "vantel/loader/audio/MP3LoaderCustom.hpp"
#include "platform/loading/ImageLoader.hpp"
#include "platform/loading/LibraryLoader.hpp"
#include "platform/loading/XmlLoader.hpp"

#include "game/vantel/VantelFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace bramble {
namespace {

using platform::loading::LoaderVars;

class LoaderManagementTest : public vantel_test::VantelFixture {
protected:
    LoaderManagement& management = LoaderManagement::getInstance();
    std::vector<std::string> journal;

    // Each call makes a new callback, so a test that adds or removes the same one twice has to
    // keep it in a variable. The text is captured by value, because the callback may run long
    // after the argument is gone.
    LoaderManagement::Callback note(const std::string& text)
    {
        return [this, text] { journal.push_back(text); };
    }
};

TEST_F(LoaderManagementTest, EachFactoryMakesOneLoaderPerAddress)
{
    // One row per factory: the address, the member function to call and a check of the concrete
    // loader type. A call through a member pointer gets no default arguments, which is why
    // std::nullopt is passed for the settings below.
    struct Row {
        std::string url;
        LoaderManagement::Loader (LoaderManagement::*factory)(const std::string&, std::optional<LoaderVars>);
        bool (*isKind)(const LoaderManagement::Loader&);
    };
    const std::vector<Row> rows = {
        {"xml/ui.xml", &LoaderManagement::getLoaderXML,
         [](const LoaderManagement::Loader& l) {
             return !!std::dynamic_pointer_cast<platform::loading::XmlLoader>(l);
         }},
        {"sounds/music.mp3", &LoaderManagement::getLoaderMP3,
         [](const LoaderManagement::Loader& l) { return !!std::dynamic_pointer_cast<MP3LoaderCustom>(l); }},
        {"lib/fx.lib", &LoaderManagement::getLoaderSWF,
         [](const LoaderManagement::Loader& l) {
             return !!std::dynamic_pointer_cast<platform::loading::LibraryLoader>(l);
         }},
        {"HD/splash.png", &LoaderManagement::getLoaderImage,
         [](const LoaderManagement::Loader& l) {
             return !!std::dynamic_pointer_cast<platform::loading::ImageLoader>(l);
         }},
    };
    for (const Row& row : rows) {
        EXPECT_FALSE(management.isLoaderExist(row.url));
        auto loader = (management.*row.factory)(row.url, std::nullopt);
        ASSERT_NE(loader, nullptr) << row.url;
        EXPECT_TRUE(row.isKind(loader)) << row.url;
        EXPECT_TRUE(management.isLoaderExist(row.url));
        // A new loader counts as ready before load() has been called on it.
        EXPECT_TRUE(management.isLoaderReady(row.url));
        EXPECT_EQ(management.getLoader(row.url), loader);
        ASSERT_TRUE(management.getLoaderVars(row.url)) << row.url;
        EXPECT_EQ(management.getLoaderVars(row.url)->name(), row.url) << "named after the address";
        EXPECT_EQ(loader->name(), row.url);

        LoaderVars replacement;
        replacement.set("volume", 0.5);
        EXPECT_EQ((management.*row.factory)(row.url, replacement), loader) << "the same loader again";
        EXPECT_EQ(management.getLoaderVars(row.url)->get("volume").asDouble(), 0.5) << "with new settings";
        // An empty address makes no loader, and the check after the loop shows that nothing was
        // registered under it either.
        EXPECT_EQ((management.*row.factory)("", std::nullopt), nullptr);
    }
    EXPECT_FALSE(management.isLoaderExist(""));

    // A sound loader made here never plays on its own.
    EXPECT_FALSE(management.getLoaderMP3("sounds/other.mp3")->vars().get("autoPlay").toBool());
    LoaderVars given;
    given.set("repeat", 2);
    // Given settings without a name take the address as their name and keep what they hold, here
    // the repeat of 2.
    auto withSettings = management.getLoaderXML("xml/given.xml", given);
    EXPECT_EQ(withSettings->vars().get("repeat").asInt(), 2);
    EXPECT_EQ(withSettings->vars().name(), "xml/given.xml");
}

TEST_F(LoaderManagementTest, ANullLoaderIsAProgrammingError)
{
    // With the flag on, the same text appears twice: in the exception and as an "e:" line in the
    // log.
    LoaderManagement::debug = true;
    try {
        management.setLoader(nullptr);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "LoaderItem est null, Verifiez la function setLoader");
    }
    EXPECT_EQ(log->lines, std::vector<std::string>{"e:LoaderItem est null, Verifiez la function setLoader"});
}

TEST_F(LoaderManagementTest, ACallbackForTheCurrentStateRunsAtOnce)
{
    management.getLoaderXML("a.xml");
    // The loader has just been made and is ready, so the callback runs inside this call and no
    // frame listener is needed.
    management.addReadyC("a.xml", note("ready"));
    EXPECT_EQ(journal, std::vector<std::string>{"ready"});
    EXPECT_FALSE(management.isListening());
}

TEST_F(LoaderManagementTest, OthersWaitForTheFirstFrameThatFindsTheState)
{
    writeFile("a.xml", "<a/>");
    auto loader = management.getLoaderXML("a.xml");
    auto first = note("first");
    auto second = note("second");
    management.addCompletedC("a.xml", first);
    management.addCompletedC("a.xml", first);
    management.addCompletedC("a.xml", second);
    // No loader exists under this address. The entry stays queued and keeps the frame listener on
    // until releaseC() clears it.
    management.addCompletedC("b.xml", note("never"));
    // Three entries wait: first, second and the one for b.xml. The repeated first added nothing.
    EXPECT_EQ(management.waitingCount(), 3u) << "the same function once";
    EXPECT_TRUE(management.isListening());

    loader->load();
    runtime.step();
    // Allows for a frame check that ran before the load finished in the first step.
    runtime.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"second", "first"})) << "the last added first";
    EXPECT_EQ(management.waitingCount(), 1u);
    EXPECT_TRUE(management.isListening());

    runtime.advance(1);
    EXPECT_EQ(journal.size(), 2u) << "each once";
    management.releaseC();
    EXPECT_EQ(management.waitingCount(), 0u);
    EXPECT_FALSE(management.isListening());
}

TEST_F(LoaderManagementTest, RemovingWithdrawsEveryOccurrence)
{
    management.getLoaderXML("a.xml");
    auto fn = note("failed");
    management.addFailedC("a.xml", fn);
    // The same function now waits for two states of one address. The state is part of what
    // identifies an entry, so removing the failed one leaves this one in place.
    management.addC("a.xml", fn, LoaderManagement::DISPOSED);
    management.removeFailedC("a.xml", fn);
    EXPECT_TRUE(management.isListening()) << "the disposed one still waits";
    management.removeDisposedC("a.xml", fn);
    EXPECT_EQ(management.waitingCount(), 0u);
    EXPECT_FALSE(management.isListening());
    management.removeCompletedC("never-added.xml", fn);
    // The loader now does reach the disposed state, and the empty journal shows that the withdrawn
    // callback is not called.
    management.getLoader("a.xml")->dispose();
    runtime.advance(0.2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(LoaderManagementTest, StatesOutsideTheSixDoNothing)
{
    management.getLoaderXML("a.xml");
    // -1 and 6 are the nearest values on either side of the six states, 0 to 5, and 99 lies well
    // beyond them.
    for (int status : {-1, 6, 99}) {
        management.addC("a.xml", note("odd"), status);
        EXPECT_FALSE(management.isLoaderStatus("a.xml", status));
    }
    EXPECT_EQ(management.waitingCount(), 0u);
    EXPECT_FALSE(management.isListening());
    EXPECT_TRUE(journal.empty());
}

TEST_F(LoaderManagementTest, TheDebugFlagLogsEachStep)
{
    LoaderManagement::debug = true;
    auto fn = note("x");
    // No loader exists for a.xml, so the callback is queued instead of run, and that switches the
    // frame listener on.
    management.addCompletedC("a.xml", fn);
    // Taking out the only entry switches the listener off. releaseC() then finds it off already
    // and logs its own line without a second _removeEnterFrame.
    management.removeCompletedC("a.xml", fn);
    management.releaseC();
    // The 2 in these lines is the number of the completed state.
    EXPECT_EQ(log->lines, (std::vector<std::string>{
                              "i:Info : addCallback -> url = a.xml / status = 2",
                              "i:Info : _addEnterFrame",
                              "i:Info : removeCallback -> url = a.xml / status = 2",
                              "i:Info : _removeEnterFrame",
                              "i:Info : releaseCallback",
                          }));
}

} // namespace
} // namespace bramble
