/*
 * Runs SQLStorage against database files in a temporary folder and judges it from several sides:
 * what a request returns, what lastRequestFailed and lastError say afterwards, which lines reach
 * the recording logger, and what a second connection finds in the file. The fixture points the
 * process-wide storage folder, key setting and loggers at its own objects before each test and
 * puts them back afterwards. Tests open a storage, mostly through openWithTable, send SQL and
 * compare. Where a test counts log lines for one step, it clears the recorded lines just before
 * that step.
 */
#include "fw/tools/storage/sql/SQLStorage.hpp"

#include "config/ConfigApplication.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "platform/core/Logger.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/SqlDatabase.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

using bramble::Log;
using bramble::SQLStorage;
using platform::Value;
using platform::storage::Files;
using platform::storage::Folders;
using platform::storage::SqlDatabase;
using testing_support::RecordingLogger;

namespace {

// Longer than the key: only the first 16 characters count.
constexpr const char* kKeyText = "k3yTextForTests!-and-the-rest";
// Must stay equal to the first 16 characters of kKeyText. The storage works out its key from the
// setting while rowsOnDisk uses this one directly, so the two agree only if the storage cuts the
// text as expected.
constexpr const char* kKey = "k3yTextForTests!";

class SQLStorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Read before the next line replaces it, since TearDown needs the old folder to restore it
        // for tests that run later in the same process.
        _oldStorage = Folders::storageDir();
        Folders::setStorageDir(_dir.path());
        platform::storage::Settings::overrideForTest(SQLStorage::KEY_SETTING, kKeyText);
        Log::reset();
        Log::addLogger(_log);
        // The sink captures this fixture and appends to one of its members, so it must not outlive
        // the test.
        platform::setLogSink(
            [this](platform::LogLevel, std::string_view text) { _platformLog.emplace_back(text); });
    }
    void TearDown() override
    {
        Log::reset();
        // Without this the sink installed in SetUp would keep a pointer to a destroyed fixture and
        // write through it on the next platform message.
        platform::setLogSink(nullptr);
        platform::storage::Settings::clearTestOverrides();
        Folders::setStorageDir(_oldStorage);
    }

    // Opens "<name>.db" in the storage folder with a table t(id, name).
    std::unique_ptr<SQLStorage> openWithTable(const std::string& name = "game")
    {
        // The CREATE returns no rows, so the falsy result alone does not prove success; the check
        // of lastRequestFailed does. IF NOT EXISTS lets the helper open a file that already holds
        // the table.
        auto storage = std::make_unique<SQLStorage>();
        storage->openDB(name);
        EXPECT_FALSE(storage->request("CREATE TABLE IF NOT EXISTS t (id INTEGER PRIMARY KEY, name TEXT)"));
        EXPECT_FALSE(storage->lastRequestFailed()) << storage->lastError();
        return storage;
    }

    // The number of rows of t, read straight from the file with the 16-byte key.
    std::int64_t rowsOnDisk(const std::filesystem::path& file)
    {
        // This is a second connection, often used while the tested storage still has the file
        // open, so it sees committed rows and not those of a transaction in progress.
        auto db = SqlDatabase::open(file, kKey);
        // -1 marks a file that cannot be opened or a table that cannot be read, which keeps both
        // apart from 0, an empty table.
        if (!db)
            return -1;
        auto r = db.value()->execute("SELECT count(*) AS n FROM t");
        return r && !r.rows.empty() ? r.rows[0]["n"].asInt() : -1;
    }

    std::vector<std::string> errors() const
    {
        std::vector<std::string> found;
        // rfind with position 0 can match only at the start of the line, so an "e:" inside a
        // message of another level is not counted.
        for (const auto& line : _log->lines)
            if (line.rfind("e:", 0) == 0)
                found.push_back(line);
        return found;
    }

    testing_support::TempDir _dir;
    std::filesystem::path _oldStorage;
    std::shared_ptr<RecordingLogger> _log = std::make_shared<RecordingLogger>();
    std::vector<std::string> _platformLog;
};

} // namespace

TEST_F(SQLStorageTest, RowsComeBackAsObjectsInTheDatabasesOrder)
{
    auto storage = openWithTable();
    EXPECT_TRUE(Files::exists(_dir.path() / "game.db"));
    // A falsy result here means that no rows came back, which a failed insert would give too. A
    // failure would show in the check of errors() that ends the test.
    EXPECT_FALSE(storage->request("INSERT INTO t (id, name) VALUES (:id, :name)",
                                  Value::object({{"id", 2}, {"name", "Dolly"}})));
    EXPECT_FALSE(storage->request("INSERT INTO t (id, name) VALUES (:id, :name)",
                                  Value::object({{"id", 1}, {"name", nullptr}})));

    // The columns are asked for in the opposite order to the table's, so the keys() check below
    // tells the order of the select (name, id) from that of the table (id, name).
    auto rows = storage->request("SELECT name, id FROM t ORDER BY id DESC");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0], Value::object({{"name", "Dolly"}, {"id", 2}}));
    EXPECT_EQ((*rows)[0].keys(), (std::vector<std::string>{"name", "id"}));
    EXPECT_TRUE((*rows)[0]["id"].isInt());
    EXPECT_TRUE((*rows)[1]["name"].isNull());
    EXPECT_TRUE(errors().empty());
}

TEST_F(SQLStorageTest, StatementsWithoutRowsGiveNoneNotAnEmptyList)
{
    auto storage = openWithTable();
    // The order matters: the update needs the row that the insert before it made, and the delete
    // then has a row to remove. That way the statements change data and still return nothing.
    const std::vector<std::pair<const char*, std::string>> statements = {
        {"select matching nothing", "SELECT id FROM t WHERE id = 42"},
        {"insert", "INSERT INTO t (id, name) VALUES (1, 'a')"},
        {"update", "UPDATE t SET name = 'b' WHERE id = 1"},
        {"create", "CREATE TABLE IF NOT EXISTS u (x INTEGER)"},
        {"delete", "DELETE FROM t"},
    };
    for (const auto& [label, sql] : statements) {
        EXPECT_EQ(storage->request(sql), std::nullopt) << label;
        EXPECT_FALSE(storage->lastRequestFailed()) << label << ": " << storage->lastError();
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(SQLStorageTest, AFailedStatementLogsTheDatabasesErrorAndTheNextOneRuns)
{
    auto storage = openWithTable();
    // This row makes the third statement below collide on id 1, and it is the one row that has to
    // be left after each failure.
    storage->request("INSERT INTO t (id, name) VALUES (1, 'a')");
    // The last entry holds two statements. The count of 1 checked afterwards shows that the
    // leading INSERT did not run either, so the text is refused as a whole and not cut at the
    // semicolon.
    const std::vector<std::pair<std::string, std::string>> failing = {
        {"SELEC id FROM t", "syntax error"},
        {"SELECT id FROM missing", "no such table: missing"},
        {"INSERT INTO t (id, name) VALUES (1, 'again')", "UNIQUE constraint failed"},
        {"INSERT INTO t (id) VALUES (2); DROP TABLE t", "only one statement"},
    };
    for (const auto& [sql, message] : failing) {
        _log->lines.clear();
        EXPECT_EQ(storage->request(sql), std::nullopt) << sql;
        EXPECT_TRUE(storage->lastRequestFailed()) << sql;
        EXPECT_NE(storage->lastError().find(message), std::string::npos) << storage->lastError();
        // ASSERT rather than EXPECT, because the next line indexes the first error and must not
        // run on an empty list.
        ASSERT_EQ(errors().size(), 1u) << sql;
        EXPECT_NE(errors()[0].find(message), std::string::npos) << errors()[0];

        // A request that succeeds also clears the failure flag left by the one before, as the last
        // check in the loop shows.
        auto rows = storage->request("SELECT count(*) AS n FROM t");
        ASSERT_TRUE(rows) << sql;
        EXPECT_EQ((*rows)[0]["n"].asInt(), 1) << sql;
        EXPECT_FALSE(storage->lastRequestFailed());
    }
}

TEST_F(SQLStorageTest, ExecuteTellsFailureFromNoRows)
{
    auto storage = openWithTable();
    // request gives nullopt both for no rows and for a failure. execute keeps them apart through
    // ok, and also carries the number of changed rows and the error text.
    auto none = storage->execute("SELECT id FROM t");
    EXPECT_TRUE(none.ok);
    EXPECT_TRUE(none.rows.empty());

    auto inserted = storage->execute("INSERT INTO t (name) VALUES (:name)", Value::object({{"name", "x"}}));
    EXPECT_TRUE(inserted.ok);
    EXPECT_EQ(inserted.changes, 1);

    auto failed = storage->execute("SELECT nope FROM t");
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.error.find("no such column"), std::string::npos) << failed.error;
    // A failure through execute is logged just as one through request is, and the two successful
    // calls before it added nothing.
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(SQLStorageTest, BoundValuesStayData)
{
    auto storage = openWithTable();
    // Each text would do harm or be misread if it were pasted into the SQL: a quote ends the
    // literal, the second closes the statement and drops the table, and the third looks like a
    // placeholder. The empty string has to come back as text and not as null.
    const std::vector<std::string> names = {"O'Hara, (the 2nd)", "x'); DROP TABLE t; --", ":name", "été 🐑",
                                            ""};
    std::int64_t id = 0;
    for (const auto& name : names) {
        // The id is raised before it is bound, so the names get ids 1 to 5 and the select below
        // asks for the row just written.
        storage->request("INSERT INTO t (id, name) VALUES (:id, :name)",
                         Value::object({{"id", ++id}, {"name", name}}));
        auto rows = storage->request("SELECT name FROM t WHERE id = :id", Value::object({{"id", id}}));
        ASSERT_TRUE(rows) << name;
        EXPECT_EQ((*rows)[0]["name"], Value(name));
    }
    // A bound boolean is stored as an integer: true goes in and Value(1) comes out, not a boolean.
    storage->request("CREATE TABLE f (flag INTEGER)");
    storage->request("INSERT INTO f VALUES (:a)", Value::object({{"a", true}}));
    auto rows = storage->request("SELECT flag FROM f");
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[0]["flag"], Value(1));
    EXPECT_TRUE(errors().empty());
}

TEST_F(SQLStorageTest, OpeningAgainReplacesTheConnection)
{
    auto storage = openWithTable("one");
    storage->request("INSERT INTO t (id) VALUES (1)");
    storage->openDB("two");
    // The table lives in the first file only.
    EXPECT_EQ(storage->request("SELECT id FROM t"), std::nullopt);
    EXPECT_TRUE(storage->lastRequestFailed());
    storage->request("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT)");
    storage->request("INSERT INTO t (id) VALUES (1)");
    storage->request("INSERT INTO t (id) VALUES (2)");
    // The counts differ on purpose, so rows that went to the wrong file would show. Id 1 is
    // inserted after both opens, which would break the primary key if the second open had kept the
    // first file.
    EXPECT_EQ(rowsOnDisk(_dir.path() / "one.db"), 1);
    EXPECT_EQ(rowsOnDisk(_dir.path() / "two.db"), 2);
}

TEST_F(SQLStorageTest, AMissingFolderIsCreatedWithItsParents)
{
    auto folder = _dir.path() / "a" / "b" / "db";
    SQLStorage storage;
    // The folder argument takes the place of the storage folder, which is why the last check wants
    // no file of that name directly under the temporary folder.
    storage.openDB(bramble::ConfigApplication::DB_NAME, folder);
    storage.request("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT)");
    storage.request("INSERT INTO t (id) VALUES (1)");
    EXPECT_TRUE(errors().empty());
    EXPECT_EQ(rowsOnDisk(folder / (bramble::ConfigApplication::DB_NAME + ".db")), 1);
    EXPECT_FALSE(Files::exists(_dir.path() / (bramble::ConfigApplication::DB_NAME + ".db")));
}

TEST_F(SQLStorageTest, TheKeyIsTheFirstSixteenCharactersOfTheSetting)
{
    {
        // The inner block destroys this storage, and with it the connection, before the file is
        // read by others.
        auto storage = openWithTable();
        storage->request("INSERT INTO t (id) VALUES (7)");
    }
    EXPECT_EQ(rowsOnDisk(_dir.path() / "game.db"), 1);
    // Another storage with the same setting reads what the first one wrote.
    SQLStorage again;
    again.openDB("game");
    auto rows = again.request("SELECT id FROM t");
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[0]["id"].asInt(), 7);
    // Lines of each recorded level are searched, not just errors. kKey begins kKeyText, so this
    // search would also find the whole setting.
    for (const auto& line : _log->lines)
        EXPECT_EQ(line.find(kKey), std::string::npos) << line;
}

TEST_F(SQLStorageTest, ShippedSettingsHoldAUsableKey)
{
    // Removes the key that SetUp put in place, so that the storage reads the application's own
    // setting.
    platform::storage::Settings::clearTestOverrides();
    auto key = platform::storage::Settings::get(SQLStorage::KEY_SETTING);
    ASSERT_TRUE(key) << "the application settings lack " << SQLStorage::KEY_SETTING;
    SQLStorage storage;
    // The presence check above is not enough: a text can be there and still be refused for its
    // length or characters, which would show as a failed CREATE and a logged error.
    storage.openDB("shipped");
    EXPECT_FALSE(storage.request("CREATE TABLE t (id INTEGER)"));
    EXPECT_FALSE(storage.lastRequestFailed()) << storage.lastError();
    EXPECT_TRUE(errors().empty());
}

TEST_F(SQLStorageTest, AnUnusableKeySettingLeavesTheStorageClosedWithoutShowingIt)
{
    // Both texts start with "zq9", a marker the log is searched for below. The first has 8
    // characters, fewer than the 16 needed; the second is long enough but contains é.
    const std::vector<std::pair<const char*, std::string>> keys = {
        {"too short", "zq9short"},
        {"not ASCII", "zq9clé-de-la-base-de-données"},
    };
    for (const auto& [label, text] : keys) {
        _log->lines.clear();
        platform::storage::Settings::overrideForTest(SQLStorage::KEY_SETTING, text);
        SQLStorage storage;
        storage.openDB("game");
        ASSERT_EQ(errors().size(), 1u) << label;
        EXPECT_NE(errors()[0].find(SQLStorage::KEY_SETTING), std::string::npos) << errors()[0];
        EXPECT_EQ(errors()[0].find("zq9"), std::string::npos) << errors()[0];
        EXPECT_EQ(storage.request("CREATE TABLE t (id INTEGER)"), std::nullopt);
        // The key is judged before the database file is made, so a refused key leaves no empty
        // file behind.
        EXPECT_FALSE(Files::exists(_dir.path() / "game.db")) << label;
    }
}

TEST_F(SQLStorageTest, NamesThatAreNotPlainFileNamesAreRefused)
{
    for (const std::string name : {"../escape", "sub/game", "", ".hidden", "/tmp/abs"}) {
        _log->lines.clear();
        SQLStorage storage;
        storage.openDB(name);
        ASSERT_EQ(errors().size(), 1u) << name;
        EXPECT_NE(errors()[0].find("not a plain file name"), std::string::npos) << errors()[0];
        EXPECT_EQ(storage.request("CREATE TABLE t (id INTEGER)"), std::nullopt) << name;
    }
    EXPECT_TRUE(Files::list(_dir.path()).empty());
    // "../escape" would land beside the temporary folder, where the listing above cannot see it,
    // so that place is checked by itself.
    EXPECT_FALSE(Files::exists(_dir.path().parent_path() / "escape.db"));
}

TEST_F(SQLStorageTest, RequestsBeforeOpenGiveNoneWithoutALogEntry)
{
    SQLStorage storage;
    EXPECT_EQ(storage.request("SELECT 1"), std::nullopt);
    EXPECT_TRUE(storage.lastRequestFailed());
    EXPECT_FALSE(storage.execute("SELECT 1").ok);
    EXPECT_FALSE(storage.begin());
    // Looks at the recorded lines of each level, so a warning or a debug line would fail this as
    // well as an error.
    EXPECT_TRUE(_log->lines.empty());
}

TEST_F(SQLStorageTest, AFailedOpenLogsOnceAndClosesTheStorage)
{
    auto storage = openWithTable();
    // A file stands where the folder should be created.
    std::ofstream(_dir.path() / "blocked") << "x";
    _log->lines.clear();
    // The name is the one already open and only the folder is impossible, so a storage that
    // quietly kept its old connection would go on writing to game.db.
    storage->openDB("game", _dir.path() / "blocked" / "db");
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("cannot open the database"), std::string::npos) << errors()[0];

    // The earlier connection is gone too: nothing is written anywhere during this run.
    EXPECT_EQ(storage->request("SELECT id FROM t"), std::nullopt);
    // A successful insert would also return nothing, so the failure flag on the next line is what
    // proves that it was refused.
    EXPECT_FALSE(storage->request("INSERT INTO t (id) VALUES (1)"));
    EXPECT_TRUE(storage->lastRequestFailed());
    EXPECT_EQ(_log->lines.size(), 1u);
    // 0 and not -1: the first file still opens and still has its table, but the insert did not
    // reach it.
    EXPECT_EQ(rowsOnDisk(_dir.path() / "game.db"), 0);
}

TEST_F(SQLStorageTest, TransactionsCommitAndRollBack)
{
    auto storage = openWithTable();
    ASSERT_TRUE(storage->begin());
    storage->request("INSERT INTO t (id) VALUES (1)");
    ASSERT_TRUE(storage->rollback());
    EXPECT_EQ(storage->request("SELECT id FROM t"), std::nullopt);

    ASSERT_TRUE(storage->begin());
    storage->request("INSERT INTO t (id) VALUES (2)");
    storage->request("INSERT INTO t (id) VALUES (3)");
    ASSERT_TRUE(storage->commit());
    // Row 1 was rolled back and rows 2 and 3 were committed. The second connection sees both while
    // the storage is still open, so the commit has reached the file.
    EXPECT_EQ(rowsOnDisk(_dir.path() / "game.db"), 2);

    // A step out of order fails, says why and logs it.
    auto stray = storage->commit();
    // No transaction is open any more at this point, since the commit above ended it.
    EXPECT_FALSE(stray);
    EXPECT_FALSE(stray.error().empty());
    EXPECT_TRUE(storage->lastRequestFailed());
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(SQLStorageTest, AnUncommittedTransactionIsDroppedWhenTheConnectionIsReplaced)
{
    auto storage = openWithTable();
    ASSERT_TRUE(storage->begin());
    storage->request("INSERT INTO t (id) VALUES (1)");
    // Replacing the connection closes it with the transaction still open, and SQLite then rolls
    // the insert back. The table was made before begin, so the count below is 0 and not -1.
    storage->openDB("other");
    EXPECT_EQ(rowsOnDisk(_dir.path() / "game.db"), 0);
}
