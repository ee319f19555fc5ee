/*
 * Calls ModelDownload::setFolder() on prepared data files and checks what lands in storage, for
 * instance under temp/1.1.3/xml. A download test lays out the served files and earlier downloads,
 * calls setFolder(), steps the runtime until isDownloading() turns false and compares folder
 * listings. Served files carry a mark, so origin() tells a fetched copy from an older one of the
 * same name. Failed files show up as captured warnings. One test uses an HTTP server on its own
 * thread, to break a transfer halfway.
 */
#include "models/ModelDownload.hpp"

#include "config/ConfigApplication.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "platform/device/Device.hpp"
#include "platform/net/UrlLoader.hpp"
#include "platform/storage/Folders.hpp"

#include "support/models/DataFiles.hpp"
#include "game/utils/WarningLog.hpp"
#include "support/LoopbackServer.hpp"
#include "support/ManualRuntime.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bramble::ModelDownload;
using platform::Bytes;
using Names = std::set<std::string>;
using models_test::markedFile; // a data file as the server sends it
using models_test::origin;
using models_test::writeFile;

// The names as stored on disk. Comparing whole sets ignores the order and also catches a file too
// many, such as "ui.bin".
const Names kTopLevel = {"ftu.bin",   "version.bin",  "config.bin", "players.bin",
                         "races.bin", "sponsors.bin", "worlds.bin", "levels.bin"};
const Names kAnimals = {"lamb.bin", "sheep.bin"};
// Relative to the server's base address, as the model asks for them.
const std::vector<std::string> kServed = {"ftu",      "version", "config", "players",      "races",
                                          "sponsors", "worlds",  "levels", "animals/lamb", "animals/sheep"};

std::string stemOf(const std::string& served)
{
    return fs::path(served).filename().string();
}

// Entry names of a folder, files only.
Names filesIn(const fs::path& folder)
{
    Names names;
    // With an error code a missing folder gives an end iterator instead of an exception, so it
    // reads as an empty set. A test that cares whether the folder exists has to ask fs::exists()
    // as well.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file())
            names.insert(entry.path().filename().string());
    return names;
}

// The application folder (where local addresses are read, standing in for the server) and the
// storage folder in a temporary folder, a runtime on a manual clock and the warnings captured.
class ModelDownloadTest : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        // The folders are process-wide: without the old values put back in TearDown(), later tests
        // would run on this test's paths.
        _savedApp = platform::storage::Folders::appDir();
        _savedStorage = platform::storage::Folders::storageDir();
        platform::storage::Folders::setAppDir(_temp.path() / "app");
        platform::storage::Folders::setStorageDir(_temp.path() / "storage");
        bramble::Log::reset();
        warnings = utils_test::WarningLog::listen();
    }
    void TearDown() override
    {
        model.reset();
        platform::net::UrlLoader::reset();
        bramble::ConfigApplication::reset();
        platform::device::Device::reset();
        bramble::Log::reset();
        platform::storage::Folders::setAppDir(_savedApp);
        platform::storage::Folders::setStorageDir(_savedStorage);
    }

    fs::path storage() const { return _temp.path() / "storage"; }
    fs::path temp() const { return storage() / "temp"; }
    fs::path xmlOf(const std::string& version) const { return temp() / version / "xml"; }

    // Serves the ten files (and the layouts, which must never be fetched) under "server/<name>/".
    std::string serve(const std::string& name, const std::vector<std::string>& skip = {})
    {
        // The name is also the mark inside the files: after serve("v113") a fetched config.bin has
        // the origin "v113". Entries of skip are served names without extension, like "races".
        for (const std::string& served : kServed) {
            if (std::find(skip.begin(), skip.end(), served) == skip.end())
                writeFile(_temp.path() / "app" / "server" / name / (served + ".bin"),
                          markedFile(stemOf(served), name));
        }
        writeFile(_temp.path() / "app" / "server" / name / "ui.bin", markedFile("ui", name));
        return "server/" + name + "/";
    }
    void serveBytes(const std::string& name, const std::string& served, const Bytes& bytes)
    {
        // Has to come after serve() for the same name, which writes the same paths and would put
        // the ordinary file back.
        writeFile(_temp.path() / "app" / "server" / name / (served + ".bin"), bytes);
    }

    // Frames until the sequence is over; local files answer one frame after each request.
    void finish()
    {
        // Ten files at about a frame each stay far below the bound, which turns a sequence that
        // never ends into a failed expectation.
        for (int frame = 0; frame < 100 && model->isDownloading(); ++frame)
            runtime.step();
        EXPECT_FALSE(model->isDownloading());
    }

    // Member initialisers run before SetUp(), so the model is built while the previous folders are
    // still set. The tests depend on it looking the folders up in setFolder() or later, not in its
    // constructor.
    std::unique_ptr<ModelDownload> model = std::make_unique<ModelDownload>();
    std::shared_ptr<utils_test::WarningLog> warnings;

private:
    testing_support::TempDir _temp;
    fs::path _savedApp;
    fs::path _savedStorage;
};

TEST(ModelDownloadVersionName, TakesOnlyPlainVersionTexts)
{
    struct Case {
        std::string text;
        bool accepted;
    };
    // A dot is allowed within a version, yet "." and ".." are refused; 64 characters pass and 65
    // do not. The NUL case gives its length, 2, because a string built from the pointer alone
    // would stop at the zero and become "1", another case.
    const std::vector<Case> cases = {
        {"1.1.3", true},
        {"1.2.0-beta+7", true},
        {"2rc1", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../1.1.3", false},
        {"1.1/3", false},
        {"1.1\\3", false},
        {"1.1 3", false},
        {"1.1.3\n", false},
        {std::string("1\0", 2), false},
        {"%2e%2e", false},
        {std::string(64, '1'), true},
        {std::string(65, '1'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModelDownload::isVersionName(c.text), c.accepted) << "\"" << c.text << "\"";
}

TEST_F(ModelDownloadTest, ANewVersionDeletesOlderFoldersFirstThenFetchesTheTenFiles)
{
    writeFile(xmlOf("1.1.2") / "config.bin", markedFile("config", "1.1.2"));
    const std::string folder = serve("v113", {"races"}); // one that fails: the others still come

    // The minimum 1.0.0 lets the download go on while 1.2.0, in a later test, stops it: the
    // running application's version lies between them.
    model->setFolder("1.0.0", "1.1.3", folder);
    EXPECT_EQ(model->minVersion(), "1.0.0");
    EXPECT_EQ(model->version(), "1.1.3");
    EXPECT_EQ(model->folder(), folder);
    // Before the first answer, the older download is already gone.
    EXPECT_FALSE(fs::exists(temp() / "1.1.2"));
    EXPECT_TRUE(fs::is_directory(xmlOf("1.1.3")));
    finish();

    Names expected = kTopLevel;
    expected.erase("races.bin");
    EXPECT_EQ(filesIn(xmlOf("1.1.3")), expected); // never "ui"
    EXPECT_EQ(filesIn(xmlOf("1.1.3") / "animals"), kAnimals);
    EXPECT_EQ(origin(xmlOf("1.1.3") / "config.bin"), "v113");
    EXPECT_EQ(origin(xmlOf("1.1.3") / "animals" / "sheep.bin"), "v113");
    ASSERT_EQ(warnings->lines.size(), 1u);
    EXPECT_NE(warnings->lines[0].find("races.bin"), std::string::npos) << warnings->lines[0];

    // The next call for the same version fetches what failed, and the animals again.
    serve("v113");
    serveBytes("v113", "config", markedFile("config", "changed")); // present: not asked for again
    model->setFolder("1.0.0", "1.1.3", folder);
    finish();
    EXPECT_EQ(filesIn(xmlOf("1.1.3")), kTopLevel);
    // The server held "changed" by then, so a top-level file on disk is kept without comparing its
    // content.
    EXPECT_EQ(origin(xmlOf("1.1.3") / "config.bin"), "v113");
}

TEST_F(ModelDownloadTest, AFolderWithAllTopLevelFilesFetchesOnlyTheAnimals)
{
    for (const std::string& name : kTopLevel)
        writeFile(xmlOf("1.1.3") / name, markedFile(fs::path(name).stem().string(), "before"));
    // lamb.bin exists and is still fetched again: unlike the top-level files, the animals are not
    // skipped when present. sheep.bin is left out to cover the absent case.
    writeFile(xmlOf("1.1.3") / "animals" / "lamb.bin", markedFile("lamb", "before"));
    const std::string folder = serve("v113");

    model->setFolder("1.0.0", "1.1.3", folder);
    finish();

    for (const std::string& name : kTopLevel)
        EXPECT_EQ(origin(xmlOf("1.1.3") / name), "before") << name;
    EXPECT_EQ(origin(xmlOf("1.1.3") / "animals" / "lamb.bin"), "v113");
    EXPECT_EQ(origin(xmlOf("1.1.3") / "animals" / "sheep.bin"), "v113");
}

TEST_F(ModelDownloadTest, AMinimumVersionAboveTheApplicationDeletesTempAndFetchesNothing)
{
    writeFile(xmlOf("1.1.3") / "config.bin", markedFile("config", "1.1.3"));
    // 1.1.4 is served in full, so a missing file cannot be what stops this download. The check on
    // temp() shows that the whole folder goes, not just the older 1.1.3 inside it.
    model->setFolder("1.2.0", "1.1.4", serve("v114"));
    EXPECT_FALSE(model->isDownloading());
    runtime.step();
    EXPECT_FALSE(fs::exists(temp()));
}

TEST_F(ModelDownloadTest, ARefusedVersionTextFetchesNothingAndTouchesNoFolder)
{
    writeFile(xmlOf("1.1.2") / "config.bin", markedFile("config", "1.1.2"));
    writeFile(storage() / "outside" / "keep.bin", markedFile("keep", "outside"));
    const std::string folder = serve("v113");
    // Seen from temp, ".." and "1.1.3/../.." lead to the storage folder, "../outside" to the
    // folder prepared above and "" to temp itself. Used as a folder name, such a text would reach
    // files that belong to no version.
    for (const char* version : {"..", "../outside", "1.1.3/../..", ""}) {
        SCOPED_TRACE(version);
        warnings->lines.clear();
        model->setFolder("1.0.0", version, folder);
        EXPECT_FALSE(model->isDownloading());
        ASSERT_EQ(warnings->lines.size(), 1u);
        EXPECT_NE(warnings->lines[0].find("refused data version"), std::string::npos);
    }
    runtime.step();
    // An accepted version would have deleted this older download; a refused one leaves it.
    EXPECT_EQ(filesIn(xmlOf("1.1.2")), Names{"config.bin"});
    EXPECT_EQ(filesIn(storage() / "outside"), Names{"keep.bin"});
    EXPECT_FALSE(fs::exists(storage() / "outside" / "xml"));
}

TEST_F(ModelDownloadTest, AFileThatDoesNotOpenIsNotWritten)
{
    const std::string folder = serve("v113");
    serveBytes("v113", "config", Bytes{'n', 'o', 't', ' ', 'p', 'a', 'c', 'k', 'e', 'd'});
    // The cut copy begins like a valid file, unlike config.bin above, and must be refused for its
    // missing end. markedFile() has to give more than 20 bytes for that.
    const Bytes lamb = markedFile("lamb", "v113");
    serveBytes("v113", "animals/lamb", Bytes(lamb.begin(), lamb.begin() + 20)); // cut short

    model->setFolder("1.0.0", "1.1.3", folder);
    finish();

    Names expected = kTopLevel;
    expected.erase("config.bin");
    EXPECT_EQ(filesIn(xmlOf("1.1.3")), expected);
    EXPECT_EQ(filesIn(xmlOf("1.1.3") / "animals"), Names{"sheep.bin"});
    ASSERT_EQ(warnings->lines.size(), 2u);
    EXPECT_NE(warnings->lines[0].find("config.bin"), std::string::npos) << warnings->lines[0];
    EXPECT_NE(warnings->lines[1].find("animals/lamb.bin"), std::string::npos) << warnings->lines[1];
}

TEST_F(ModelDownloadTest, ASecondCallReplacesTheRunningSequence)
{
    const std::string first = serve("v113");
    const std::string second = serve("v114");
    model->setFolder("1.0.0", "1.1.3", first);
    for (int frame = 0; frame < 4; ++frame) // a few files of the first have landed
        runtime.step();
    // The premise of the test: four frames are too few for ten files, so the first sequence is
    // caught in the middle.
    ASSERT_TRUE(model->isDownloading());
    ASSERT_FALSE(filesIn(xmlOf("1.1.3")).empty());

    model->setFolder("1.0.0", "1.1.4", second);
    finish();

    EXPECT_EQ(filesIn(temp()), Names{});
    // A late answer to the first sequence could bring this folder back, so it is checked after
    // finish().
    EXPECT_FALSE(fs::exists(temp() / "1.1.3"));
    EXPECT_EQ(filesIn(xmlOf("1.1.4")), kTopLevel);
    EXPECT_EQ(filesIn(xmlOf("1.1.4") / "animals"), kAnimals);
    for (const std::string& name : kTopLevel)
        EXPECT_EQ(origin(xmlOf("1.1.4") / name), "v114") << name;
}

TEST_F(ModelDownloadTest, TheWebBuildDoesNothing)
{
    const std::string folder = serve("v113");
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE(build);
        // The flag and the device each switch the web build on alone. The resets at the end of the
        // pass keep the flag from hiding a device that has no effect.
        if (build == 0)
            bramble::ConfigApplication::PLATFORM_WEB = true;
        else
            platform::device::Device::setWebBuild(platform::Value::object());
        model->setFolder("1.0.0", "1.1.3", folder);
        EXPECT_FALSE(model->isDownloading());
        EXPECT_FALSE(fs::exists(temp()));
        bramble::ConfigApplication::reset();
        platform::device::Device::reset();
    }
}

// Answers like a server whose connection breaks halfway through one file.
class BreakingServer {
public:
    explicit BreakingServer(std::string brokenPath) : _broken(std::move(brokenPath))
    {
        _server.set_keep_alive_timeout(1);
        _server.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            const Bytes body = markedFile(fs::path(req.path).stem().string(), "http");
            const std::string text(body.begin(), body.end());
            if (req.path != _broken) {
                res.set_content(text, "application/octet-stream");
                return;
            }
            // The full size is announced but half the bytes are sent, so the client sees a body
            // shorter than promised. The provider runs after this handler has returned and
            // therefore holds its own copy of text.
            res.set_content_provider(text.size(), "application/octet-stream",
                                     [text](std::size_t, std::size_t, httplib::DataSink& sink) {
                                         sink.write(text.data(), text.size() / 2);
                                         return false; // the connection drops
                                     });
        });
        // Binding before the thread starts makes the port known to url() at once. If it fails, the
        // port is not positive, the wait below ends immediately and running() is false.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (_port > 0 && !_server.is_running())
            std::this_thread::yield();
    }
    ~BreakingServer()
    {
        // stop() makes listen_after_bind() return; without it join() would not come back.
        _server.stop();
        _thread.join();
    }
    bool running() const { return _port > 0 && _server.is_running(); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/xml/"; }

private:
    std::string _broken;
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

TEST_F(ModelDownloadTest, AnInterruptedDownloadLeavesNoPartOfTheFile)
{
    BreakingServer server("/xml/config.bin");
    ASSERT_TRUE(server.running());
    model->setFolder("1.0.0", "1.1.3", server.url());
    // The answers come over a socket from another thread and are not tied to frames, so the fixed
    // frame count of finish() would not fit.
    ASSERT_TRUE(testing_support::driveUntil(runtime, [&] { return !model->isDownloading(); }));

    Names expected = kTopLevel;
    expected.erase("config.bin");
    EXPECT_EQ(filesIn(xmlOf("1.1.3")), expected); // no temporary name left either
    EXPECT_EQ(filesIn(xmlOf("1.1.3") / "animals"), kAnimals);
    EXPECT_EQ(origin(xmlOf("1.1.3") / "animals" / "lamb.bin"), "http");
    ASSERT_EQ(warnings->lines.size(), 1u);
    EXPECT_NE(warnings->lines[0].find("download failed"), std::string::npos) << warnings->lines[0];
}

} // namespace
