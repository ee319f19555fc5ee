/*
 * Sorts a database file into a state with look(), and run() acts on that state: it leaves the
 * file, moves it aside or fills its place. The same look() judges the working file, the
 * moved-aside files and the packaged one, the latter two read-only. takeBack() and copyIn() report
 * whether the working file was replaced, which tells run() if the packaged database is still
 * needed. All of it must happen before the storage opens the file, which may be renamed or
 * overwritten here.
 */
#include "controllers/commands/startUp/SaveDatabaseCheck.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "models/SQLConsts.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/SqlDatabase.hpp"

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

namespace bramble {

namespace fs = std::filesystem;
using platform::storage::Files;
using platform::storage::SqlDatabase;

namespace {

// The save row's fields that a first save or a cloud link always changes.
constexpr const char* kCounters[] = {"v", "ui", "uiServer", "vServer"};

} // namespace

SaveDatabaseCheck::Look SaveDatabaseCheck::look(const fs::path& file, std::string_view key, bool readOnly)
{
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status))
        return {State::Missing, "missing"};
    // SQLite accepts a file of zero bytes as a new database, so this case has to be told by size
    // before the file is opened.
    if (fs::is_regular_file(status) && fs::file_size(file, ec) == 0 && !ec)
        return {State::Empty, "empty"};
    auto opened = SqlDatabase::openChecked(file, key, readOnly);
    if (!opened)
        return {State::Unusable, opened.error()};
    SqlDatabase& db = *opened.value();

    const std::vector<std::string> names = db.tableNames();
    auto has = [&names](const char* table) {
        return std::find(names.begin(), names.end(), table) != names.end();
    };
    std::size_t present = 0;
    bool played = false;
    for (const auto& [table, rows] : SQLConsts::TABLES) {
        if (!has(table))
            continue;
        // Counted before the save table is skipped, so that the total can be compared with the
        // size of the whole table list below.
        ++present;
        if (std::string_view(table) == SQLConsts::TABLE_SAVE)
            continue;
        // The table names are the schema's own constants.
        auto any = db.execute(std::string("SELECT 1 FROM ") + table + " LIMIT 1");
        // One table that cannot be read makes the whole file unusable, even if others hold rows.
        if (!any)
            return {State::Unusable, std::string("table ") + table + ": " + any.error};
        played = played || !any.rows.empty();
    }
    if (present == 0)
        return {State::NoTables, "without tables"};

    bool row = false;
    if (has(SQLConsts::TABLE_SAVE)) {
        auto saved = db.execute("SELECT v, ui, uiServer, vServer FROM save WHERE id = 0");
        if (!saved)
            return {State::Unusable, std::string("table save: ") + saved.error};
        row = !saved.rows.empty();
        // A row with v = 3 and the rest 0 makes the file played. With all four 0 or not numbers,
        // and no rows in the other tables, it stays fresh.
        for (const char* counter : kCounters)
            played = played || (row && saved.rows.front().get(counter).isNumber() &&
                                saved.rows.front().get(counter).asInt() != 0);
    }
    Look found{played ? State::Played : State::Fresh, played ? "played" : "fresh"};
    // Completeness does not affect the state: a played file that lacks a table is still played,
    // and run() leaves it alone.
    found.complete = row && present == SQLConsts::TABLES.size();
    return found;
}

SaveDatabaseCheck::SaveDatabaseCheck(fs::path file, fs::path packaged, std::string key, ObjectRef logAs)
    : _file(std::move(file)), _packaged(std::move(packaged)), _key(std::move(key)), _logAs(logAs)
{
}

void SaveDatabaseCheck::run(bool firstStart)
{
    // Without a key nothing can be told about the file; the storage reports the key itself.
    if (_key.empty())
        return;
    Look found = look(_file, _key, false);
    switch (found.state) {
    case State::Played:
        return;
    case State::Unusable: {
        auto moved = SqlDatabase::moveAside(_file);
        if (!moved) {
            warn(_file.string() + " cannot be used (" + found.problem + ") and stays: " + moved.error());
            // The file could not be moved, so nothing may be copied over it.
            return;
        }
        warn(_file.string() + " cannot be used (" + found.problem + "); moved aside to " +
             moved.value().string());
        // The path is free now, so the rest treats the file as missing and looks for a
        // replacement.
        found = {State::Missing, "moved aside"};
        break;
    }
    case State::Missing:
        if (!firstStart)
            warn(_file.string() + " is missing");
        break;
    case State::Empty:
    case State::NoTables:
        warn(_file.string() + " is " + found.problem);
        break;
    case State::Fresh:
        break;
    }

    // A fresh file stays in place when no played one can be taken back; the packaged database is
    // not consulted for it.
    if (takeBack() || found.state == State::Fresh)
        return;
    const Look packaged = look(_packaged, _key, true);
    const bool opens = packaged.state == State::Fresh || packaged.state == State::Played;
    if (opens && packaged.complete) {
        // Filling the empty place on a first start is the normal course and is not logged.
        if (copyIn(_packaged) && !(firstStart && found.state == State::Missing))
            warn(_file.string() + " now holds the application folder's database");
        return;
    }
    warn("the application folder's database " + _packaged.string() + " cannot be used (" +
         (opens ? std::string("tables missing") : packaged.problem) + "); the tables of " + _file.string() +
         " are built when it opens");
}

bool SaveDatabaseCheck::takeBack()
{
    for (const fs::path& aside : SqlDatabase::movedAside(_file)) {
        // Only a game that was played is worth taking back; the others stay where they are.
        if (look(aside, _key, true).state != State::Played)
            continue;
        // A failed copy ends the search without trying the next file. The moved-aside file is
        // untouched, so a later start that finds no played game can try it again.
        if (!copyIn(aside))
            return false;
        warn("took back " + aside.string() + " as " + _file.string() +
             ": the newest moved-aside save that opens (it stays where it is)");
        return true;
    }
    return false;
}

// Overwrites the working file without looking at it, so callers must already know that it holds no
// played game.
bool SaveDatabaseCheck::copyIn(const fs::path& from)
{
    // A journal left beside a missing or empty file would be played into the copy at its first
    // open.
    fs::path journal = _file;
    // Appends without a separator: DBBrambleSprint.db gives DBBrambleSprint.db-journal, the name
    // SQLite uses for its rollback journal.
    journal += "-journal";
    if (Files::exists(journal)) {
        auto moved = SqlDatabase::moveAside(journal);
        if (!moved) {
            warn(journal.string() + " is left from another file and stays: " + moved.error());
            return false;
        }
        warn(journal.string() + " was left from another file; moved aside to " + moved.value().string());
    }
    // Whole under a temporary name, then renamed: a stop half-way leaves no half file.
    if (auto copied = Files::copyFile(from, _file); !copied) {
        warn("cannot put " + from.string() + " in place of " + _file.string() + ": " + copied.error());
        return false;
    }
    return true;
}

void SaveDatabaseCheck::warn(const std::string& text) const
{
    Log::w("SaveDatabaseCheck :: " + text, _logAs);
}

} // namespace bramble
