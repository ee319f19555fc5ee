/*
 * Brings the storage folder to a state the game can run from, then opens the save database and
 * hands on. execute() sets the two folder members that the other methods build their paths from,
 * so it must do that first. A missing "db" folder selects firstRun(); otherwise laterRun()
 * compares versions and chooses between the package and a download. Both go through
 * copyDataFiles() to copyToStorage(), which writes a file only after the game's reader has opened
 * it. The save file is checked between the copying and openDatabase(), because the check may move
 * or replace it.
 */
#include "controllers/commands/startUp/CmdPrepareDatas.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/commands/startUp/SaveDatabaseCheck.hpp"
#include "controllers/commands/startUp/StartUpStep.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/insights/InsightsCreateNewUserDatasBuilder.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "models/ModelDownload.hpp"
#include "models/ModelSave.hpp"
#include "models/SQLConsts.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "utils/system/isNewerVersion.hpp"
#include "vantel/loader/bin/PackedFile.hpp"
#include "platform/device/Device.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

namespace bramble {

namespace fs = std::filesystem;
using platform::storage::Files;

namespace {

constexpr const char* COPY_ERROR = "CmdPrepareDatas :: Error -> _copyToStorage = ";

// The error_code overload answers false instead of throwing, so a missing folder and one that
// cannot be examined look alike to the callers.
bool isFolder(const fs::path& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

void removeFolder(const fs::path& folder, const CmdPrepareDatas* caller)
{
    std::error_code ec;
    // A folder that does not exist is no error for remove_all, so callers need not test for it
    // first.
    fs::remove_all(folder, ec);
    if (ec)
        Log::w("CmdPrepareDatas :: cannot delete " + folder.string() + " (" + ec.message() + ")", caller);
}

} // namespace

void CmdPrepareDatas::execute()
{
    // The web build has no file system: its data come with the page.
    if (startsAsWebBuild()) {
        // Leaves before the folders are resolved: on this path both folder members stay empty and
        // _storage stays null.
        handOn();
        return;
    }
    _appDir = platform::storage::Folders::appDir();
    _storageDir = platform::storage::Folders::storageDir();
    if (auto made = Files::createDirectories(_storageDir); !made)
        Log::w("CmdPrepareDatas :: " + made.error(), this);
    removeLeftoverTemps();

    // Must be read before firstRun(), which creates the folder. A first start that was stopped
    // after that point counts as a later one next time, and laterRun() then fills in whatever
    // files are missing.
    const bool firstStart = !isFolder(_storageDir / "db");
    if (firstStart)
        firstRun();
    else
        laterRun();
    // The check gets the result of the early folder test, so that a missing save file is reported
    // only on a later start.
    SaveDatabaseCheck(_storageDir / DB_FILE, _appDir / DB_FILE, SQLStorage::keyFromSettings(), this)
        .run(firstStart);
    openDatabase();
    handOn();
}

// The number beside each folder is the depth, which follows the layout of the data files:
// xml/animals lies one folder below xml, and a download's <version>/xml/animals lies three below
// the download folder.
void CmdPrepareDatas::removeLeftoverTemps()
{
    // Only the game's own folders: the storage folder may be one a person chose.
    const std::pair<fs::path, int> folders[] = {{_storageDir, 0},
                                                {_storageDir / "db", 0},
                                                {_storageDir / "xml", 1},
                                                {_storageDir / ModelDownload::TEMP_FOLDER, 3}};
    for (const auto& [folder, depth] : folders)
        for (const fs::path& left : Files::removeLeftoverTemps(folder, depth))
            Log::w("CmdPrepareDatas :: removed " + left.string() +
                       ", left by a write that was stopped half-way",
                   this);
}

void CmdPrepareDatas::firstRun()
{
    TrackerManager::getInstance().trackInsightsEID(
        InsightEvents::NEW_USER, InsightsCreateNewUserDatasBuilder::build(Consts::TRAFFIC_SOURCE));
    // DATA_FILES has no entry under "db", so copyToStorage() would not create that folder, and
    // execute() takes its presence as the sign of a later start.
    for (const char* folder : {"db", "xml"}) {
        if (auto made = Files::createDirectories(_storageDir / folder); !made)
            Log::w("CmdPrepareDatas :: " + made.error(), this);
    }
    copyDataFiles(true);
}

// With 1.2.0 stored and 1.3.0 in the package, the downloads are deleted and the package's files
// replace the working copies. With 1.3.0 in both, the newest download is applied and the package
// only fills gaps.
void CmdPrepareDatas::laterRun()
{
    const fs::path xml = _storageDir / "xml";
    const fs::path stored = xml / "version_old.bin";
    // Taken before either branch below can replace version.bin, so a successful duplicate holds
    // the version this start began with.
    const auto duplicated = Files::copyFile(xml / "version.bin", stored);
    if (!duplicated)
        Log::w("CmdPrepareDatas :: Error -> _duplicate = " + duplicated.error(), this);

    const std::optional<std::string> packageVersion = readVersion(_appDir / "xml" / "version.bin", "version");
    // After a failed duplicate (a full disk) the copy left there is from an earlier start, so the
    // working copy itself is read.
    const std::optional<std::string> storedVersion =
        readVersion(duplicated ? stored : xml / "version.bin", "version_old");

    // A stored version that cannot be read must not pin old data files for good, so the package
    // counts as newer; a package version that cannot be read counts as not newer.
    if (packageVersion && (!storedVersion || isNewerVersion(*storedVersion, *packageVersion))) {
        // If the downloads stayed, the next start would find stored and package versions equal and
        // put the old download over the newer package files.
        removeFolder(_storageDir / ModelDownload::TEMP_FOLDER, this);
        copyDataFiles(true);
    } else {
        // The download goes first, with replacement. The package pass then touches only files that
        // are still missing or do not open.
        applyNewestDownload();
        copyDataFiles(false);
    }
}

// The id serves the log alone; each failure is logged here, so callers only have to deal with the
// absent value.
std::optional<std::string> CmdPrepareDatas::readVersion(const fs::path& file, const std::string& id)
{
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        Log::w("CmdPrepareDatas :: cannot read the version \"" + id + "\": " + why, this);
        return std::nullopt;
    };
    auto bytes = Files::readFile(file, PackedFile::kMaxUnpackedBytes);
    if (!bytes)
        return fail(bytes.error());
    auto opened = PackedFile::open(bytes.value(), true);
    if (!opened)
        return fail(file.string() + ": " + opened.error());
    const platform::xml::XmlDocument* document = opened.value().xml("version.xml");
    if (!document)
        return fail(file.string() + ": no entry version.xml");
    std::string version = document->root().child("version").text();
    // An empty text counts as a failure, so isNewerVersion() is never given an empty version from
    // here.
    if (version.empty())
        return fail(file.string() + ": no version");
    return version;
}

// Keeps one download and deletes the lesser ones while walking the list. For versions 1.1.0,
// 1.3.0, 1.2.0 in that order, 1.1.0 is kept first, 1.3.0 displaces and deletes it, and 1.2.0 is
// deleted on sight. The kept folder stays on disk and is applied again at later starts until the
// package is newer.
void CmdPrepareDatas::applyNewestDownload()
{
    const fs::path temp = _storageDir / ModelDownload::TEMP_FOLDER;
    if (!isFolder(temp))
        return;
    std::optional<std::string> kept;
    for (const std::string& name : Files::list(temp)) {
        if (!isFolder(temp / name))
            continue;
        // Only folders the download model could have made; anything else is not touched.
        if (!ModelDownload::isVersionName(name)) {
            Log::w("CmdPrepareDatas :: ignored the download folder \"" + name + "\": not a version", this);
            continue;
        }
        if (!kept) {
            kept = name;
        } else if (isNewerVersion(*kept, name)) {
            removeFolder(temp / *kept, this);
            kept = name;
        } else {
            // A folder that ranks equal to the kept one also ends here, so the first one listed
            // wins.
            removeFolder(temp / name, this);
        }
    }
    if (kept)
        copyDataFiles(true, temp / *kept);
}

void CmdPrepareDatas::copyDataFiles(bool replace, const std::optional<fs::path>& downloadFolder)
{
    // The files are independent: one that cannot be copied is logged and the loop goes on. The
    // last argument only selects the wording of the warning.
    for (const char* relative : DATA_FILES)
        copyToStorage(relative, replace, downloadFolder.value_or(_appDir), downloadFolder.has_value());
}

// Opening is purely a test. The bytes returned are the packed ones as read, so the working copy
// stays in the form the reader expects.
platform::Result<platform::Bytes> CmdPrepareDatas::readDataFile(const fs::path& file)
{
    auto bytes = Files::readFile(file, PackedFile::kMaxUnpackedBytes);
    if (!bytes)
        return bytes;
    if (auto opened = PackedFile::open(bytes.value(), true); !opened)
        return platform::Result<platform::Bytes>::failure(file.string() + ": " + opened.error());
    return bytes;
}

// Without replacement, a target that opens ends the call, while one that does not is remembered in
// "broken" and falls through to be replaced. If the source does not open either, the target is
// left as it was.
void CmdPrepareDatas::copyToStorage(const std::string& relative, bool replace, const fs::path& base,
                                    bool download)
{
    const fs::path target = _storageDir / relative;
    if (auto made = Files::createDirectories(target.parent_path()); !made) {
        Log::w(COPY_ERROR + made.error(), this);
        return;
    }
    const fs::path source = base / relative;
    std::error_code ec;
    // An absent source is passed over without a warning, so a download may hold just some of the
    // data files.
    if (!fs::is_regular_file(source, ec))
        return;
    std::optional<std::string> broken;
    if (!replace && Files::exists(target)) {
        auto kept = readDataFile(target);
        if (kept)
            return;
        broken = kept.error();
    }
    // A file the game's reader cannot open would leave the game without that data: it is never
    // copied over a working copy.
    auto bytes = readDataFile(source);
    if (!bytes) {
        if (download)
            Log::w("CmdPrepareDatas :: skipped the download " + bytes.error(), this);
        else if (broken)
            Log::w("CmdPrepareDatas :: the working copy does not open (" + *broken +
                       ") and neither does the application folder's: " + bytes.error(),
                   this);
        else
            Log::w(COPY_ERROR + bytes.error(), this);
        return;
    }
    if (broken)
        Log::w("CmdPrepareDatas :: the working copy does not open (" + *broken +
                   "); replaced by the application folder's copy",
               this);
    // Writes the very bytes that were tested above, not a second read of the source.
    if (auto written = Files::writeFileIfChanged(target, bytes.value()); !written)
        Log::w(COPY_ERROR + written.error(), this);
}

void CmdPrepareDatas::openDatabase()
{
    _storage = injector().getInstance<ISQLStorage>();
    _storage->openDB(ConfigApplication::DB_NAME, _storageDir / "db");
    // Three answers are possible: none means the database is not open and nothing can be built,
    // true means it is ready, and only false leads to the build below.
    std::optional<bool> complete = holdsEveryTable();
    if (!complete || *complete)
        return;

    // Neither a moved-aside game nor the packaged database could be had, or some tables were
    // lost: the schema is built so that saves have somewhere to go.
    const fs::path file = _storageDir / DB_FILE;
    Log::w("CmdPrepareDatas :: " + file.string() + " lacks tables or its save row; building them", this);
    // One transaction around the build keeps a stop half-way from leaving part of the schema. If
    // it cannot begin, the build still runs, and the commit is left out.
    const bool begun = _storage->begin().ok();
    injector().getInstance<ModelSave>()->buildDB();
    std::string why = _storage->lastRequestFailed() ? _storage->lastError() : "";
    if (begun && !_storage->commit().ok()) {
        why = _storage->lastError();
        _storage->rollback();
    }
    // The outcome is judged by looking at the database again, not by the build's own report; a
    // query that fails now counts as incomplete.
    if (holdsEveryTable().value_or(false))
        return;
    Log::w("CmdPrepareDatas :: the tables of " + file.string() + " could not be built: " + why, this);
}

std::optional<bool> CmdPrepareDatas::holdsEveryTable()
{
    auto tables = _storage->request("SELECT name FROM sqlite_master WHERE type = 'table'");
    if (_storage->lastRequestFailed())
        return std::nullopt; // not open: the storage has said why
    std::vector<std::string> names;
    // A request that succeeded without a value is read as no rows, so an open but empty database
    // gives false rather than none.
    for (const platform::Value& row : tables.value_or(ISQLStorage::Rows{}))
        names.push_back(row.get("name").toText());
    const bool every =
        std::all_of(SQLConsts::TABLES.begin(), SQLConsts::TABLES.end(), [&names](const auto& table) {
            return std::find(names.begin(), names.end(), table.first) != names.end();
        });
    // The save row is asked for only once all tables are known to exist, so the query cannot fail
    // for want of the save table.
    return every && _storage->request("SELECT id FROM save WHERE id = 0").has_value();
}

void CmdPrepareDatas::handOn()
{
    handOnStartUp(*this, "CMD_PREPARE_DATAS", "CMD_LOAD_CONFIG", EventStartUp::CMD_LOAD_CONFIG);
}

} // namespace bramble
