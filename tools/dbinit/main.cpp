// Writes the database the game ships: the nine tables and the save row 0, encrypted with the
// key of the application folder's settings, as the game's own storage writes it.
#include "config/ConfigApplication.hpp"
#include "config/applicationIdentity.hpp"
#include "fw/tools/loggers/ILogger.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "models/ModelStorage.hpp"
#include "models/SQLConsts.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/storage/Folders.hpp"

#include <unistd.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bramble::ModelStorage;
using bramble::SQLConsts;
using platform::Value;

const char* const kUsageText = "usage: dbinit APP_DIR\n"
                               "\n"
                               "Writes APP_DIR/db/DBBrambleSprint.db with the key of APP_DIR/settings.json\n"
                               "(or its environment override), replacing any file there.\n";

// Only the schema half of a table model: no records, so buildDB is all it does.
class SchemaTable : public ModelStorage {
public:
    using ModelStorage::ModelStorage;

protected:
    Records _records() const override { return {}; }
    void _restoreDefaults() override {}
    Record _emptyRecord() const override { return nullptr; }
    Value _getHashSQL(const bramble::IVOBase&) const override { return Value::object(); }
};

// The storage's errors on standard error; they never carry the key.
class ErrorPrinter : public bramble::ILogger {
public:
    void d(const Value&, const bramble::ObjectRef&, const Value&) override {}
    void i(const Value&, const bramble::ObjectRef&, const Value&) override {}
    void w(const Value& data, const bramble::ObjectRef&, const Value&) override { print(data); }
    void e(const Value& data, const bramble::ObjectRef&, const Value&) override { print(data); }
    void clear() override {}

private:
    static void print(const Value& data) { std::cerr << "dbinit: " << data.asString() << "\n"; }
};

// The save row as a fresh installation has it: a local game, no cloud identity, version 0.
Value saveRow()
{
    return Value::object(
        {{"id", 0}, {"saveType", "local"}, {"ui", 0}, {"v", 0}, {"uiServer", 0}, {"vServer", 0}});
}

bool build(const fs::path& folder)
{
    auto storage = std::make_shared<bramble::SQLStorage>();
    storage->openDB(bramble::ConfigApplication::DB_NAME, folder);
    if (!storage->begin())
        return false;
    for (const auto& [table, rows] : SQLConsts::TABLES) {
        SchemaTable model(table, rows);
        model.setStorage(storage);
        model.buildDB();
        if (storage->lastRequestFailed())
            return false;
    }
    auto insert = SchemaTable(SQLConsts::TABLE_SAVE, SQLConsts::ROWS_SAVE).getSQLInsert(saveRow());
    if (!storage->execute(insert.text, insert.values))
        return false;
    return static_cast<bool>(storage->commit());
}

int run(const fs::path& appDir)
{
    if (!fs::is_regular_file(appDir / "settings.json")) {
        std::cerr << "dbinit: " << (appDir / "settings.json").string() << ": no settings file\n";
        return 1;
    }
    const fs::path dbDir = appDir / "db";
    const fs::path target = dbDir / (bramble::ConfigApplication::DB_NAME + ".db");
    // Written aside and moved in whole, so a failed run never leaves half a database behind.
    const fs::path scratch = dbDir / (".dbinit-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(scratch, ec);
    fs::create_directories(scratch, ec);
    if (ec) {
        std::cerr << "dbinit: " << scratch.string() << ": " << ec.message() << "\n";
        return 1;
    }

    // The key as the game reads it; the build machine's own storage folder plays no part.
    platform::storage::Folders::setAppDir(appDir);
    platform::storage::Folders::setStorageDir(scratch);
    platform::storage::Settings::reload();
    bramble::Log::addLogger(std::make_shared<ErrorPrinter>());

    const bool built = build(scratch);
    if (built)
        fs::rename(scratch / target.filename(), target, ec);
    fs::remove_all(scratch);
    if (!built || ec) {
        if (ec)
            std::cerr << "dbinit: " << target.string() << ": " << ec.message() << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << kUsageText;
        return 2;
    }
    // The key's environment override is the game's own variable.
    platform::AppIdentity::install(bramble::applicationIdentity());
    try {
        return run(fs::path(argv[1]));
    } catch (const std::exception& error) {
        std::cerr << "dbinit: " << error.what() << "\n";
        return 1;
    }
}
