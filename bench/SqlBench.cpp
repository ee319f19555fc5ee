/*
 * Times the encrypted database: opening it through SqlDatabase and through a passphrase given
 * straight to SQLCipher, then writing and reading a thousand rows. Every benchmark works in its
 * own folder, which is declared before any database handle and so is removed after the handle has
 * closed. The SqlDatabase benchmarks share one table layout and one way of filling it.
 */
#include "platform/core/Value.hpp"
#include "platform/storage/SqlDatabase.hpp"

#include <benchmark/benchmark.h>
// Must come before sqlite3.h, which declares sqlite3_key only when this is defined.
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

using platform::Value;
using platform::storage::SqlDatabase;

namespace {

// Both ways of opening use these same 16 characters, so the two open benchmarks differ in how the
// key is handed over.
constexpr std::string_view key = "0123456789abcdef";

// A folder of its own for one benchmark, removed afterwards.
struct BenchDir {
    std::filesystem::path path;
    explicit BenchDir(const std::string& name)
        : path(std::filesystem::temp_directory_path() /
               ("bramble-sqlbench-" + std::to_string(getpid()) + "-" + name))
    {
        // The process id and name keep parallel runs apart; a folder left by an earlier process
        // with the same id is emptied first.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~BenchDir() { std::filesystem::remove_all(path); }
};

// Ends the whole program on failure, as no later step can be measured without a database. The
// caller owns the returned handle.
std::unique_ptr<SqlDatabase> openOrDie(const std::filesystem::path& path)
{
    auto db = SqlDatabase::open(path, key);
    if (!db) {
        std::fprintf(stderr, "open failed: %s\n", db.error().c_str());
        std::abort();
    }
    return std::move(db).value();
}

// Creates the table if needed and appends the rows in one transaction, so their cost holds one
// commit and not one per row. With 0 rows it leaves an empty table. Row 3 becomes "Player 3" with
// xp 30, softMoney 503 and ts 1,700,000,003. Repeated calls add to what is there.
void fillTable(SqlDatabase& db, int rows)
{
    db.execute(
        "CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY AUTOINCREMENT, fName TEXT, xp INTEGER, "
        "softMoney INTEGER, ts INTEGER)");
    SqlDatabase::Transaction tx(db);
    for (int i = 0; i < rows; ++i)
        db.execute("INSERT INTO users (fName, xp, softMoney, ts) VALUES (:fName, :xp, :softMoney, :ts)",
                   Value::object({{"fName", "Player " + std::to_string(i)},
                                  {"xp", i * 10},
                                  {"softMoney", 500 + i},
                                  {"ts", 1'700'000'000 + i}}));
    tx.commit();
}

// Opening with the raw 32-byte key and reading one row: what the game does at start-up.
void BM_SqlOpenRawKeyAndReadOneRow(benchmark::State& state)
{
    BenchDir dir("raw");
    const auto path = dir.path / "game.db";
    // The temporary handle closes at the end of this statement, before the first timed open.
    fillTable(*openOrDie(path), 1);
    for (auto _ : state) {
        // The handle is local to the iteration, so closing it is timed too.
        auto db = openOrDie(path);
        auto r = db->execute("SELECT * FROM users WHERE id = :id", Value::object({{"id", 1}}));
        benchmark::DoNotOptimize(r.rows.size());
    }
}
BENCHMARK(BM_SqlOpenRawKeyAndReadOneRow)->Unit(benchmark::kMillisecond);

// The same with the 16 bytes handed over as a passphrase, which SQLCipher runs through PBKDF2
// on every open: the cost the raw key avoids.
void BM_SqlOpenPassphraseKeyAndReadOneRow(benchmark::State& state)
{
    BenchDir dir("passphrase");
    const auto path = dir.path / "game.db";
    auto openWithPassphrase = [&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // The key has to be given before anything touches the file, and the page size after the
        // key but before the first read. Each open must repeat the same page size, or SQLCipher
        // cannot read the pages written before.
        sqlite3_key(db, key.data(), static_cast<int>(key.size()));
        sqlite3_exec(db, "PRAGMA cipher_page_size = 1024", nullptr, nullptr, nullptr);
        return db;
    };
    {
        // Writes the one row untimed and closes, so each timed open finds a finished file.
        sqlite3* db = openWithPassphrase();
        if (sqlite3_exec(db,
                         "CREATE TABLE users (id INTEGER PRIMARY KEY, fName TEXT); INSERT INTO users "
                         "(fName) VALUES ('Player 0')",
                         nullptr, nullptr, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "setup failed: %s\n", sqlite3_errmsg(db));
            std::abort();
        }
        sqlite3_close(db);
    }
    for (auto _ : state) {
        sqlite3* db = openWithPassphrase();
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM users WHERE id = 1", -1, &stmt, nullptr);
        // SQLCipher derives the key when a page is first needed, not in sqlite3_key, so the query
        // is what makes the iteration pay for it.
        if (sqlite3_step(stmt) != SQLITE_ROW) {
            state.SkipWithError("no row");
            sqlite3_finalize(stmt);
            sqlite3_close(db);
            break;
        }
        benchmark::DoNotOptimize(sqlite3_column_text(stmt, 1));
        // sqlite3_close refuses a connection that still has an open statement, so the statement is
        // finalized first. The column text also belongs to the statement and is gone after this.
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
}
BENCHMARK(BM_SqlOpenPassphraseKeyAndReadOneRow)->Unit(benchmark::kMillisecond);

// 1,000 bound inserts in one transaction, as a large save would write them.
void BM_SqlInsert1000RowsInOneTransaction(benchmark::State& state)
{
    BenchDir dir("insert");
    auto db = openOrDie(dir.path / "game.db");
    // Creates the empty table, so that the first DELETE has something to work on.
    fillTable(*db, 0);
    for (auto _ : state) {
        state.PauseTiming();
        // Empties the table outside the timing, so every iteration inserts into a table without
        // rows and it never grows past 1,000.
        db->execute("DELETE FROM users");
        state.ResumeTiming();
        fillTable(*db, 1000);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SqlInsert1000RowsInOneTransaction)->Unit(benchmark::kMillisecond);

// Reading those 1,000 rows back into values.
void BM_SqlSelect1000Rows(benchmark::State& state)
{
    BenchDir dir("select");
    auto db = openOrDie(dir.path / "game.db");
    fillTable(*db, 1000);
    for (auto _ : state) {
        auto r = db->execute("SELECT id, fName, xp, softMoney, ts FROM users");
        benchmark::DoNotOptimize(r.rows.data());
        // The item rate below assumes 1,000 rows per iteration, so any other count is reported as
        // an error.
        if (r.rows.size() != 1000)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SqlSelect1000Rows)->Unit(benchmark::kMillisecond);

} // namespace
