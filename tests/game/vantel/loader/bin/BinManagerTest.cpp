/*
 * Checks the pool that loads packed files by id, shares one download between callers and hands out
 * the opened object. A load registers the id at once, a runtime step opens the file, and the
 * callbacks then fetch the object from the pool themselves. Opened ids answer immediately, removed
 * or failed ids become free again, and a caller without an error callback learns of a failure by
 * finding no object. The tests read all this from a journal that the callbacks write.
 */
#include "vantel/loader/bin/BinManager.hpp"

#include "BinFixture.hpp"
#include "platform/core/Amf3Writer.hpp"
#include "platform/core/Compression.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using bramble::BinManager;
using bramble::PackedFile;
using platform::Bytes;
using platform::Value;

class BinManagerTest : public bin_test::BinFixture {
protected:
    // The pool is one shared instance, so ids would leak from test to test if the fixture did not
    // reset it before and after each one.
    BinManager& pool = BinManager::getInstance();
    std::vector<std::string> journal;

    // The callers' usual form: a success callback only, which takes what it needs.
    BinManager::CallBack note(const std::string& id, const std::string& entry)
    {
        // The id and entry are copied because the callback can run long after note() has returned
        // and its arguments are gone.
        return [this, id, entry] {
            BinManager::Object object = pool.getObject(id);
            // A null object is an expected outcome here: without an error callback, a failed or
            // stopped load also ends in this callback.
            if (!object) {
                journal.push_back(id + " none");
                return;
            }
            const auto* document = object->xml(entry);
            // For example, note("lamb", "lamb.xml") on a file holding <lamb> writes "lamb lamb";
            // if the entry were missing it would write "lamb no lamb.xml".
            journal.push_back(id + " " + (document ? document->root().name() : "no " + entry));
        };
    }
};

TEST_F(BinManagerTest, OpensDataFilesAndTexturePacks)
{
    writeApp("xml/animals/lamb.bin", dataFile("lamb", "<lamb><color value=\"0xFF9C39\"/></lamb>"));
    PackedFile texturePack;
    texturePack.add("skeleton.xml", bin_test::xmlOf("<skeleton/>"));
    texturePack.add("texture.xml", bin_test::xmlOf("<TextureAtlas/>"));
    texturePack.add("texture.atf", Bytes{4, 5, 6});
    texturePack.add("unused.atf", Bytes{7}); // read and ignored by its callers
    writeApp("textures/HD/animals/lamb_white.bin", texturePack.pack(false));

    pool.loadBin("xml/animals/lamb.bin", "lamb", note("lamb", "lamb.xml"), true);
    // No secure flag is given, so the default must suit a pack written with pack(false). The data
    // file above is scrambled by dataFile() and needs the explicit true.
    pool.loadBin("textures/HD/animals/lamb_white.bin?version=2", "lamb_white",
                 note("lamb_white", "skeleton.xml"));
    EXPECT_TRUE(journal.empty());
    // An id exists from the moment its load starts, so binExist() being true does not mean that
    // getObject() has something to give.
    EXPECT_TRUE(pool.binExist("lamb"));
    EXPECT_EQ(pool.getObject("lamb"), nullptr); // still downloading

    runtime.step();
    // Both files open in the same step, and their callbacks run in the order of the loads.
    EXPECT_EQ(journal, (std::vector<std::string>{"lamb lamb", "lamb_white skeleton"}));
    BinManager::Object pack = pool.getObject("lamb_white");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(*pack->bytes("texture.atf"), (Bytes{4, 5, 6}));
    EXPECT_NE(pack->xml("texture.xml"), nullptr);
    EXPECT_EQ(pool.getObject("lamb")->xml("lamb.xml")->root().child("color").attribute("value"), "0xFF9C39");
    EXPECT_EQ(pool.getObject("nothing"), nullptr);
    EXPECT_FALSE(pool.binExist("nothing"));
}

TEST_F(BinManagerTest, AnOpenedIdCallsBackAtOnceWithTheSameObject)
{
    writeApp("xml/version.bin", dataFile("version", "<root><version>1.1.0</version></root>"));
    pool.loadBin("xml/version.bin", "version", note("version", "version.xml"), true);
    runtime.step();
    // Holding the pointer lets the later checks compare identity, which shows that the pool kept
    // this object and did not open an equal one.
    const BinManager::Object first = pool.getObject("version");
    ASSERT_NE(first, nullptr);
    std::filesystem::remove(appDir() / "xml/version.bin"); // a download now would fail

    journal.clear();
    pool.loadBin("xml/version.bin", "version", note("version", "version.xml"), true);
    EXPECT_EQ(journal, std::vector<std::string>{"version root"}); // before returning
    EXPECT_EQ(pool.getObject("version"), first);
    // The secure flag is left at its default although the file was packed as secure. It makes no
    // difference, because an opened id is answered without reading the file.
    pool.loadBin("xml/version.bin", "version"); // a null callback is not called
    // Gives a mistaken download time to run; the journal and the kept object must be unchanged
    // afterwards.
    runtime.advance(0.2);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(pool.getObject("version"), first);
}

TEST_F(BinManagerTest, RemovingFreesTheIdAndTheNextLoadDownloadsAgain)
{
    writeApp("xml/config.bin", dataFile("config", "<first/>"));
    pool.loadBin("xml/config.bin", "config", note("config", "config.xml"), true);
    runtime.step();
    pool.removeObject("config");
    EXPECT_FALSE(pool.binExist("config"));
    EXPECT_EQ(pool.getObject("config"), nullptr);
    pool.removeObject("config"); // nothing left: nothing happens

    // The same path now holds another root element, so the journal can tell newly read content
    // from a kept copy.
    writeApp("xml/config.bin", dataFile("config", "<second/>"));
    pool.loadBin("xml/config.bin", "config", note("config", "config.xml"), true);
    // Still only the first entry: after the removal the load has to wait for a step again, unlike
    // a load of an opened id.
    EXPECT_EQ(journal, std::vector<std::string>{"config first"});
    runtime.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"config first", "config second"}));
}

TEST_F(BinManagerTest, ASecondLoadWhileDownloadingIsCalledOnceTheFileHasOpened)
{
    writeApp("xml/ui.bin", dataFile("ui", "<ui/>"));
    std::vector<BinManager::Object> seen;
    // Each caller takes the object and removes the id, as every caller of the game does.
    auto caller = [&](const std::string& name) {
        // The name is copied because it refers to a temporary string that ends with the loadBin()
        // statement, while the rest outlives the callback.
        return [&, name] {
            seen.push_back(pool.getObject("ui"));
            journal.push_back(name);
            // The first caller removes the id while the second is still queued, and the second
            // must nevertheless get the object from getObject(). Code that calls the queue has to
            // allow for the pool changing inside each callback.
            pool.removeObject("ui");
        };
    };
    pool.loadBin("xml/ui.bin", "ui", caller("first"), true);
    pool.loadBin("xml/ui.bin", "ui", caller("second"), true);
    EXPECT_TRUE(journal.empty()); // queued, not called before the file exists

    runtime.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    ASSERT_EQ(seen.size(), 2u);
    ASSERT_NE(seen[0], nullptr);
    EXPECT_EQ(seen[1], seen[0]); // one download served both
    EXPECT_FALSE(pool.binExist("ui"));
}

TEST_F(BinManagerTest, EveryFailureEndsTheWaitAndFreesTheId)
{
    // A valid file outside the application folder, so that case has to fail on the address and not
    // on a missing or broken file.
    writeFile(outsideDir() / "outside.bin", dataFile("x", "<x/>"));
    struct Case {
        const char* what;
        std::optional<Bytes> file; // none: no file at all
        const char* url = "xml/x.bin";
        bool secure = true;
        const char* reason = "";
    };
    // Used twice: as it stands it fails to unpack, and once compressed it unpacks well and fails
    // one stage later, as AMF3.
    const Bytes garbage{'n', 'o', 't', ' ', 'l', 'z', 'm', 'a', 0, 0, 0, 0, 0, 0};
    // Builds the layers without PackedFile, which refuses to write entries of the wrong kind.
    // Nothing is scrambled, so the cases using it load with secure set to false.
    auto layered = [](const Value& value) { return platform::lzmaCompress(platform::writeAmf3(value)); };
    const std::vector<Case> cases = {
        {"missing file", std::nullopt, "xml/x.bin", true, "xml/x.bin"},
        {"outside the application folder", std::nullopt, "../outside.bin", true, "refused address"},
        {"not LZMA", garbage, "xml/x.bin", true, "does not unpack"},
        {"LZMA of garbage", platform::lzmaCompress(garbage), "xml/x.bin", false, "not one AMF3 object"},
        {"not an object", layered(Value::array({"x.xml"})), "xml/x.bin", false, "not one AMF3 object"},
        {"an .xml entry holding bytes", layered(Value::object({{"x.xml", Bytes{1, 2}}})), "xml/x.bin", false,
         "is not an XML document"},
        {"XML that does not parse", layered(Value::object({{"x.xml", Value::xml("<x>")}})), "xml/x.bin",
         false, "does not parse"},
        {"a secure file read as not secure", dataFile("x", "<x/>"), "xml/x.bin", false,
         "not one AMF3 object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes away the file of the case before, so that a case without a file really finds none.
        // Removing a file that is not there is not an error.
        std::filesystem::remove(appDir() / "xml/x.bin");
        if (c.file)
            writeApp("xml/x.bin", *c.file);

        // Without an error callback the success callback ends the wait, with no object.
        journal.clear();
        pool.loadBin(c.url, "x", note("x", "x.xml"), c.secure);
        runtime.step();
        // "x none" means that the success callback did run, but found nothing under the id.
        EXPECT_EQ(journal, std::vector<std::string>{"x none"});
        EXPECT_FALSE(pool.binExist("x"));

        // With one, it hears the reason instead.
        journal.clear();
        std::vector<std::string> errors;
        // The same id is loaded a second time, which starts a new attempt only because the first
        // failure freed it. The compression name is spelled out just to reach the error callback
        // behind it.
        pool.loadBin(c.url, "x", note("x", "x.xml"), c.secure, "lzma",
                     [&](const std::string& message) { errors.push_back(message); });
        runtime.step();
        EXPECT_TRUE(journal.empty());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
        EXPECT_FALSE(pool.binExist("x"));
    }

    // The id is free again: a good file now opens under it.
    writeApp("xml/x.bin", dataFile("x", "<x/>"));
    journal.clear();
    pool.loadBin("xml/x.bin", "x", note("x", "x.xml"), true);
    runtime.step();
    EXPECT_EQ(journal, std::vector<std::string>{"x x"});
}

TEST_F(BinManagerTest, EveryCallerQueuedOnAFailedDownloadHearsIt)
{
    std::vector<std::string> errors;
    // Two callers share one failing download, one without and one with an error callback. The
    // first must end up in the journal and the second in the errors, each exactly once.
    pool.loadBin("xml/none.bin", "none", note("none", "none.xml"), true);
    pool.loadBin("xml/none.bin", "none", note("none", "none.xml"), true, "lzma",
                 [&](const std::string& message) { errors.push_back(message); });
    runtime.step();
    EXPECT_EQ(journal, std::vector<std::string>{"none none"});
    EXPECT_EQ(errors.size(), 1u);
    // Logged once, for the one download.
    EXPECT_EQ(lines->info, std::vector<std::string>{"[BinLoader] :: _onIOErrorBinaryH -> id = none"});
    EXPECT_EQ(lines->console, lines->info);
}

TEST_F(BinManagerTest, RemovingAnIdWhileItDownloadsStopsItAndEndsTheWait)
{
    writeApp("xml/races.bin", dataFile("races", "<races/>"));
    pool.loadBin("xml/races.bin", "races", note("races", "races.xml"), true);
    // No step has run yet, so the waiting callback can only be called from inside removeObject()
    // itself.
    pool.removeObject("races");
    EXPECT_EQ(journal, std::vector<std::string>{"races none"});
    EXPECT_FALSE(pool.binExist("races"));
    runtime.advance(0.2);
    EXPECT_EQ(journal.size(), 1u); // the stopped download reports nothing

    // A caller that retries from its callback starts a new download.
    journal.clear();
    // The outer load is stopped before its file is read, so its missing secure flag does not
    // matter; the retry inside the callback does read the file and passes true.
    pool.loadBin("xml/races.bin", "races", [&] {
        journal.push_back("gave up");
        pool.loadBin("xml/races.bin", "races", note("races", "races.xml"), true);
    });
    // The retry runs inside this call. The id must therefore be free before the waiting callbacks
    // are called, and must not be erased after them, or the new download would be lost. The
    // binExist() check below guards that order.
    pool.removeObject("races");
    EXPECT_EQ(journal, std::vector<std::string>{"gave up"});
    EXPECT_TRUE(pool.binExist("races"));
    runtime.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"gave up", "races races"}));
}

} // namespace
