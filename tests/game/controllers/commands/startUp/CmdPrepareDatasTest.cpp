/*
 * Runs CmdPrepareDatas on a made-up application folder and storage folder and checks which data
 * files, downloads and database are there afterwards. Data files carry a mark of their origin
 * ("package", "stored" or a download's version), so origins() can tell where each working copy
 * came from. The usual path is to fill the folders with package(), stored() and download(), spoil
 * something, call run(), and then compare origins, warnings and the database. Folders, settings,
 * log and tracker are process-wide, so SetUp() and TearDown() replace and restore them, and tables
 * of cases call restart() between rows. Whatever fails, the step must still ask for the database
 * to be opened and hand on to CMD_LOAD_CONFIG.
 */
#include "controllers/commands/startUp/CmdPrepareDatas.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "tracking/TrackerManager.hpp"
#include "vantel/loader/bin/PackedFile.hpp"
#include "vantel/utils/ProcessTime.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/device/Device.hpp"
#include "platform/mvc/Injector.hpp"
#include "platform/storage/Folders.hpp"

#include "support/models/DataFiles.hpp"
#include "game/utils/WarningLog.hpp"
#include "support/DatabaseFiles.hpp"
#include "support/GameState.hpp"
#include "support/TestPaths.hpp"

#include "support/RecordingTracker.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using bramble::CmdPrepareDatas;
using models_test::origin;
using models_test::readFile;
using models_test::writeFile;
using platform::Bytes;
namespace databases = testing_support::database_files;

// Both the written databases and the storage under test use this key; with different keys the
// storage could not read the files the tests prepare.
constexpr std::string_view kKey = "k3yTextForTests!";
// The save version of the player's game in the storage folder; the packaged one has 0.
constexpr std::int64_t kPlayed = 7;

// The game's storage, recording where the database was opened.
class RecordingStorage : public bramble::SQLStorage {
public:
    void openDB(const std::string& name, const std::optional<fs::path>& folder) override
    {
        // Recorded before the real call, so a request to open is noted even when the opening
        // itself fails.
        opened.push_back(name + " in " + (folder ? folder->string() : "(none)"));
        SQLStorage::openDB(name, folder);
    }

    std::vector<std::string> opened;
};

// The analytics events, as "id source".
class RecordingTracker : public bramble::IInsightsTracker {
public:
    void initialize(int, const std::string&) override {}
    void trackEvent(int eid, platform::Value payload, std::int64_t) override
    {
        // Keeps the event id and the payload's "source" and drops the rest, so a test can compare
        // whole events as plain text.
        events.push_back(std::to_string(eid) + " " + payload.get("source").toText());
    }
    std::vector<std::string> events;
};

// Turns "xml/version.bin" into "version", the name under which the content is stored inside the
// packed file.
std::string stemOf(const std::string& relative)
{
    return fs::path(relative).stem().string();
}

// A data file marked with where it came from; the version file holds a version as well.
Bytes dataFile(const std::string& relative, const std::string& from, const std::string& version = "1.1.0")
{
    const std::string stem = stemOf(relative);
    // Just the version file needs a version element, since the step compares versions through it;
    // the others carry nothing but their origin.
    if (stem != "version")
        return models_test::markedFile(stem, from);
    return models_test::packedXml(stem,
                                  "<root from=\"" + from + "\"><version>" + version + "</version></root>");
}

// Stands for a damaged file: it exists and has a size but does not open, neither as a packed file
// nor as a database.
const Bytes kJunk = {'n', 'o', 't', ' ', 'p', 'a', 'c', 'k', 'e', 'd', '!', '!', '!', '!'};

// The package and the storage folder in a temporary folder, the bus, the injector with a
// recording storage, and the warnings captured.
class CmdPrepareDatasTest : public ::testing::Test {
public: // the tables of cases spoil the folders through it
    // The order matters: the folders and the key must be in place before the storage object is
    // made, and the bus, storage and models must be mapped before a command is run.
    void SetUp() override
    {
        _savedApp = platform::storage::Folders::appDir();
        _savedStorage = platform::storage::Folders::storageDir();
        platform::storage::Folders::setAppDir(app());
        platform::storage::Folders::setStorageDir(storage());
        platform::storage::Settings::overrideForTest(bramble::SQLStorage::KEY_SETTING, std::string(kKey));
        sql = std::make_shared<RecordingStorage>(); // reads the key as it is made
        bramble::Log::reset();
        bramble::ProcessTime::reset();
        bramble::ProcessTime::start("CMD_PREPARE_DATAS");
        warnings = utils_test::WarningLog::listen();
        testing_support::RecordingTracker::install(tracker);
        injector->mapValue<platform::EventDispatcher>(bus);
        injector->mapValue<bramble::ISQLStorage>(sql);
        testing_support::GameState::mapModels(*injector);
        bus->addEventListener(bramble::EventStartUp::CMD_LOAD_CONFIG,
                              [this](platform::Event&) { ++handedOn; });
    }
    // These are all static and would carry over into the next test. Clearing the overrides is
    // followed by a reload so that the settings no longer show the test's key.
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
        platform::storage::Settings::clearTestOverrides();
        platform::storage::Settings::reload();
    }

    // The two folders lie side by side and are not created by SetUp(). A test that does not call
    // stored() therefore begins like a first start, without a storage folder.
    fs::path app() const { return _temp.path() / "app"; }
    fs::path storage() const { return _temp.path() / "storage"; }
    fs::path temp() const { return storage() / "temp"; }
    fs::path database() const { return storage() / CmdPrepareDatas::DB_FILE; }

    // The eleven files and the database as the application ships them.
    void package(const std::string& version)
    {
        for (const char* relative : CmdPrepareDatas::DATA_FILES)
            writeFile(app() / relative, dataFile(relative, "package", version));
        databases::writeGame(app() / CmdPrepareDatas::DB_FILE, kKey, 0);
    }
    // Working copies left by an earlier start.
    void stored(const std::string& version)
    {
        for (const char* relative : CmdPrepareDatas::DATA_FILES)
            writeFile(storage() / relative, dataFile(relative, "stored", version));
        // The stored database has version 7 and the packaged one 0, so the version alone tells
        // whether a player's game survived the run.
        databases::writeGame(database(), kKey, kPlayed);
    }
    // A download folder holding the named files of the storage's layout.
    void download(const std::string& version, const std::vector<std::string>& files)
    {
        // The version serves twice, as the folder's name under temp and as the origin mark, so a
        // copy taken from 1.1.3 reads back as "1.1.3".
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
        // Gives an empty text when the file does not open, so a comparison with a version fails
        // instead of crashing.
        auto opened = bramble::PackedFile::open(readFile(file), true);
        return opened ? opened.value().xml("version.xml")->root().child("version").text() : "";
    }
    // Every file from `from`, except those named.
    static std::map<std::string, std::string> all(const std::string& from,
                                                  const std::map<std::string, std::string>& except = {})
    {
        std::map<std::string, std::string> expected;
        // Builds the expected map over the whole file list, so a file changed by mistake shows up
        // as well as one that was not changed.
        for (const char* relative : CmdPrepareDatas::DATA_FILES)
            expected[relative] = except.count(relative) ? except.at(relative) : from;
        return expected;
    }

    void run()
    {
        // A new command is made for each call, as at a new start, and it is executed directly; the
        // request event is handed to it as context and is not sent over the bus. The checks can
        // follow at once, as the work is done when execute() returns.
        auto command = std::make_shared<CmdPrepareDatas>();
        command->setContext(
            bus, injector,
            std::make_shared<bramble::EventStartUp>(bramble::EventStartUp::CMD_PREPARE_DATAS, nullptr));
        command->execute();
    }
    // Between the rows of a table: empty folders, and nothing warned, opened or handed on yet.
    void restart()
    {
        // Only the folders, the warnings, the opened list and the counter are cleared. Folders are
        // removed whole, so each row has to call package() or stored() again.
        fs::remove_all(app());
        fs::remove_all(storage());
        warnings->lines.clear();
        sql->opened.clear();
        handedOn = 0;
    }

    // A row of a table: what is done to the folders before the run, and the warning looked for.
    struct Case {
        const char* name;
        // The fixture is passed in because the rows are plain lambdas without a captured this.
        std::function<void(CmdPrepareDatasTest&)> prepare;
        const char* warning;
    };

    // The step's own end: the database opened in "db" of the storage, then the hand-on.
    void expectOpenedAndHandedOn(int times = 1)
    {
        // The count covers all runs since the last restart(): after two runs the list must hold
        // the same entry twice, and the hand-on must have been heard twice.
        EXPECT_EQ(sql->opened, std::vector<std::string>(static_cast<std::size_t>(times),
                                                        "DBBrambleSprint in " + (storage() / "db").string()));
        EXPECT_EQ(handedOn, times);
    }
    bool warned(const std::string& part) const
    {
        // Looks for the text anywhere in any warning, so a test can name the part it cares about
        // and ignore paths and prefixes.
        for (const std::string& line : warnings->lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    std::shared_ptr<platform::EventDispatcher> bus = std::make_shared<platform::EventDispatcher>();
    std::shared_ptr<platform::mvc::Injector> injector = std::make_shared<platform::mvc::Injector>();
    std::shared_ptr<RecordingStorage> sql;
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    std::shared_ptr<utils_test::WarningLog> warnings;
    // Counts how often CMD_LOAD_CONFIG was heard, which shows a double hand-on as well as a
    // missing one.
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

    // A first start reports the traffic source once, under event id 20000; the test of a later
    // start expects no event.
    EXPECT_EQ(tracker->events,
              std::vector<std::string>{"20000 utm_source=application&utm_medium=icon&utm_campaign=icon"});
    EXPECT_TRUE(databases::holdsTheGame(database(), kKey));
    EXPECT_EQ(databases::versionIn(database(), kKey), 0);
    EXPECT_EQ(origins(), all("package"));
    // There was no working version file before this run, so there is nothing to keep as the old
    // version.
    EXPECT_FALSE(fs::exists(storage() / "xml" / "version_old.bin"));
    expectOpenedAndHandedOn();
    EXPECT_EQ(warnings->lines, std::vector<std::string>{});
}

TEST_F(CmdPrepareDatasTest, ALaterStartAppliesTheNewestDownloadAndKeepsTheOtherWorkingCopies)
{
    package("1.1.0");
    stored("1.1.0");
    // The older download holds races.bin and the newer one does not. The file must stay "stored",
    // which shows that downloads are not merged: the newest alone is applied.
    download("1.1.2", {"xml/config.bin", "xml/races.bin"});
    download("1.1.3", {"xml/config.bin", "xml/version.bin"});
    fs::remove(storage() / "xml" / "worlds.bin"); // a missing working copy comes from the package
    run();

    EXPECT_EQ(origins(), all("stored", {{"xml/config.bin", "1.1.3"},
                                        {"xml/version.bin", "1.1.3"},
                                        {"xml/worlds.bin", "package"}}));
    // The old version is noted before the download is applied, so it says 1.1.0 although
    // version.bin has already become 1.1.3.
    EXPECT_EQ(versionIn(storage() / "xml" / "version_old.bin"), "1.1.0");
    // The download that was passed over is deleted, while the applied one stays and is used again
    // at the next start.
    EXPECT_FALSE(fs::exists(temp() / "1.1.2"));
    EXPECT_TRUE(fs::exists(temp() / "1.1.3" / "xml" / "config.bin"));
    // Version 7 is the player's own database; a copy from the package would have brought it back
    // to 0.
    EXPECT_EQ(databases::versionIn(database(), kKey), kPlayed);
    expectOpenedAndHandedOn();

    // From the next start on, the stored version is the download's, which is applied again.
    run();
    EXPECT_EQ(versionIn(storage() / "xml" / "version_old.bin"), "1.1.3");
    EXPECT_EQ(origin(storage() / "xml" / "config.bin"), "1.1.3");
    expectOpenedAndHandedOn(2);
    EXPECT_EQ(warnings->lines, std::vector<std::string>{});
    EXPECT_EQ(tracker->events, std::vector<std::string>{}); // a player who is not new
}

// Which file each path names and when it was written, to see that a start wrote nothing.
std::map<std::string, std::pair<ino_t, std::int64_t>> stamps(const fs::path& folder)
{
    // Two values are kept per file because a file can be rewritten in two ways: replacing it
    // through a rename gives a new inode, and writing in place gives a new modification time. The
    // time is seconds times a billion plus nanoseconds, so quick rewrites still differ.
    std::map<std::string, std::pair<ino_t, std::int64_t>> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        struct stat info {};
        // lstat does not follow links, and only regular files are recorded, so changes to a
        // folder's own times are left out.
        if (::lstat(entry.path().c_str(), &info) == 0 && S_ISREG(info.st_mode))
            found[entry.path().string()] = {info.st_ino, std::int64_t{info.st_mtim.tv_sec} * 1'000'000'000 +
                                                             info.st_mtim.tv_nsec};
    }
    return found;
}

// A start that finds everything as the one before it left it writes no data file: the stored
// version's copy is only made when its bytes change.
TEST_F(CmdPrepareDatasTest, AStartThatChangesNothingWritesNoDataFile)
{
    package("1.1.0");
    stored("1.1.0");
    // The first run makes version_old.bin, so the state to compare with is taken after it and not
    // before.
    run();
    const auto before = stamps(storage() / "xml");
    ASSERT_TRUE(before.count((storage() / "xml" / "version_old.bin").string()));
    ::usleep(20'000); // past the file system's clock step, so that a rewrite would show
    run();
    EXPECT_EQ(stamps(storage() / "xml"), before);
    EXPECT_EQ(versionIn(storage() / "xml" / "version_old.bin"), "1.1.0");

    // A new working version still reaches the stored copy, whole.
    writeFile(storage() / "xml" / "version.bin", dataFile("xml/version.bin", "stored", "1.1.1"));
    run();
    EXPECT_EQ(versionIn(storage() / "xml" / "version_old.bin"), "1.1.1");
    expectOpenedAndHandedOn(3);
    EXPECT_EQ(warnings->lines, std::vector<std::string>{});
}

TEST_F(CmdPrepareDatasTest, ANewerPackageReplacesEveryWorkingCopyAndDeletesTheDownloads)
{
    package("1.2.0");
    stored("1.1.3");
    download("1.1.3", {"xml/config.bin", "xml/version.bin"});
    run();

    // 1.2.0 is newer than the stored 1.1.3, so even config.bin, which a download also offers,
    // comes from the package.
    EXPECT_EQ(origins(), all("package"));
    EXPECT_FALSE(fs::exists(temp()));
    // The version kept is the one in use before the package replaced the files.
    EXPECT_EQ(versionIn(storage() / "xml" / "version_old.bin"), "1.1.3");
    expectOpenedAndHandedOn();
}

TEST_F(CmdPrepareDatasTest, AnUnreadableStoredVersionLetsTheNewerPackageInAndAnUnreadablePackageDoesNot)
{
    // packageTaken tells which of two outcomes is expected: all files from the package and the
    // downloads gone, or the working copies kept with the download applied to them.
    struct VersionCase {
        const char* name;
        std::function<void(CmdPrepareDatasTest&)> prepare;
        const char* warning;
        bool packageTaken;
    };
    const std::vector<VersionCase> cases = {
        // The copy an earlier start left must not stand in for the missing one.
        {"stored copy missing",
         [](CmdPrepareDatasTest& t) {
             // The leftover says 1.0.0, which is older than the package too, so the warning is
             // what shows that the missing file was noticed.
             fs::remove(t.storage() / "xml" / "version.bin");
             writeFile(t.storage() / "xml" / "version_old.bin",
                       dataFile("xml/version.bin", "stale", "1.0.0"));
         },
         "CmdPrepareDatas :: Error -> _duplicate = ", true},
        // The working copy itself tells its version when its duplicate cannot be written.
        {"duplicate blocked, stored copy newer",
         [](CmdPrepareDatasTest& t) {
             // 1.3.0 is above the package's 1.2.0, so the package must be refused. A folder named
             // version_old.bin blocks the duplicate, which leaves the working copy as the one
             // place to read the version from.
             writeFile(t.storage() / "xml" / "version.bin", dataFile("xml/version.bin", "stored", "1.3.0"));
             fs::create_directories(t.storage() / "xml" / "version_old.bin");
         },
         "CmdPrepareDatas :: Error -> _duplicate = ", false},
        {"stored copy corrupt",
         [](CmdPrepareDatasTest& t) { writeFile(t.storage() / "xml" / "version.bin", kJunk); },
         "\"version_old\"", true},
        {"packaged file corrupt",
         [](CmdPrepareDatasTest& t) { writeFile(t.app() / "xml" / "version.bin", kJunk); }, "\"version\"",
         false},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        package("1.2.0"); // newer, were it readable
        stored("1.1.0");
        // Gives the refused case something to show: config.bin must come from this download and
        // races.bin, which it does not hold, from storage.
        download("1.1.3", {"xml/config.bin"});
        c.prepare(*this);
        run();

        if (c.packageTaken) {
            EXPECT_EQ(origins(), all("package"));
            EXPECT_FALSE(fs::exists(temp()));
        } else {
            EXPECT_TRUE(fs::exists(temp() / "1.1.3"));
            EXPECT_EQ(origin(storage() / "xml" / "config.bin"), "1.1.3");
            EXPECT_EQ(origin(storage() / "xml" / "races.bin"), "stored");
        }
        EXPECT_TRUE(warned(c.warning)) << ::testing::PrintToString(warnings->lines);
        // The database is kept in all four cases, even when the package replaces the data files.
        EXPECT_EQ(databases::versionIn(database(), kKey), kPlayed);
        expectOpenedAndHandedOn();
    }
}

TEST_F(CmdPrepareDatasTest, AWorkingCopyThatDoesNotOpenIsRepairedFromTheApplicationFolder)
{
    // The origin is an empty text when the working copy still does not open after the run.
    struct RepairCase {
        const char* name;
        const char* version; // of the package; the stored one is 1.1.0
        bool packageSpoilt;
        const char* origin; // of the working copy afterwards
        const char* warning;
    };
    // With equal versions the package is not copied as a whole, so the first two rows reach the
    // repair of a single file. In the third, 1.2.0 is newer and the damaged file is refused by the
    // ordinary copy, hence the other warning.
    const std::vector<RepairCase> cases = {
        {"the package's copy opens", "1.1.0", false, "package", "replaced by the application folder's copy"},
        {"neither opens", "1.1.0", true, "", "neither does the application folder's"},
        {"a newer package that does not open", "1.2.0", true, "",
         "CmdPrepareDatas :: Error -> _copyToStorage = "},
    };
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        package(c.version);
        stored("1.1.0");
        writeFile(storage() / "xml" / "races.bin", kJunk);
        if (c.packageSpoilt)
            writeFile(app() / "xml" / "races.bin", kJunk);
        run();

        EXPECT_EQ(origin(storage() / "xml" / "races.bin"), c.origin);
        EXPECT_TRUE(warned(c.warning)) << ::testing::PrintToString(warnings->lines);
        // The warning must also name the file concerned.
        EXPECT_TRUE(warned("races.bin")) << ::testing::PrintToString(warnings->lines);
        expectOpenedAndHandedOn();
    }
}

TEST_F(CmdPrepareDatasTest, APackagedFileThatDoesNotOpenIsNeverCopied)
{
    struct CopyCase {
        const char* name;
        bool firstStart;
        const char* version;
        const char* origin;
    };
    // On a first start there is no older copy to fall back on, so the file stays absent; with a
    // newer package the stored copy remains as it was.
    const std::vector<CopyCase> cases = {
        {"first start", true, "1.1.0", ""},
        {"newer package", false, "1.2.0", "stored"},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        package(c.version);
        if (!c.firstStart)
            stored("1.1.0");
        writeFile(app() / "xml" / "config.bin", kJunk);
        run();

        EXPECT_EQ(origin(storage() / "xml" / "config.bin"), c.origin);
        // An origin of "" could also mean a damaged file, so this check makes sure that on a first
        // start nothing was written at all.
        EXPECT_EQ(fs::exists(storage() / "xml" / "config.bin"), !c.firstStart);
        // One bad file does not stop the others from being copied.
        EXPECT_EQ(origin(storage() / "xml" / "races.bin"), "package");
        EXPECT_TRUE(
            warned("CmdPrepareDatas :: Error -> _copyToStorage = " + (app() / "xml/config.bin").string()))
            << ::testing::PrintToString(warnings->lines);
    }
}

TEST_F(CmdPrepareDatasTest, TemporaryFilesOfAStoppedWriteAreRemoved)
{
    package("1.1.0");
    stored("1.1.0");
    // One leftover for each place the step looks in: the data folder, a folder below it, the
    // database folder, a download and the storage folder itself.
    const std::vector<fs::path> left = {
        storage() / "xml" / "config.bin.tmp-4242", storage() / "xml" / "animals" / "lamb.bin.tmp-17",
        storage() / "db" / "DBBrambleSprint.db.tmp-99", temp() / "1.1.3" / "xml" / "races.bin.tmp-5",
        storage() / "com.quorvel.bramblesprint.kv.json.tmp-31"};
    for (const fs::path& file : left)
        writeFile(file, Bytes{'h', 'a', 'l', 'f'});
    // Nothing outside the game's own folders, nor what only looks like a temporary file.
    const std::vector<fs::path> kept = {storage() / "xml" / "notes.tmp-draft", storage() / "xml" / ".tmp-12",
                                        storage() / "mine" / "notes.bin.tmp-3"};
    for (const fs::path& file : kept)
        writeFile(file, Bytes{'m', 'i', 'n', 'e'});
    run();

    for (const fs::path& file : left) {
        EXPECT_FALSE(fs::exists(file)) << file;
        EXPECT_TRUE(warned("removed " + file.string())) << ::testing::PrintToString(warnings->lines);
    }
    for (const fs::path& file : kept)
        EXPECT_TRUE(fs::exists(file)) << file;
    // The leftovers sat beside real files such as config.bin, and those must come through the
    // clean-up untouched.
    EXPECT_EQ(origins(), all("stored"));
    expectOpenedAndHandedOn();
}

TEST_F(CmdPrepareDatasTest, TheDatabaseOpensWithEveryTableAndTheSaveRow)
{
    struct DatabaseCase {
        const char* name;
        std::function<void(CmdPrepareDatasTest&)> prepare;
        // Tells repair from replacement: a game that lost one table keeps its version 7, while one
        // that lost its save row gets a new row with version 0.
        std::int64_t version; // afterwards
        const char* warning;
    };
    const std::vector<DatabaseCase> cases = {
        {"the packaged database is missing too",
         [](CmdPrepareDatasTest& t) {
             // With both copies gone there is nothing to copy, so the tables have to be built from
             // nothing.
             fs::remove(t.database());
             fs::remove(t.app() / CmdPrepareDatas::DB_FILE);
         },
         0, "lacks tables or its save row; building them"},
        {"a played game lost a table",
         [](CmdPrepareDatasTest& t) {
             // The connection is local to the lambda and ends with it, before the step opens the
             // same file.
             auto db = platform::storage::SqlDatabase::open(t.database(), kKey);
             ASSERT_TRUE(db && db.value()->execute("DROP TABLE friends"));
         },
         kPlayed, "lacks tables or its save row; building them"},
        {"a played game lost its save row",
         [](CmdPrepareDatasTest& t) {
             // The tables stay and just the row goes, so looking for tables alone would not notice
             // this damage.
             auto db = platform::storage::SqlDatabase::open(t.database(), kKey);
             ASSERT_TRUE(db && db.value()->execute("DELETE FROM save"));
         },
         0, "lacks tables or its save row; building them"},
        {"garbage", [](CmdPrepareDatasTest& t) { writeFile(t.database(), kJunk); }, 0, "cannot be used"},
    };
    for (const DatabaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        package("1.1.0");
        stored("1.1.0");
        c.prepare(*this);
        run();

        EXPECT_TRUE(databases::holdsTheGame(database(), kKey));
        EXPECT_EQ(databases::versionIn(database(), kKey), c.version);
        EXPECT_TRUE(warned(c.warning)) << ::testing::PrintToString(warnings->lines);
        // What the game saves from now on has somewhere to go.
        EXPECT_TRUE(sql->execute("INSERT INTO friends (fbuid) VALUES ('f1')").ok) << sql->lastError();
        expectOpenedAndHandedOn();
    }
}

TEST_F(CmdPrepareDatasTest, ADownloadThatDoesNotOpenIsSkippedAndTheWorkingCopyStays)
{
    package("1.1.0");
    stored("1.1.0");
    download("1.1.3", {"xml/races.bin"});
    // One good and one damaged file in the same download: races.bin must be applied and config.bin
    // must stay "stored", so files are judged one by one.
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
    // A plain file whose name is a proper version, and a higher one than 1.1.3. It must be neither
    // applied nor deleted.
    writeFile(temp() / "2.0.0", dataFile("xml/config.bin", "2.0.0"));
    run();

    EXPECT_EQ(origin(storage() / "xml" / "config.bin"), "1.1.3");
    // Older downloads are deleted, but entries that are not version folders are left alone.
    EXPECT_TRUE(fs::exists(temp() / "9.9.9 x"));
    EXPECT_TRUE(fs::exists(temp() / "2.0.0"));
    EXPECT_TRUE(warned("\"9.9.9 x\"")) << ::testing::PrintToString(warnings->lines);
    expectOpenedAndHandedOn();
}

TEST_F(CmdPrepareDatasTest, FailuresAreLoggedAndTheStepStillOpensTheDatabase)
{
    const std::vector<Case> cases = {
        {"empty package", [](CmdPrepareDatasTest&) {}, "are built when it opens"},
        {"a working copy cannot be written",
         [](CmdPrepareDatasTest& t) {
             t.package("1.1.0");
             // A file cannot be written over a folder of the same name, so this makes the copy
             // fail on any system and for any user.
             fs::create_directories(t.storage() / "xml" / "config.bin"); // a folder in its place
         },
         "CmdPrepareDatas :: Error -> _copyToStorage = "},
        {"the storage folder cannot be made",
         [](CmdPrepareDatasTest& t) {
             t.package("1.1.0");
             // The storage path is now a file, so no folder can be made below it and every copy
             // fails.
             writeFile(t.storage(), Bytes{'x'});
         },
         "cannot create folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // restart() has emptied both folders, so a row that does nothing here runs with no package
        // and no storage.
        c.prepare(*this);
        run();

        if (c.warning)
            EXPECT_TRUE(warned(c.warning)) << ::testing::PrintToString(warnings->lines);
        else
            EXPECT_EQ(warnings->lines, std::vector<std::string>{});
        // In the last row the database has nowhere to be created; the check still holds because
        // the recording storage notes the request and not its success.
        expectOpenedAndHandedOn();
    }
}

TEST_F(CmdPrepareDatasTest, TheWebBuildOnlyHandsOn)
{
    package("1.1.0");
    // A web build can be announced in two ways, by the configuration flag or by the device. Each
    // must be enough on its own.
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE(build);
        handedOn = 0;
        if (build == 0)
            bramble::ConfigApplication::PLATFORM_WEB = true;
        else
            platform::device::Device::setWebBuild(platform::Value::object());
        run();

        // The package is there and could be copied, so a missing storage folder shows that the
        // step left the files alone.
        EXPECT_FALSE(fs::exists(storage()));
        EXPECT_EQ(sql->opened, std::vector<std::string>{});
        EXPECT_EQ(handedOn, 1);
        // Clears the flag before the next pass, so that the second build is recognised by the
        // device alone.
        bramble::ConfigApplication::reset();
        platform::device::Device::reset();
    }
}

} // namespace
