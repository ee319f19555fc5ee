/*
 * Exercises an encrypted SQLite wrapper on real files, each test in a temporary folder of its own.
 * Tests open a database through openDb, run SQL with execute, and judge rows, error text and the
 * bytes on disk. LogCapture and ClockGuard replace the process-wide log sink and clock for one
 * scope, which makes warnings countable and the names of moved-aside files predictable.
 * Connections are closed by leaving a block or by reset before their file is checked or reopened;
 * one test copies a file mid-transaction on purpose. The last test exchanges files with the
 * sqlcipher shell.
 */
#include "platform/storage/SqlDatabase.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Logger.hpp"
#include "support/SqliteFiles.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <fstream>
#include <iterator>
#include <limits>

using platform::Bytes;
using platform::Value;
using platform::storage::SqlDatabase;
namespace database_files = testing_support::database_files;

namespace {

// Exactly 16 bytes, the one length the database accepts; the tests for short and long keys depend
// on this.
constexpr std::string_view key = "0123456789abcdef";
// The same length as `key`, so that a refusal comes from the key not matching the file and not
// from its length.
constexpr std::string_view otherKey = "fedcba9876543210";
// SHA-256 of `key`: the raw key the file is encrypted with, as a maintainer types it.
constexpr const char* keyHex = "9f9f5111f7b27a781f1f1ddde5ebc2dd2b796bfc7365c9c28b548e564176929f";

// Returns null after recording the failure, because an ASSERT cannot be used in a function that
// returns a value. Callers therefore check the pointer themselves before using it. A file that
// cannot be read with `k` is no failure here: open moves it aside and hands back an empty
// database.
std::unique_ptr<SqlDatabase> openDb(const std::filesystem::path& path, std::string_view k = key)
{
    auto db = SqlDatabase::open(path, k);
    EXPECT_TRUE(db) << db.error();
    return db ? std::move(db).value() : nullptr;
}

// A file that is missing or cannot be opened reads as an empty string, so a caller comparing
// contents has to check first that there were some.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    // The stream is a temporary, so the bytes are flushed and the file closed by the end of this
    // statement, before anything else opens it. Existing contents are replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The table name is pasted into the SQL because a placeholder can stand for a value but not for a
// table. A failed query gives -1, which no real count can equal, so the caller's comparison fails
// too.
std::int64_t countRows(SqlDatabase& db, const std::string& table)
{
    auto r = db.execute("SELECT count(*) AS n FROM " + table);
    EXPECT_TRUE(r) << r.error;
    return r.rows.empty() ? -1 : r.rows[0]["n"].asInt();
}

// Counts the rows of SQLite's schema table. Indexes, views and triggers have rows there as well,
// so 0 means a wholly empty schema, and 1 is a plain table without any extras.
std::int64_t tableCount(SqlDatabase& db)
{
    return countRows(db, "sqlite_master");
}

// Collects warnings and drops messages of other levels. The sink holds a pointer to this object,
// so the object must stay where it was built, and its destructor has to take the sink away before
// the vector goes. The sink is global: two captures alive at once would replace one another.
struct LogCapture {
    std::vector<std::string> warnings;
    LogCapture()
    {
        platform::setLogSink([this](platform::LogLevel level, std::string_view text) {
            if (level == platform::LogLevel::Warning)
                warnings.emplace_back(text);
        });
    }
    ~LogCapture() { platform::setLogSink(nullptr); }
};

// Stops time at 1'700'000'000'000 milliseconds, which shows up in file names as the second
// 1700000000. The clock member is built before the constructor body runs, so the pointer handed
// over is already valid, and the destructor withdraws it before the clock dies.
struct ClockGuard {
    platform::ManualClock clock{1'700'000'000'000.0};
    ClockGuard() { platform::installClock(&clock); }
    ~ClockGuard() { platform::installClock(nullptr); }
};

} // namespace

TEST(SqlDatabase, CreatesItsFoldersAndReadsItsDataBackWithTheSameKey)
{
    testing_support::TempDir dir;
    // Neither "a" nor "b" exists yet; open has to create both on the way to the file.
    const auto path = dir.path() / "a" / "b" / "game.db";
    {
        auto db = openDb(path);
        ASSERT_TRUE(db);
        EXPECT_TRUE(std::filesystem::is_regular_file(path));
        ASSERT_TRUE(db->execute("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT)"));
        ASSERT_TRUE(db->execute("INSERT INTO t (id, name) VALUES (:id, :name)",
                                Value::object({{"id", 7}, {"name", "Ada"}})));
    }
    // The first connection ended with the block above, so these rows come from the file and not
    // from a live connection.
    auto db = openDb(path);
    ASSERT_TRUE(db);
    auto r = db->execute("SELECT id, name FROM t");
    ASSERT_TRUE(r) << r.error;
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0], Value::object({{"id", 7}, {"name", "Ada"}}));
}

TEST(SqlDatabase, FileIsEncryptedWithOneKilobytePagesAndNoAutoVacuum)
{
    testing_support::TempDir dir;
    const auto path = dir.path() / "game.db";
    {
        auto db = openDb(path);
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->execute("CREATE TABLE t (secret TEXT)"));
        ASSERT_TRUE(db->execute("INSERT INTO t VALUES ('plainly visible marker')"));
        auto pageSize = db->execute("PRAGMA cipher_page_size");
        ASSERT_TRUE(pageSize) << pageSize.error;
        EXPECT_EQ(pageSize.rows.at(0).fields().at(0).second.toText(), "1024");
        auto vacuum = db->execute("PRAGMA auto_vacuum");
        ASSERT_TRUE(vacuum) << vacuum.error;
        EXPECT_EQ(vacuum.rows.at(0)["auto_vacuum"], Value(0));
    }
    const auto bytes = readFile(path);
    // A plain SQLite file starts with these 16 bytes, the last of them a NUL. The explicit length
    // keeps that NUL, which the constructor taking just a C string would drop.
    EXPECT_NE(bytes.substr(0, 16), std::string("SQLite format 3\0", 16));
    EXPECT_EQ(bytes.find("plainly visible marker"), std::string::npos);
    // The schema page and one table page.
    EXPECT_EQ(bytes.size(), 2048u);
}

TEST(SqlDatabase, UnreadableFilesAreMovedAsideAndReplacedByAnEmptyDatabase)
{
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> write;
    };
    // Four ways for a file to be unreadable with `key`: a sound database under another key, noise
    // longer than a page, a text far shorter than one, and an unencrypted database. All must end
    // the same way, since SQLite gives one message for them.
    const std::vector<Case> cases = {
        {"another key",
         [](const std::filesystem::path& p) {
             auto db = openDb(p, otherKey);
             ASSERT_TRUE(db);
             ASSERT_TRUE(db->execute("CREATE TABLE t (a)"));
         }},
        {"garbage", [](const std::filesystem::path& p) { writeFile(p, database_files::garbage(5000)); }},
        {"short garbage", [](const std::filesystem::path& p) { writeFile(p, "not a database"); }},
        {"plain SQLite", [](const std::filesystem::path& p) { database_files::writePlainSqlite(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir dir;
        ClockGuard time;
        const auto path = dir.path() / "game.db";
        c.write(path);
        // Taken before the open under test, because the bytes moved aside must equal these
        // exactly. An empty file would make that comparison worthless, hence the check that
        // follows.
        const auto before = readFile(path);
        ASSERT_FALSE(before.empty());

        // Installed after the case has written its file, so a warning from preparing the case
        // cannot be counted with those of the open below.
        LogCapture log;
        auto db = openDb(path);
        ASSERT_TRUE(db);
        EXPECT_EQ(tableCount(*db), 0);
        // An empty schema alone could also come from a connection that cannot write; creating a
        // table shows that the replacement is usable.
        ASSERT_TRUE(db->execute("CREATE TABLE fresh (a)"));

        // The suffix is the stopped clock in whole seconds: 1'700'000'000'000 ms / 1000 =
        // 1700000000.
        const auto aside = dir.path() / "game.db.unreadable-1700000000";
        ASSERT_TRUE(std::filesystem::exists(aside));
        EXPECT_EQ(readFile(aside), before);

        // One warning per replaced file. It has to name the new place and the reason, so the data
        // can be found again, but neither the key nor its hash, since either of them would open
        // the file.
        ASSERT_EQ(log.warnings.size(), 1u);
        const auto& warning = log.warnings[0];
        EXPECT_NE(warning.find(aside.string()), std::string::npos) << warning;
        EXPECT_NE(warning.find("file is encrypted or is not a database"), std::string::npos) << warning;
        EXPECT_EQ(warning.find(key), std::string::npos) << warning;
        EXPECT_EQ(warning.find(keyHex), std::string::npos) << warning;
    }
}

// With the clock stopped, both files ask for the same name. A rename onto an existing file would
// silently destroy the first one, so the second has to get a counter, which starts at 2.
TEST(SqlDatabase, ASecondUnreadableFileInTheSameSecondDoesNotReplaceTheFirst)
{
    testing_support::TempDir dir;
    ClockGuard time;
    LogCapture log;
    const auto path = dir.path() / "game.db";
    writeFile(path, "first");
    // The returned pointer is a temporary, so the connection is closed again at the end of this
    // line and the replacement database can be removed below.
    ASSERT_TRUE(openDb(path));
    std::filesystem::remove(path);
    writeFile(path, "second");
    ASSERT_TRUE(openDb(path));
    EXPECT_EQ(readFile(dir.path() / "game.db.unreadable-1700000000"), "first");
    EXPECT_EQ(readFile(dir.path() / "game.db.unreadable-1700000000-2"), "second");
    EXPECT_EQ(log.warnings.size(), 2u);
}

// A hot journal is one left by a transaction that never finished; SQLite needs it to undo
// half-written pages. Moving the database without its journal would lose that repair, and leaving
// the journal behind would put it beside a new database it does not belong to.
TEST(SqlDatabase, AnUnreadableFileWithAHotJournalKeepsItsCommittedData)
{
    testing_support::TempDir dir;
    ClockGuard time;
    LogCapture log;
    const auto crashed = dir.path() / "crashed";
    std::filesystem::create_directory(crashed);
    {
        // Leave an interrupted transaction behind: pages spilled into the file, the journal
        // that undoes them beside it.
        auto db = openDb(dir.path() / "live.db", otherKey);
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->execute("CREATE TABLE t (a TEXT)"));
        ASSERT_TRUE(db->execute("INSERT INTO t VALUES ('kept')"));
        // With room for two pages, SQLite must write changed pages into the file before the
        // commit. The 200 rows of 200 characters below are about 40,000 bytes, some forty pages of
        // 1 KB, so the file is surely altered. With the default cache the changes could stay in
        // memory and the copy would need no undoing.
        ASSERT_TRUE(db->execute("PRAGMA cache_size = 2"));
        ASSERT_TRUE(db->begin());
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(
                db->execute("INSERT INTO t VALUES (:a)", Value::object({{"a", std::string(200, 'x')}})));
        ASSERT_TRUE(std::filesystem::exists(dir.path() / "live.db-journal"));
        // Copied while the transaction is still open, which gives the state a crash would leave.
        // Ending the block rolls back live.db but does not touch these copies.
        std::filesystem::copy_file(dir.path() / "live.db", crashed / "game.db");
        std::filesystem::copy_file(dir.path() / "live.db-journal", crashed / "game.db-journal");
    }

    auto db = openDb(crashed / "game.db");
    ASSERT_TRUE(db);
    EXPECT_EQ(tableCount(*db), 0);
    ASSERT_TRUE(db->execute("CREATE TABLE fresh (a)"));
    // Closes the new database, so that the checks below see the files as they stay on disk, and
    // the reopening shows that no stale journal was played into them.
    db.reset();
    EXPECT_FALSE(std::filesystem::exists(crashed / "game.db-journal"));
    db = openDb(crashed / "game.db");
    ASSERT_TRUE(db);
    // The one table is `fresh`, created above; `t` would appear only if the old file had come
    // back.
    EXPECT_EQ(tableCount(*db), 1);

    // With its own key the old file still opens, with what was committed before the crash.
    auto old = openDb(crashed / "game.db.unreadable-1700000000", otherKey);
    ASSERT_TRUE(old);
    auto r = old->execute("SELECT a FROM t");
    ASSERT_TRUE(r) << r.error;
    ASSERT_EQ(r.rows.size(), 1u);
    // A single row means that the 200 unfinished inserts were undone. For that, SQLite must find
    // the journal under the moved file's new name followed by "-journal".
    EXPECT_EQ(r.rows[0]["a"], Value("kept"));
}

// Covers failures where no database can be had at all, unlike an unreadable file, which is
// replaced. These are returned as errors and leave no warning and no moved file.
TEST(SqlDatabase, OpenFailuresAreReportedWithoutTheKey)
{
    testing_support::TempDir dir;
    // A regular file standing where a folder would be needed: "file/sub" cannot be created beneath
    // it.
    writeFile(dir.path() / "file", "x");
    LogCapture log;
    // Starts with the valid key and adds three bytes, so cutting it down to 16 would make it work;
    // it has to be refused instead.
    const std::string longKey = "0123456789abcdefXYZ";
    struct Case {
        const char* name;
        std::filesystem::path path;
        std::string key;
    };
    const std::vector<Case> cases = {
        {"key too long", dir.path() / "a.db", longKey},
        {"key too short", dir.path() / "b.db", "0123"},
        {"folder cannot be made", dir.path() / "file" / "sub" / "c.db", std::string(key)},
        {"path is a folder", dir.path(), std::string(key)},
        {"no file name", {}, std::string(key)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Calls open directly, since openDb would record the expected error as a test failure.
        auto db = SqlDatabase::open(c.path, c.key);
        ASSERT_FALSE(db);
        EXPECT_FALSE(db.error().empty());
        EXPECT_EQ(db.error().find(c.key), std::string::npos) << db.error();
        EXPECT_EQ(db.error().find(keyHex), std::string::npos) << db.error();
    }
    EXPECT_TRUE(log.warnings.empty());
    // Nothing was moved aside: only unreadable files are.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos);
}

// openChecked is the strict counterpart of open: it reports a file it cannot read and neither
// creates, moves nor alters anything. Each case runs read-only and writable, then the path is
// compared with its earlier state.
TEST(SqlDatabase, ACheckedOpenTellsWhetherTheWholeFileReadsAndChangesNothing)
{
    testing_support::TempDir dir;
    const auto good = dir.path() / "good.db";
    {
        auto db = openDb(good);
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->execute("CREATE TABLE t (a TEXT)"));
        // Forty rows of 300 characters are 12,000 bytes of text, enough to spread over a dozen
        // pages of 1 KB. The damaged cases need pages well beyond the first.
        for (int i = 0; i < 40; ++i)
            ASSERT_TRUE(
                db->execute("INSERT INTO t VALUES (:a)", Value::object({{"a", std::string(300, 'x')}})));
    }
    const std::string bytes = readFile(good);
    ASSERT_GT(bytes.size(), 8000u);
    struct Case {
        const char* name;
        // An empty function is distinct from one that does nothing: the first tests good.db
        // itself, the second, used by "missing", picks a new path and leaves it absent.
        std::function<void(const std::filesystem::path&)> write; // none: the good file
        std::string_view key;
        const char* error; // none: it opens
    };
    const std::vector<Case> cases = {
        {"good", nullptr, key, nullptr},
        {"another key", nullptr, otherKey, "file is encrypted or is not a database"},
        {"missing", [](const std::filesystem::path&) {}, key, "no such file"},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, key,
         "not a regular file"},
        {"plain SQLite", [](const std::filesystem::path& p) { database_files::writePlainSqlite(p); }, key,
         "file is encrypted or is not a database"},
        {"truncated",
         [&](const std::filesystem::path& p) { writeFile(p, bytes.substr(0, bytes.size() / 2)); }, key, ""},
        {"a flipped page",
         [&](const std::filesystem::path& p) {
             // Flips the lowest bit at offset 5 * 1024 + 100 = 5220, inside the sixth page. The
             // first page stays intact, so a check that stopped after reading the schema would not
             // notice.
             std::string spoilt = bytes;
             spoilt[5 * 1024 + 100] = static_cast<char>(spoilt[5 * 1024 + 100] ^ 1);
             writeFile(p, spoilt);
         },
         key, ""},
        {"a short key", nullptr, "0123", "the key must be 16 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto path = good;
        if (c.write) {
            path = dir.path() / (std::string(c.name) + ".db");
            c.write(path);
        }
        const bool existed = std::filesystem::exists(path);
        // Stays empty for a missing path and for a folder; the comparison of contents after the
        // loop is then skipped, and `existed` alone is compared.
        const std::string before = std::filesystem::is_regular_file(path) ? readFile(path) : "";
        for (bool readOnly : {true, false}) {
            auto db = SqlDatabase::openChecked(path, c.key, readOnly);
            if (!c.error) {
                ASSERT_TRUE(db) << db.error();
                EXPECT_EQ(db.value()->tableNames(), std::vector<std::string>{"t"});
                // Leaves just this round of the inner loop, so the good file also goes through the
                // checks that opening it changed nothing.
                continue;
            }
            ASSERT_FALSE(db);
            EXPECT_NE(db.error().find(c.error), std::string::npos) << db.error();
            EXPECT_EQ(db.error().find(keyHex), std::string::npos) << db.error();
        }
        EXPECT_EQ(std::filesystem::exists(path), existed);
        EXPECT_TRUE(before.empty() || readFile(path) == before);
    }
    // Several cases above failed on good.db itself, with a wrong or a short key. A plain open with
    // the wrong key would have moved it aside; the checked one must not.
    EXPECT_TRUE(SqlDatabase::movedAside(good).empty());
}

// Names are ordered by their numbers, first the second and then the counter. Compared as text, 99
// would come before 100 as the newest, and -2 before -10. Names with a suffix that is not a
// number, an unfinished one, or another base name are left out.
TEST(SqlDatabase, MovedAsideFilesAreListedNewestFirst)
{
    testing_support::TempDir dir;
    const auto path = dir.path() / "game.db";
    for (const char* name :
         {"game.db.unreadable-100", "game.db.unreadable-100-2", "game.db.unreadable-99",
          "game.db.unreadable-100-10", "game.db.unreadable-x", "game.db.unreadable-100-",
          "game.db.unreadable-", "game.db-journal.unreadable-500", "other.db.unreadable-500", "game.db"})
        writeFile(dir.path() / name, "x");
    EXPECT_EQ(SqlDatabase::movedAside(path),
              (std::vector<std::filesystem::path>{
                  dir.path() / "game.db.unreadable-100-10", dir.path() / "game.db.unreadable-100-2",
                  dir.path() / "game.db.unreadable-100", dir.path() / "game.db.unreadable-99"}));
    // A folder that does not exist gives an empty list and not an error.
    EXPECT_TRUE(SqlDatabase::movedAside(dir.path() / "none" / "game.db").empty());

    // Installed now because moveAside takes its suffix from the clock. 1700000000 is larger than
    // the 100 used above, so the file moved next must head the list.
    ClockGuard time;
    auto moved = SqlDatabase::moveAside(path);
    ASSERT_TRUE(moved) << moved.error();
    EXPECT_EQ(moved.value(), dir.path() / "game.db.unreadable-1700000000");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(SqlDatabase::movedAside(path).front(), moved.value());
}

// A key may be written with the placeholder's own prefix or without one. The exact spelling wins
// when both are given, a key with a different prefix does not match, and a placeholder without a
// value becomes NULL. Quotes and SQL inside a value come back unchanged, because values are bound
// and not pasted into the statement.
TEST(SqlDatabase, NamedPlaceholdersTakeTheirValuesByName)
{
    testing_support::TempDir dir;
    auto db = openDb(dir.path() / "game.db");
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->execute("CREATE TABLE x (id INTEGER, name TEXT)"));

    struct Case {
        const char* sql;
        Value params;
        Value expectedName;
    };
    const std::vector<Case> cases = {
        {"INSERT INTO x VALUES (1, :name)", Value::object({{":name", "colon key"}}), "colon key"},
        {"INSERT INTO x VALUES (1, :name)", Value::object({{"name", "bare key"}}), "bare key"},
        {"INSERT INTO x VALUES (1, @name)", Value::object({{"@name", "at"}}), "at"},
        {"INSERT INTO x VALUES (1, $name)", Value::object({{"name", "dollar"}}), "dollar"},
        {"INSERT INTO x VALUES (1, :name)", Value::object({{"name", "bare"}, {":name", "exact"}}), "exact"},
        {"INSERT INTO x VALUES (1, :name)", Value::object({{"@name", "other prefix"}}), nullptr},
        {"INSERT INTO x VALUES (1, :name)", Value::object({{"unused", 1}}), nullptr},
        {"INSERT INTO x VALUES (1, :name)", Value(), nullptr},
        {"INSERT INTO x VALUES (1, :name)", Value::object({{"name", "O'Brien, (the \"great\")"}}),
         "O'Brien, (the \"great\")"},
        {"INSERT INTO x VALUES (1, :name)", Value::object({{"name", "'; DROP TABLE x; --"}}),
         "'; DROP TABLE x; --"},
        {"INSERT INTO x VALUES (1, :name || :name)", Value::object({{"name", "ab"}}), "abab"},
    };
    for (const auto& c : cases) {
        // The inner parentheses matter: they make a std::string first. Without them two C strings
        // would be added, which does not compile.
        SCOPED_TRACE(c.sql + (" with " + c.expectedName.toText()));
        // Empties the table so that the SELECT below finds this case's row alone. It would also
        // fail if an earlier value had been run as SQL and dropped the table.
        ASSERT_TRUE(db->execute("DELETE FROM x"));
        auto inserted = db->execute(c.sql, c.params);
        ASSERT_TRUE(inserted) << inserted.error;
        auto r = db->execute("SELECT name FROM x WHERE id = :id", Value::object({{"id", 1}}));
        ASSERT_TRUE(r) << r.error;
        ASSERT_EQ(r.rows.size(), 1u);
        EXPECT_EQ(r.rows[0]["name"], c.expectedName);
        // The type is compared as well, so that a placeholder without a value has to come back as
        // a real null.
        EXPECT_EQ(r.rows[0]["name"].type(), c.expectedName.type());
    }
}

// A value without an SQL counterpart must stop the statement, with the placeholder named, and must
// not be stored as NULL or text. Placeholders without a name, `?` and `?1`, are refused too,
// because values are looked up by name. The closing count shows that nothing ran.
TEST(SqlDatabase, ValuesThatCannotBeBoundFailTheStatement)
{
    testing_support::TempDir dir;
    auto db = openDb(dir.path() / "game.db");
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->execute("CREATE TABLE x (a)"));
    struct Case {
        const char* sql;
        Value params;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"INSERT INTO x VALUES (:a)", Value::object({{"a", Value::array({1, 2})}}),
         "cannot bind an array to :a"},
        {"INSERT INTO x VALUES (:a)", Value::object({{"a", Value::object()}}), "cannot bind an object to :a"},
        {"INSERT INTO x VALUES (:a)", Value::object({{"a", Value::date(0)}}), "cannot bind a date to :a"},
        {"INSERT INTO x VALUES (:a)", Value::array({1}), "bound values must be an object"},
        {"INSERT INTO x VALUES (?)", Value::object({{"1", 1}}), "nameless placeholders"},
        {"INSERT INTO x VALUES (?1)", Value::object({{"1", 1}}), "nameless placeholders"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        auto r = db->execute(c.sql, c.params);
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
    EXPECT_EQ(countRows(*db, "x"), 0);
}

TEST(SqlDatabase, OnlyOneStatementRunsPerCall)
{
    testing_support::TempDir dir;
    auto db = openDb(dir.path() / "game.db");
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->execute("CREATE TABLE x (a)"));

    // The leading INSERT is valid in each of these, so the refusal has to come before it runs; the
    // count of 0 below proves that. The tails hide behind empty statements or a comment, and one
    // is not SQL at all.
    const std::vector<const char*> refused = {
        "INSERT INTO x VALUES (1); DROP TABLE x",      "INSERT INTO x VALUES (1);DROP TABLE x;",
        "INSERT INTO x VALUES (1); ;  ; DROP TABLE x", "INSERT INTO x VALUES (1); -- note\n DROP TABLE x",
        "INSERT INTO x VALUES (1); not even sql",
    };
    for (const char* sql : refused) {
        SCOPED_TRACE(sql);
        auto r = db->execute(sql);
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find("only one statement"), std::string::npos) << r.error;
    }
    EXPECT_EQ(countRows(*db, "x"), 0);

    // Semicolons, blanks and comments after the statement are no second statement. Each text must
    // insert exactly one row, which the comparison with the list's size checks.
    const std::vector<const char*> accepted = {
        "INSERT INTO x VALUES (1)",          "INSERT INTO x VALUES (1);",
        "INSERT INTO x VALUES (1); ; \n",    "INSERT INTO x VALUES (1); -- done",
        "INSERT INTO x VALUES (1) /* c */;", "  INSERT INTO x VALUES (1)  ",
    };
    for (const char* sql : accepted) {
        SCOPED_TRACE(sql);
        auto r = db->execute(sql);
        EXPECT_TRUE(r) << r.error;
    }
    EXPECT_EQ(countRows(*db, "x"), static_cast<std::int64_t>(accepted.size()));
}

TEST(SqlDatabase, NoRowsIsSuccessAndAFailureCarriesTheDatabaseMessage)
{
    testing_support::TempDir dir;
    auto db = openDb(dir.path() / "game.db");
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->execute("CREATE TABLE x (id INTEGER PRIMARY KEY, name TEXT NOT NULL)"));

    auto empty = db->execute("SELECT * FROM x WHERE id = :id", Value::object({{"id", 3}}));
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.error.empty());
    EXPECT_TRUE(empty.rows.empty());

    // A text of blanks and comments compiles to no statement at all; it counts as success with no
    // rows.
    auto blank = db->execute("  -- nothing here\n");
    EXPECT_TRUE(blank.ok);
    EXPECT_TRUE(blank.rows.empty());

    struct Case {
        const char* sql;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"SELEC * FROM x", "syntax error"},
        {"SELECT * FROM nope", "no such table: nope"},
        {"INSERT INTO x (id) VALUES (1)", "NOT NULL constraint failed: x.name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        auto r = db->execute(c.sql);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        EXPECT_TRUE(r.rows.empty());
        // The connection carries on.
        EXPECT_TRUE(db->execute("INSERT INTO x (name) VALUES ('after')"));
    }
    // One 'after' row for each of the three failed cases; the refused INSERT left nothing behind.
    EXPECT_EQ(countRows(*db, "x"), 3);
}

// The column names are deliberately not in alphabetical order, so a row that sorted its keys would
// be caught.
TEST(SqlDatabase, ColumnsComeBackTypedAndInOrder)
{
    testing_support::TempDir dir;
    auto db = openDb(dir.path() / "game.db");
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->execute("CREATE TABLE v (z INTEGER, a REAL, m TEXT, b BLOB, n, flag INTEGER)"));

    const Bytes blob = {0x00, 0xff, 0x00, 0x41};
    struct Case {
        const char* name;
        Value z, a, m, b;
    };
    // The values are picked to expose lossy paths. The 64-bit limits do not survive a trip through
    // a double, text and blobs with a zero byte are cut short if treated as C strings, and an
    // empty text or blob must not turn into null.
    const std::vector<Case> cases = {
        {"extremes", std::numeric_limits<std::int64_t>::max(), -0.5, "été 🐑\n", blob},
        {"small", std::numeric_limits<std::int64_t>::min(), 1e300, "", Bytes{}},
        {"embedded zero", 0, 0.0, std::string("a\0b", 3), Bytes{0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(db->execute("DELETE FROM v"));
        auto in = db->execute(
            "INSERT INTO v VALUES (:z, :a, :m, :b, :n, :flag)",
            Value::object({{"z", c.z}, {"a", c.a}, {"m", c.m}, {"b", c.b}, {"n", nullptr}, {"flag", true}}));
        ASSERT_TRUE(in) << in.error;
        auto r = db->execute("SELECT z, a, m, b, n, flag FROM v");
        ASSERT_TRUE(r) << r.error;
        ASSERT_EQ(r.rows.size(), 1u);
        const auto& row = r.rows[0];
        EXPECT_EQ(row.keys(), (std::vector<std::string>{"z", "a", "m", "b", "n", "flag"}));
        EXPECT_EQ(row["z"].type(), Value::Type::Int);
        EXPECT_EQ(row["z"].asInt(), c.z.asInt());
        EXPECT_EQ(row["a"].type(), Value::Type::Double);
        EXPECT_EQ(row["a"].asDouble(), c.a.asDouble());
        EXPECT_EQ(row["m"].type(), Value::Type::String);
        EXPECT_EQ(row["m"].asString(), c.m.asString());
        EXPECT_EQ(row["b"].type(), Value::Type::Bytes);
        EXPECT_EQ(row["b"].asBytes(), c.b.asBytes());
        EXPECT_TRUE(row["n"].isNull());
        // SQLite has no boolean type, so `true` is stored as the integer 1 and comes back as one.
        EXPECT_EQ(row["flag"].type(), Value::Type::Int);
        EXPECT_EQ(row["flag"].asInt(), 1);
    }
}

TEST(SqlDatabase, ReportsChangesAndTheLastInsertedRow)
{
    testing_support::TempDir dir;
    auto db = openDb(dir.path() / "game.db");
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->execute("CREATE TABLE x (id INTEGER PRIMARY KEY AUTOINCREMENT, v INTEGER)"));
    for (int i = 0; i < 3; ++i) {
        auto r = db->execute("INSERT INTO x (v) VALUES (:v)", Value::object({{"v", i}}));
        ASSERT_TRUE(r) << r.error;
        EXPECT_EQ(r.changes, 1);
        // Ids start at 1 in a new table, while `i` starts at 0.
        EXPECT_EQ(r.lastInsertRowId, i + 1);
    }
    EXPECT_EQ(db->execute("UPDATE x SET v = 9").changes, 3);
    // SQLite's own counter keeps the value of the last INSERT, UPDATE or DELETE, here the 3 from
    // the line above. Passing it on unchanged would report 3 for a SELECT.
    EXPECT_EQ(db->execute("SELECT * FROM x").changes, 0);
    EXPECT_EQ(db->execute("UPDATE x SET v = 1 WHERE id = 99").changes, 0);
    EXPECT_EQ(db->execute("CREATE TABLE y (a)").changes, 0);
    EXPECT_EQ(db->execute("DELETE FROM x WHERE id > 1").changes, 2);
}

TEST(SqlDatabase, TransactionsCommitAndRollBack)
{
    testing_support::TempDir dir;
    const auto path = dir.path() / "game.db";
    auto db = openDb(path);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->execute("CREATE TABLE x (a)"));
    // An ASSERT inside a lambda leaves the lambda and not the test, so after a failed insert the
    // counts below still run and fail as well.
    auto insert = [&] { ASSERT_TRUE(db->execute("INSERT INTO x VALUES (1)")); };

    ASSERT_TRUE(db->begin());
    EXPECT_TRUE(db->inTransaction());
    insert();
    ASSERT_TRUE(db->rollback());
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(countRows(*db, "x"), 0);

    ASSERT_TRUE(db->begin());
    insert();
    ASSERT_TRUE(db->commit());
    EXPECT_EQ(countRows(*db, "x"), 1);

    // Outside a transaction there is nothing to end, and both calls report that as a failure.
    EXPECT_FALSE(db->rollback());
    EXPECT_FALSE(db->commit());

    {
        // Ends without a commit, so its destructor rolls back.
        SqlDatabase::Transaction tx(*db);
        ASSERT_TRUE(tx) << tx.status().error();
        insert();
        // A second transaction cannot begin inside the first, and going leaves the first alone.
        {
            // SQLite does not nest BEGIN, so this guard never owns a transaction. Its destructor
            // must know that: rolling back here would end the outer transaction and lose the first
            // insert early.
            SqlDatabase::Transaction inner(*db);
            EXPECT_FALSE(inner);
            EXPECT_FALSE(inner.commit());
        }
        EXPECT_TRUE(db->inTransaction());
        insert();
    }
    EXPECT_FALSE(db->inTransaction());
    // Still the single row committed earlier: both inserts, before and after the inner guard, went
    // with the rollback.
    EXPECT_EQ(countRows(*db, "x"), 1);

    {
        SqlDatabase::Transaction tx(*db);
        ASSERT_TRUE(tx);
        insert();
        EXPECT_TRUE(tx.commit());
        // The guard gives up its transaction on the first commit, so a second one has nothing to
        // commit and returns false.
        EXPECT_FALSE(tx.commit());
    }
    EXPECT_EQ(countRows(*db, "x"), 2);

    db.reset();
    db = openDb(path);
    ASSERT_TRUE(db);
    EXPECT_EQ(countRows(*db, "x"), 2);
}

namespace {

// Runs the sqlcipher shell on the file with the commands on its standard input; false when the
// shell is not installed.
bool runShell(const std::filesystem::path& dir, const std::filesystem::path& db, const std::string& commands,
              std::string& output, int& status)
{
    // Input and output go through files and not pipes, so the shell cannot block on a full pipe
    // while this process waits for it to exit.
    const auto in = dir / "commands.sql";
    const auto out = dir / "output.txt";
    writeFile(in, commands);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in the order they were added. Standard error is duplicated after standard
    // output has been pointed at the file, so error messages land in the same output.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::string program = "sqlcipher";
    std::string file = db.string();
    char* argv[] = {program.data(), file.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "sqlcipher", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number directly and does not report it through errno.
    if (rc == ENOENT)
        return false;
    EXPECT_EQ(rc, 0) << std::strerror(rc);
    waitpid(pid, &status, 0);
    // Read after the wait, when the shell has written everything.
    output = readFile(out);
    return true;
}

} // namespace

TEST(SqlDatabase, TheSqlcipherShellReadsAndWritesOurFilesWithTheDocumentedLines)
{
    testing_support::TempDir dir;
    const auto ours = dir.path() / "ours.db";
    {
        auto db = openDb(ours);
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->execute("CREATE TABLE t (name TEXT)"));
        ASSERT_TRUE(db->execute("INSERT INTO t VALUES ('written by the game')"));
    }
    // The x'...' form gives SQLCipher the 32 raw key bytes as 64 hex digits, so no passphrase
    // derivation takes place. The page size must follow the key and come before the first read,
    // otherwise the first page is decrypted with the wrong size.
    const std::string preamble =
        std::string("PRAGMA key = \"x'") + keyHex + "'\";\nPRAGMA cipher_page_size = 1024;\n";
    std::string output;
    int status = -1;
    if (!runShell(dir.path(), ours, preamble + "SELECT name FROM t;\n", output, status))
        GTEST_SKIP() << "the sqlcipher shell is not installed";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("written by the game"), std::string::npos) << output;

    // And the other way: a file the shell writes, as a maintainer would make a shipped one.
    const auto theirs = dir.path() / "theirs.db";
    ASSERT_TRUE(
        runShell(dir.path(), theirs,
                 preamble + "CREATE TABLE t (name TEXT);\nINSERT INTO t VALUES ('written by hand');\n",
                 output, status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    // Had the shell's file been unreadable, this open would still succeed with an empty database
    // in its place, so the proof is the SELECT below finding the table.
    auto db = openDb(theirs);
    ASSERT_TRUE(db);
    auto r = db->execute("SELECT name FROM t");
    ASSERT_TRUE(r) << r.error;
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0]["name"], Value("written by hand"));
}
