#include "controllers/commands/startUp/CmdPrepareDatas.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/storage/sql/SQLStorageFake.hpp"
#include "tracking/TrackerManager.hpp"
#include "vantel/loader/bin/PackedFile.hpp"
#include "vantel/utils/ProcessTime.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/device/Device.hpp"
#include "platform/mvc/Injector.hpp"
#include "platform/storage/Folders.hpp"

#include "game/models/DataFiles.hpp"
#include "game/utils/WarningLog.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bramble::CmdPrepareDatas;
using models_test::origin;
using models_test::readFile;
using models_test::writeFile;
using platform::Bytes;

// Records where the database was opened.
class RecordingStorage : public bramble::SQLStorageFake {
public:
    void openDB(const std::string& name, const std::optional<fs::path>& folder) override
    {
        opened.push_back(name + " in " + (folder ? folder->string() : "(none)"));
    }

    std::vector<std::string> opened;
};

// The analytics events, as "id source".
class RecordingTracker : public bramble::ITrackerSink {
public:
    void track(int eid, const platform::Value& payload, std::int64_t) override
    {
        events.push_back(std::to_string(eid) + " " + payload.get("source").toText());
    }
    std::vector<std::string> events;
};

std::string stemOf(const std::string& relative)
{
    return fs::path(relative).stem().string();
}

// A data file marked with where it came from; the version file holds a version as well.
Bytes dataFile(const std::string& relative, const std::string& from, const std::string& version = "1.1.0")
{
    const std::string stem = stemOf(relative);
    if (stem != "version")
        return models_test::markedFile(stem, from);
    return models_test::packedXml(stem,
                                  "<root from=\"" + from + "\"><version>" + version + "</version></root>");
}

const Bytes kJunk = {'n', 'o', 't', ' ', 'p', 'a', 'c', 'k', 'e', 'd', '!', '!', '!', '!'};

// The package and the storage folder in a temporary folder, the bus, the injector with a
// recording storage, and the warnings captured.
class CmdPrepareDatasTest : public ::testing::Test {
public: // the tables of cases spoil the folders through it
    void SetUp() override
    {
        _savedApp = platform::storage::Folders::appDir();
        _savedStorage = platform::storage::Folders::storageDir();
        platform::storage::Folders::setAppDir(app());
        platform::storage::Folders::setStorageDir(storage());
        bramble::Log::reset();
        bramble::ProcessTime::reset();
        bramble::ProcessTime::start("CMD_PREPARE_DATAS");
        warnings = utils_test::WarningLog::listen();
        bramble::TrackerManager::getInstance().setSink(tracker);
        injector->mapValue<bramble::ISQLStorage>(sql);
        bus->addEventListener(bramble::EventStartUp::CMD_LOAD_CONFIG,
                              [this](platform::Event&) { ++handedOn; });
    }
    void TearDown() override
    {
        bramble::TrackerManager::reset();
        bramble::Consts::reset();
        bramble::ConfigApplication::reset();
        platform::device::Device::reset();
        bramble::ProcessTime::reset();
        bramble::Log::reset();
        platform::storage::Folders::setAppDir(_savedApp);
        platform::storage::Folders::setStorageDir(_savedStorage);
    }

    fs::path app() const { return _temp.path() / "app"; }
    fs::path storage() const { return _temp.path() / "storage"; }
    fs::path temp() const { return storage() / "temp"; }

    // The eleven files and the database as the application ships them.
    void package(const std::string& version)
    {
        for (const char* relative : CmdPrepareDatas::DATA_FILES)
            writeFile(app() / relative, dataFile(relative, "package", version));
        writeFile(app() / CmdPrepareDatas::DB_FILE, Bytes{'d', 'b'});
    }
    // Working copies left by an earlier start.
    void stored(const std::string& version)
    {
        for (const char* relative : CmdPrepareDatas::DATA_FILES)
            writeFile(storage() / relative, dataFile(relative, "stored", version));
        writeFile(storage() / CmdPrepareDatas::DB_FILE, Bytes{'o', 'l', 'd'});
    }
    // A download folder holding the named files of the storage's layout.
    void download(const std::string& version, const std::vector<std::string>& files)
    {
        for (const std::string& relative : files)
            writeFile(temp() / version / relative, dataFile(relative, version, version));
    }

    // Where each working copy came from ("" when missing or unreadable), by file.
    std::map<std::string, std::string> origins() const
    {
        std::map<std::string, std::string> found;
        for (const char* relative : CmdPrepareDatas::DATA_FILES)
            found[relative] = origin(storage() / relative);
        return found;
    }
    static std::string versionIn(const fs::path& file)
    {
        auto opened = bramble::PackedFile::open(readFile(file), true);
        return opened ? opened.value().xml("version.xml")->root().child("version").text() : "";
    }
    // Every file from `from`, except those named.
    static std::map<std::string, std::string> all(const std::string& from,
                                                  const std::map<std::string, std::string>& except = {})
    {
        std::map<std::string, std::string> expected;
        for (const char* relative : CmdPrepareDatas::DATA_FILES)
            expected[relative] = except.count(relative) ? except.at(relative) : from;
        return expected;
    }

    void run()
    {
        auto command = std::make_shared<CmdPrepareDatas>();
        command->setContext(
            bus, injector,
            std::make_shared<bramble::EventStartUp>(bramble::EventStartUp::CMD_PREPARE_DATAS, nullptr));
        command->execute();
    }
    // Between the rows of a table: empty folders, and nothing warned, opened or handed on yet.
    void restart()
    {
        fs::remove_all(app());
        fs::remove_all(storage());
        warnings->lines.clear();
        sql->opened.clear();
        handedOn = 0;
    }

    // A row of a table: what is done to the folders before the run, and the warning looked for.
    struct Case {
        const char* name;
        std::function<void(CmdPrepareDatasTest&)> prepare;
        const char* warning;
    };

    // The step's own end: the database opened in "db" of the storage, then the hand-on.
    void expectOpenedAndHandedOn(int times = 1)
    {
        EXPECT_EQ(sql->opened, std::vector<std::string>(static_cast<std::size_t>(times),
                                                        "DBBrambleSprint in " + (storage() / "db").string()));
        EXPECT_EQ(handedOn, times);
    }
    bool warned(const std::string& part) const
    {
        for (const std::string& line : warnings->lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    std::shared_ptr<platform::EventDispatcher> bus = std::make_shared<platform::EventDispatcher>();
    std::shared_ptr<platform::mvc::Injector> injector = std::make_shared<platform::mvc::Injector>();
    std::shared_ptr<RecordingStorage> sql = std::make_shared<RecordingStorage>();
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    std::shared_ptr<utils_test::WarningLog> warnings;
    int handedOn = 0;

private:
    testing_support::TempDir _temp;
    fs::path _savedApp;
    fs::path _savedStorage;
};

TEST_F(CmdPrepareDatasTest, TheFirstStartCopiesTheDatabaseAndTheElevenFiles)
{
    package("1.1.0");
    bramble::Consts::TRAFFIC_SOURCE = "utm_source=application&utm_medium=icon&utm_campaign=icon";
    run();

    EXPECT_EQ(tracker->events,
              std::vector<std::string>{"20000 utm_source=application&utm_medium=icon&utm_campaign=icon"});
    EXPECT_EQ(readFile(storage() / CmdPrepareDatas::DB_FILE), (Bytes{'d', 'b'}));
    EXPECT_EQ(origins(), all("package"));
    EXPECT_FALSE(fs::exists(storage() / "xml" / "version_old.bin"));
    expectOpenedAndHandedOn();
    EXPECT_EQ(warnings->lines, std::vector<std::string>{});
}

TEST_F(CmdPrepareDatasTest, ALaterStartAppliesTheNewestDownloadAndKeepsTheOtherWorkingCopies)
{
    package("1.1.0");
    stored("1.1.0");
    download("1.1.2", {"xml/config.bin", "xml/races.bin"});
    download("1.1.3", {"xml/config.bin", "xml/version.bin"});
    fs::remove(storage() / "xml" / "worlds.bin"); // a missing working copy comes from the package
    run();

    EXPECT_EQ(origins(), all("stored", {{"xml/config.bin", "1.1.3"},
                                        {"xml/version.bin", "1.1.3"},
                                        {"xml/worlds.bin", "package"}}));
    EXPECT_EQ(versionIn(storage() / "xml" / "version_old.bin"), "1.1.0");
    EXPECT_FALSE(fs::exists(temp() / "1.1.2"));
    EXPECT_TRUE(fs::exists(temp() / "1.1.3" / "xml" / "config.bin"));
    EXPECT_EQ(readFile(storage() / CmdPrepareDatas::DB_FILE), (Bytes{'o', 'l', 'd'}));
    expectOpenedAndHandedOn();

    // From the next start on, the stored version is the download's, which is applied again.
    run();
    EXPECT_EQ(versionIn(storage() / "xml" / "version_old.bin"), "1.1.3");
    EXPECT_EQ(origin(storage() / "xml" / "config.bin"), "1.1.3");
    expectOpenedAndHandedOn(2);
    EXPECT_EQ(warnings->lines, std::vector<std::string>{});
    EXPECT_EQ(tracker->events, std::vector<std::string>{}); // a player who is not new
}

TEST_F(CmdPrepareDatasTest, ANewerPackageReplacesEveryWorkingCopyAndDeletesTheDownloads)
{
    package("1.2.0");
    stored("1.1.3");
    download("1.1.3", {"xml/config.bin", "xml/version.bin"});
    run();

    EXPECT_EQ(origins(), all("package"));
    EXPECT_FALSE(fs::exists(temp()));
    EXPECT_EQ(versionIn(storage() / "xml" / "version_old.bin"), "1.1.3");
    expectOpenedAndHandedOn();
}

TEST_F(CmdPrepareDatasTest, AnUnreadableVersionCountsAsNotNewer)
{
    const std::vector<Case> cases = {
        // The copy an earlier start left must not stand in for the missing one.
        {"stored copy missing",
         [](CmdPrepareDatasTest& t) {
             fs::remove(t.storage() / "xml" / "version.bin");
             writeFile(t.storage() / "xml" / "version_old.bin",
                       dataFile("xml/version.bin", "stale", "1.0.0"));
         },
         "CmdPrepareDatas :: Error -> _duplicate = "},
        {"stored copy corrupt",
         [](CmdPrepareDatasTest& t) { writeFile(t.storage() / "xml" / "version.bin", kJunk); },
         "\"version_old\""},
        {"packaged file corrupt",
         [](CmdPrepareDatasTest& t) { writeFile(t.app() / "xml" / "version.bin", kJunk); }, "\"version\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        package("1.2.0"); // newer, were it readable
        stored("1.1.0");
        download("1.1.3", {"xml/config.bin"});
        c.prepare(*this);
        run();

        EXPECT_TRUE(fs::exists(temp() / "1.1.3"));
        EXPECT_EQ(origin(storage() / "xml" / "config.bin"), "1.1.3");
        EXPECT_EQ(origin(storage() / "xml" / "races.bin"), "stored");
        EXPECT_TRUE(warned(c.warning)) << ::testing::PrintToString(warnings->lines);
        expectOpenedAndHandedOn();
    }
}

TEST_F(CmdPrepareDatasTest, ADownloadThatDoesNotOpenIsSkippedAndTheWorkingCopyStays)
{
    package("1.1.0");
    stored("1.1.0");
    download("1.1.3", {"xml/races.bin"});
    writeFile(temp() / "1.1.3" / "xml" / "config.bin", kJunk);
    run();

    EXPECT_EQ(origins(), all("stored", {{"xml/races.bin", "1.1.3"}}));
    EXPECT_TRUE(warned("skipped the download")) << ::testing::PrintToString(warnings->lines);
    expectOpenedAndHandedOn();
}

TEST_F(CmdPrepareDatasTest, OnlyVersionFoldersInTempCount)
{
    package("1.1.0");
    stored("1.1.0");
    download("1.1.3", {"xml/config.bin"});
    download("9.9.9 x", {"xml/config.bin"}); // would be the newest, were the name taken
    writeFile(temp() / "2.0.0", dataFile("xml/config.bin", "2.0.0"));
    run();

    EXPECT_EQ(origin(storage() / "xml" / "config.bin"), "1.1.3");
    EXPECT_TRUE(fs::exists(temp() / "9.9.9 x"));
    EXPECT_TRUE(fs::exists(temp() / "2.0.0"));
    EXPECT_TRUE(warned("\"9.9.9 x\"")) << ::testing::PrintToString(warnings->lines);
    expectOpenedAndHandedOn();
}

TEST_F(CmdPrepareDatasTest, FailuresAreLoggedAndTheStepStillOpensTheDatabase)
{
    const std::vector<Case> cases = {
        {"empty package", [](CmdPrepareDatasTest&) {}, nullptr},
        {"a working copy cannot be written",
         [](CmdPrepareDatasTest& t) {
             t.package("1.1.0");
             fs::create_directories(t.storage() / "xml" / "config.bin"); // a folder in its place
         },
         "CmdPrepareDatas :: Error -> _copyToStorage = "},
        {"the storage folder cannot be made",
         [](CmdPrepareDatasTest& t) {
             t.package("1.1.0");
             writeFile(t.storage(), Bytes{'x'});
         },
         "cannot create folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        c.prepare(*this);
        run();

        if (c.warning)
            EXPECT_TRUE(warned(c.warning)) << ::testing::PrintToString(warnings->lines);
        else
            EXPECT_EQ(warnings->lines, std::vector<std::string>{});
        expectOpenedAndHandedOn();
    }
}

TEST_F(CmdPrepareDatasTest, TheWebBuildOnlyHandsOn)
{
    package("1.1.0");
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE(build);
        handedOn = 0;
        if (build == 0)
            bramble::ConfigApplication::PLATFORM_WEB = true;
        else
            platform::device::Device::setWebBuild(platform::Value::object());
        run();

        EXPECT_FALSE(fs::exists(storage()));
        EXPECT_EQ(sql->opened, std::vector<std::string>{});
        EXPECT_EQ(handedOn, 1);
        bramble::ConfigApplication::reset();
        platform::device::Device::reset();
    }
}

} // namespace
