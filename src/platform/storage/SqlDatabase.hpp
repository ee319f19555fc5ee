#pragma once

// The game's SQL database: SQLCipher 3 (AES-256, page size 1024, HMAC on) opened with a raw
// 32-byte key, the SHA-256 of the game's 16-byte key text, so that opening costs no key
// derivation.
//
// Opening a database by hand with the standard `sqlcipher` shell:
//   1. Work out the raw key: HEX=$(printf '%s' 'THE16BYTEKEYTEXT' | sha256sum | cut -c1-64)
//      (the 16 key characters exactly, no newline; the result is 64 hex digits).
//   2. Run `sqlcipher path/to/the.db` and type, before anything else:
//        PRAGMA key = "x'HEX'";
//        PRAGMA cipher_page_size = 1024;
//      with HEX replaced by the 64 digits, inside x'...' and the double quotes as shown.
//   3. Then any statement, e.g. `SELECT name FROM sqlite_master;`. "file is encrypted or is not
//      a database" at the first statement means a wrong key or a mistyped line.
// A SQLCipher 4 shell also needs `PRAGMA cipher_compatibility = 3;` right after the key line.
// Do not pass the 16 key characters themselves as the key: that is SQLCipher's passphrase form,
// a different key.

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace platform::storage {

// What one statement did. A failed statement (ok false, with the database's message) is told
// apart from one that matched no row (ok true, rows empty).
struct SqlResult {
    bool ok = false;
    std::string error;
    // One object per row, keyed by column name in the order the database gives; INTEGER → Int,
    // REAL → Double, TEXT → String, BLOB → Bytes, NULL → Null.
    std::vector<Value> rows;
    // Rows inserted, updated or deleted by this statement (0 for anything else).
    std::int64_t changes = 0;
    // The rowid of the connection's most recent successful insert.
    std::int64_t lastInsertRowId = 0;

    explicit operator bool() const { return ok; }
};

// One encrypted database file on one connection, used from one thread. Closed when destroyed.
class SqlDatabase {
public:
    static constexpr std::size_t keySize = 16;

    // Opens the file, or creates it and its folders. The key is the 16 bytes of the game's key
    // text; it never appears in a log or an error. A file that the key cannot read (another key,
    // damaged, a plain SQLite file) is moved aside as "<file>.unreadable-<unix seconds>", never
    // deleted, with a warning in the log, and an empty database takes its place. Any other
    // failure (no space, no permission) is returned with the database's message.
    static Result<std::unique_ptr<SqlDatabase>> open(const std::filesystem::path& path, std::string_view key);

    ~SqlDatabase();
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    const std::filesystem::path& path() const { return _path; }

    // Runs exactly one statement; text after it other than blanks, semicolons and comments is
    // refused before anything runs. Named placeholders (:name, @name, $name) take their values
    // from the fields of `params` (an object, or undefined/null for none), keyed with or without
    // the prefix (":id" or "id"; the exact form wins). A placeholder with no field binds NULL.
    // Bool binds 1/0; Int, Double, String and Bytes bind as themselves; null and undefined bind
    // NULL. Any other type (array, object, date, XML, dictionary) fails the statement: the
    // caller turns it into text first. Nameless placeholders ("?", "?1") are refused.
    SqlResult execute(std::string_view sql, const Value& params = {});

    Status begin();
    Status commit();
    Status rollback();
    bool inTransaction() const;

    // Begins a transaction and rolls it back when it goes out of scope uncommitted.
    class Transaction {
    public:
        explicit Transaction(SqlDatabase& db);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        // Whether the transaction began, and if not why.
        const Status& status() const { return _begun; }
        explicit operator bool() const { return _begun.ok(); }
        Status commit();

    private:
        SqlDatabase& _db;
        Status _begun;
        bool _done = false;
    };

private:
    SqlDatabase(std::filesystem::path path, sqlite3* db) : _path(std::move(path)), _db(db) {}

    std::filesystem::path _path;
    sqlite3* _db;
};

} // namespace platform::storage
