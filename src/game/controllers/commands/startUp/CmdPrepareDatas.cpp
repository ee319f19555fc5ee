#include "controllers/commands/startUp/CmdPrepareDatas.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/commands/startUp/StartUpStep.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/insights/InsightsCreateNewUserDatasBuilder.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/storage/sql/ISQLStorage.hpp"
#include "models/ModelDownload.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "utils/system/isNewerVersion.hpp"
#include "vantel/loader/bin/PackedFile.hpp"
#include "platform/device/Device.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"

#include <system_error>

namespace bramble {

namespace fs = std::filesystem;
using platform::storage::Files;

namespace {

constexpr const char* COPY_ERROR = "CmdPrepareDatas :: Error -> _copyToStorage = ";

bool isFolder(const fs::path& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

void removeFolder(const fs::path& folder, const CmdPrepareDatas* caller)
{
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (ec)
        Log::w("CmdPrepareDatas :: cannot delete " + folder.string() + " (" + ec.message() + ")", caller);
}

} // namespace

void CmdPrepareDatas::execute()
{
    // The web build has no file system: its data come with the page.
    if (startsAsWebBuild()) {
        handOn();
        return;
    }
    _appDir = platform::storage::Folders::appDir();
    _storageDir = platform::storage::Folders::storageDir();
    if (auto made = Files::createDirectories(_storageDir); !made)
        Log::w("CmdPrepareDatas :: " + made.error(), this);

    if (isFolder(_storageDir / "db"))
        laterRun();
    else
        firstRun();
    openDatabase();
    handOn();
}

void CmdPrepareDatas::firstRun()
{
    TrackerManager::getInstance().trackInsightsEID(
        InsightEvents::NEW_USER, InsightsCreateNewUserDatasBuilder(Consts::TRAFFIC_SOURCE).build());
    for (const char* folder : {"db", "xml"}) {
        if (auto made = Files::createDirectories(_storageDir / folder); !made)
            Log::w("CmdPrepareDatas :: " + made.error(), this);
    }
    copyToStorage(DB_FILE, false, _appDir, false);
    copyDataFiles(true);
}

void CmdPrepareDatas::laterRun()
{
    const fs::path xml = _storageDir / "xml";
    const fs::path stored = xml / "version_old.bin";
    const auto duplicated = Files::copyFile(xml / "version.bin", stored);
    if (!duplicated)
        Log::w("CmdPrepareDatas :: Error -> _duplicate = " + duplicated.error(), this);

    const std::optional<std::string> packageVersion = readVersion(_appDir / "xml" / "version.bin", "version");
    // After a failed duplicate the copy left there is from an earlier start: not this one's version.
    const std::optional<std::string> storedVersion =
        duplicated ? readVersion(stored, "version_old") : std::nullopt;

    // A version that cannot be read counts as not newer: the working copies stay.
    if (packageVersion && storedVersion && isNewerVersion(*storedVersion, *packageVersion)) {
        removeFolder(_storageDir / ModelDownload::TEMP_FOLDER, this);
        copyDataFiles(true);
    } else {
        applyNewestDownload();
        copyDataFiles(false);
    }
}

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
    if (version.empty())
        return fail(file.string() + ": no version");
    return version;
}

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
            removeFolder(temp / name, this);
        }
    }
    if (kept)
        copyDataFiles(true, temp / *kept);
}

void CmdPrepareDatas::copyDataFiles(bool replace, const std::optional<fs::path>& downloadFolder)
{
    for (const char* relative : DATA_FILES)
        copyToStorage(relative, replace, downloadFolder.value_or(_appDir), downloadFolder.has_value());
}

void CmdPrepareDatas::copyToStorage(const std::string& relative, bool replace, const fs::path& base,
                                    bool mustOpen)
{
    const fs::path target = _storageDir / relative;
    if (auto made = Files::createDirectories(target.parent_path()); !made) {
        Log::w(COPY_ERROR + made.error(), this);
        return;
    }
    const fs::path source = base / relative;
    std::error_code ec;
    if (!fs::is_regular_file(source, ec))
        return;
    if (!replace && Files::exists(target))
        return;
    if (!mustOpen) {
        if (auto copied = Files::copyFile(source, target); !copied)
            Log::w(COPY_ERROR + copied.error(), this);
        return;
    }
    auto bytes = Files::readFile(source, PackedFile::kMaxUnpackedBytes);
    if (!bytes) {
        Log::w(COPY_ERROR + bytes.error(), this);
        return;
    }
    // A download that the game's reader cannot open would leave the game without that data.
    if (auto opened = PackedFile::open(bytes.value(), true); !opened) {
        Log::w("CmdPrepareDatas :: skipped the download " + source.string() + ": " + opened.error(), this);
        return;
    }
    if (auto written = Files::writeFileAtomic(target, bytes.value()); !written)
        Log::w(COPY_ERROR + written.error(), this);
}

void CmdPrepareDatas::openDatabase()
{
    _storage = injector().getInstance<ISQLStorage>();
    _storage->openDB(ConfigApplication::DB_NAME, _storageDir / "db");
}

void CmdPrepareDatas::handOn()
{
    handOnStartUp(*this, "CMD_PREPARE_DATAS", "CMD_LOAD_CONFIG", EventStartUp::CMD_LOAD_CONFIG);
}

} // namespace bramble
