#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"
#include "platform/mvc/Command.hpp"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace bramble {

class ISQLStorage;

// Start-up step: brings the data files into the storage folder (from the package, or from the
// newest download when the package is not newer), makes the save database usable and opens it.
// Every failure is logged and passed over: the step always opens the database and hands on.
class CmdPrepareDatas : public platform::mvc::Command {
public:
    // The data files in copy order, relative to the package and to the storage folder.
    static constexpr std::array<const char*, 11> DATA_FILES = {
        "xml/ftu.bin",    "xml/version.bin",      "xml/config.bin",       "xml/players.bin",
        "xml/races.bin",  "xml/sponsors.bin",     "xml/ui.bin",           "xml/worlds.bin",
        "xml/levels.bin", "xml/animals/lamb.bin", "xml/animals/sheep.bin"};
    static constexpr const char* DB_FILE = "db/DBBrambleSprint.db";

    void execute() override;

private:
    // What writes stopped half-way at an earlier start left behind.
    void removeLeftoverTemps();
    void firstRun();
    void laterRun();
    // The version text of a version file; none when it is missing or does not open.
    std::optional<std::string> readVersion(const std::filesystem::path& file, const std::string& id);
    void applyNewestDownload();
    // From the package unless a download folder is given. Only files that open are copied; a
    // working copy that does not open is replaced even when replacing is not asked.
    void copyDataFiles(bool replace,
                       const std::optional<std::filesystem::path>& downloadFolder = std::nullopt);
    void copyToStorage(const std::string& relative, bool replace, const std::filesystem::path& base,
                       bool download);
    // The bytes of a data file that the game's reader opens; the failure names the file.
    static platform::Result<platform::Bytes> readDataFile(const std::filesystem::path& file);
    void openDatabase();
    // Whether the open database has the game's tables and its save row; none when it is not open.
    std::optional<bool> holdsEveryTable();
    void handOn();

    std::filesystem::path _appDir;
    std::filesystem::path _storageDir;
    std::shared_ptr<ISQLStorage> _storage;
};

} // namespace bramble
