/*
 * Opens SQLCipher-encrypted SQLite files and runs one statement at a time on them, turning Value
 * objects into bound parameters and result rows back into Value objects. Both ways in hash the
 * caller's key into a RawKey and go through openWithKey, which gives back a connection or an error
 * code with its text. They differ on a file that cannot be decrypted: open moves it aside and
 * starts a new one, openChecked only reports it. The connection then belongs to the SqlDatabase,
 * whose execute also carries the transaction commands and the quick check.
 */
#include "platform/storage/SqlDatabase.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Logger.hpp"

// Must come before sqlite3.h, which declares sqlite3_key only when this is defined.
#define SQLITE_HAS_CODEC 1
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <optional>
#include <system_error>
#include <utility>

namespace platform::storage {
namespace {

// One connection on one thread: a lock held by someone else (a maintainer's shell) is waited
// for only briefly, since statements run on the frame.
constexpr int busyTimeoutMs = 250;

// The v2 close also accepts a connection with unfinished statements and puts off the real closing
// until they are finalized.
struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// SQLCipher's raw-key form, x'<64 hex digits>': used as the AES-256 key as it stands, with no
// PBKDF2 over it. Wiped when it goes.
class RawKey {
public:
    // Hashes the caller's key with SHA-256, whose 32 bytes fill the 64 hex digits whatever the
    // key's length; keyProblem checks that length separately. A failed hash shows in ok(), since
    // nothing is thrown.
    explicit RawKey(std::string_view key)
    {
        std::array<unsigned char, 32> digest{};
        unsigned int length = 0;
        _ok = EVP_Digest(key.data(), key.size(), digest.data(), &length, EVP_sha256(), nullptr) == 1 &&
              length == digest.size();
        static constexpr char hex[] = "0123456789abcdef";
        _text[0] = 'x';
        _text[1] = '\'';
        // Two digits a byte, after the two characters x and quote: a first byte of 0xa7 puts 'a'
        // at 2 and '7' at 3, and the last byte (i = 31) fills 64 and 65. The closing quote takes
        // 66, the end of the 67 characters.
        for (std::size_t i = 0; i < digest.size(); ++i) {
            _text[2 + 2 * i] = hex[digest[i] >> 4];
            _text[3 + 2 * i] = hex[digest[i] & 0xf];
        }
        _text[_text.size() - 1] = '\'';
        OPENSSL_cleanse(digest.data(), digest.size());
    }
    ~RawKey() { OPENSSL_cleanse(_text.data(), _text.size()); }
    // With copying ruled out, there is one buffer of key text to wipe.
    RawKey(const RawKey&) = delete;
    RawKey& operator=(const RawKey&) = delete;

    bool ok() const { return _ok; }
    const char* data() const { return _text.data(); }
    int size() const { return static_cast<int>(_text.size()); }

private:
    std::array<char, 67> _text{};
    bool _ok = false;
};

// Why the key cannot be used, or nothing; never the key itself.
std::string keyProblem(std::string_view key, const RawKey& raw)
{
    if (key.size() != SqlDatabase::keySize)
        return "the key must be " + std::to_string(SqlDatabase::keySize) + " bytes";
    return raw.ok() ? std::string() : "cannot derive the key";
}

// The outcome of one attempt to open: db is set on success and null on failure. The code is kept
// beside the text because open decides by it whether to move the file aside.
struct Opened {
    Connection db;
    int code = SQLITE_OK;
    std::string error;
};

// Copies the message into a string while the connection is still open; sqlite3_errmsg points into
// memory the connection owns.
Opened failed(sqlite3* db, int code)
{
    return {nullptr, code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

Opened openWithKey(const std::filesystem::path& path, const RawKey& key,
                   int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
{
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    // Owned before rc is looked at, because SQLite usually hands out a handle even when opening
    // fails, and that handle must be closed too.
    Connection db(raw);
    if (rc != SQLITE_OK)
        return failed(raw, rc);
    sqlite3_busy_timeout(raw, busyTimeoutMs);
    if ((rc = sqlite3_key(raw, key.data(), key.size())) != SQLITE_OK)
        return failed(raw, rc);
    // The page size must be set after the key and before the first read. The first real
    // statement is the one that finds out whether the key fits the file.
    for (const char* sql : {"PRAGMA cipher_page_size = 1024", "PRAGMA auto_vacuum = NONE",
                            "SELECT count(*) FROM sqlite_master"}) {
        if ((rc = sqlite3_exec(raw, sql, nullptr, nullptr, nullptr)) != SQLITE_OK)
            return failed(raw, rc);
    }
    // The library falls back to read-only when the file cannot be written; every save would
    // then fail, so say so now.
    if ((flags & SQLITE_OPEN_READONLY) == 0 && sqlite3_db_readonly(raw, "main") == 1)
        return {nullptr, SQLITE_READONLY, "the database file is read-only"};
    return {std::move(db), SQLITE_OK, {}};
}

constexpr std::string_view kAsideMarker = ".unreadable-";

// "<file>.unreadable-<unix seconds>", with "-2", "-3"... when that is taken.
std::filesystem::path asideName(const std::filesystem::path& path)
{
    // Appended piece by piece: GCC 12 misreads `"-" + std::to_string(n)` under -O3 (-Wrestrict).
    auto base = path;
    // += adds to the file name itself, where / would start a new path component: save.db becomes
    // save.db.unreadable-1700000000.
    base += kAsideMarker;
    base += std::to_string(static_cast<long long>(clock().wallMs() / 1000));
    auto candidate = base;
    std::error_code ec;
    // A second file moved in the same second gets "-2", the next "-3". The search ends at "-999"
    // even if that is taken as well; moveTo then refuses the name.
    for (int n = 2; std::filesystem::exists(candidate, ec) && n < 1000; ++n) {
        candidate = base;
        candidate += "-";
        candidate += std::to_string(n);
    }
    return candidate;
}

// A hot journal beside the file has been played back by the first attempt already (its pages
// are the file's own, still encrypted), so only the file itself is moved.
Status moveTo(const std::filesystem::path& path, const std::filesystem::path& aside)
{
    std::error_code ec;
    // Checked again because a rename on POSIX silently replaces an existing file, which here would
    // destroy an earlier one moved aside. If the check itself fails, nothing is moved either.
    if (std::filesystem::exists(aside, ec) || ec)
        return Status::failure("cannot move the unreadable database aside: " + aside.string() + " is taken");
    std::filesystem::rename(path, aside, ec);
    if (ec)
        return Status::failure("cannot move the unreadable database aside: " + ec.message());
    return {};
}

const char* typeName(Value::Type type)
{
    switch (type) {
    case Value::Type::Array:
        return "an array";
    case Value::Type::Object:
        return "an object";
    case Value::Type::Date:
        return "a date";
    case Value::Type::Xml:
        return "XML";
    case Value::Type::Dictionary:
        return "a dictionary";
    default:
        return "this type";
    }
}

SqlResult success()
{
    SqlResult result;
    result.ok = true;
    return result;
}

SqlResult failure(std::string message)
{
    SqlResult result;
    result.error = std::move(message);
    return result;
}

// Binds one value, or says why it cannot be bound.
std::string bindValue(sqlite3* db, sqlite3_stmt* stmt, int index, std::string_view name, const Value& v)
{
    int rc = SQLITE_OK;
    switch (v.type()) {
    case Value::Type::Undefined:
    case Value::Type::Null:
        rc = sqlite3_bind_null(stmt, index);
        break;
    case Value::Type::Bool:
        rc = sqlite3_bind_int(stmt, index, v.asBool() ? 1 : 0);
        break;
    case Value::Type::Int:
        rc = sqlite3_bind_int64(stmt, index, v.asInt());
        break;
    case Value::Type::Double:
        rc = sqlite3_bind_double(stmt, index, v.asDouble());
        break;
    case Value::Type::String: {
        const auto& s = v.asString();
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the value need not outlive this
        // call. The explicit size keeps text with zero bytes inside whole.
        rc = sqlite3_bind_text64(stmt, index, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    case Value::Type::Bytes: {
        // An empty blob from a null pointer would bind NULL instead.
        const auto& b = v.asBytes();
        rc = b.empty() ? sqlite3_bind_zeroblob(stmt, index, 0)
                       : sqlite3_bind_blob64(stmt, index, b.data(), b.size(), SQLITE_TRANSIENT);
        break;
    }
    default:
        return "cannot bind " + std::string(typeName(v.type())) + " to " + std::string(name) +
               "; turn it into text first";
    }
    if (rc != SQLITE_OK)
        return "cannot bind " + std::string(name) + ": " + sqlite3_errmsg(db);
    return {};
}

// Copies one column of the current row into a Value of its own. SQLite's text and blob pointers
// last only until the next step, so none may be kept.
Value columnValue(sqlite3_stmt* stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return Value(static_cast<std::int64_t>(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT: {
        // The text is fetched before its size: the fetch may convert the encoding, and the size
        // must be that of the converted text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt, i));
        return Value(text ? std::string(text, size) : std::string());
    }
    case SQLITE_BLOB: {
        // An empty blob comes back as a null pointer; it still becomes empty Bytes, so it stays
        // distinct from NULL.
        const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt, i));
        auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt, i));
        return Value(blob ? Bytes(blob, blob + size) : Bytes());
    }
    default:
        return Value(nullptr);
    }
}

// The (seconds, n) of "<file>.unreadable-<seconds>[-n]", or none for any other name.
std::optional<std::pair<long long, long long>> asideOrder(std::string_view name, std::string_view file)
{
    if (name.size() <= file.size() + kAsideMarker.size() || name.substr(0, file.size()) != file ||
        name.substr(file.size(), kAsideMarker.size()) != kAsideMarker)
        return std::nullopt;
    std::string_view rest = name.substr(file.size() + kAsideMarker.size());
    // Takes the number at the front of rest and shortens rest by it; fails when there is none or
    // it does not fit a long long.
    auto number = [&rest](long long& out) {
        auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), out);
        if (ec != std::errc() || end == rest.data())
            return false;
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        return true;
    };
    long long seconds = 0;
    // The name without a suffix was the first of its second, so it counts as 1 and sorts below
    // "-2": "save.db.unreadable-1700000000" gives (1700000000, 1).
    long long n = 1;
    if (!number(seconds))
        return std::nullopt;
    if (!rest.empty()) {
        if (rest.front() != '-')
            return std::nullopt;
        rest.remove_prefix(1);
        // Anything after the second number makes it another file, such as a copy ending in
        // "-2.bak".
        if (!number(n) || !rest.empty())
            return std::nullopt;
    }
    return std::pair{seconds, n};
}

} // namespace

Result<std::unique_ptr<SqlDatabase>> SqlDatabase::open(const std::filesystem::path& path,
                                                       std::string_view key)
{
    using R = Result<std::unique_ptr<SqlDatabase>>;
    if (path.empty() || !path.has_filename())
        return R::failure("SQL database: no file name given");
    RawKey rawKey(key);
    if (auto problem = keyProblem(key, rawKey); !problem.empty())
        return R::failure("SQL database: " + problem);

    std::error_code ec;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ec);
    if (ec)
        return R::failure("SQL database " + path.string() + ": cannot create its folder: " + ec.message());

    auto opened = openWithKey(path, rawKey);
    // Only this code moves the file. A busy, read-only or full disk says nothing about the
    // content, so such failures leave the file in place. A wrong key gives this code too, which is
    // why the file is renamed and never deleted.
    if (opened.code == SQLITE_NOTADB) {
        auto moved = moveAside(path);
        if (!moved)
            return R::failure("SQL database " + path.string() + ": " + opened.error + "; " + moved.error());
        logWarning("SQL database " + path.string() + " could not be read (" + opened.error + "); moved to " +
                   moved.value().string() + " and started empty");
        // The failed attempt has closed its connection and the name is free now, so the create
        // flag makes a fresh file under the same key.
        opened = openWithKey(path, rawKey);
    }
    if (!opened.db)
        return R::failure("SQL database " + path.string() + ": " + opened.error);
    // release() hands the connection over to the new object, whose destructor closes it.
    return R(std::unique_ptr<SqlDatabase>(new SqlDatabase(path, opened.db.release())));
}

// Opens an existing file without ever creating, moving or replacing it: neither set of flags
// includes the create flag, and each problem comes back as an error for the caller to act on.
Result<std::unique_ptr<SqlDatabase>> SqlDatabase::openChecked(const std::filesystem::path& path,
                                                              std::string_view key, bool readOnly)
{
    using R = Result<std::unique_ptr<SqlDatabase>>;
    RawKey rawKey(key);
    if (auto problem = keyProblem(key, rawKey); !problem.empty())
        return R::failure(problem);
    std::error_code ec;
    // A FIFO or a device would block the first read for ever.
    if (!std::filesystem::is_regular_file(path, ec))
        return R::failure(std::filesystem::exists(path, ec) ? "not a regular file" : "no such file");
    auto opened = openWithKey(path, rawKey, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    if (!opened.db)
        return R::failure(opened.error);
    // Wrapped before the check, so that execute can run it and an early return closes the
    // connection.
    std::unique_ptr<SqlDatabase> db(new SqlDatabase(path, opened.db.release()));
    // Reads every page of every table and index: a truncated file or a flipped page fails here.
    auto checked = db->execute("PRAGMA quick_check(1)");
    if (!checked)
        return R::failure(checked.error);
    static const Value kNone;
    // A sound database answers with one row holding "ok"; otherwise the row describes the first
    // problem. The reference points into checked, or to the static kNone when there is no row.
    const Value& verdict = checked.rows.empty() || checked.rows.front().fields().empty()
                               ? kNone
                               : checked.rows.front().fields().front().second;
    if (!verdict.isString() || verdict.asString() != "ok") {
        std::string why = verdict.isString() ? verdict.asString() : "no answer";
        std::replace(why.begin(), why.end(), '\n', ' '); // one line in the log
        return R::failure("the quick check failed: " + why);
    }
    return R(std::move(db));
}

Result<std::filesystem::path> SqlDatabase::moveAside(const std::filesystem::path& path)
{
    auto aside = asideName(path);
    if (auto moved = moveTo(path, aside); !moved)
        return Result<std::filesystem::path>::failure(moved.error());
    return aside;
}

std::vector<std::filesystem::path> SqlDatabase::movedAside(const std::filesystem::path& path)
{
    std::vector<std::pair<std::pair<long long, long long>, std::filesystem::path>> found;
    const std::string file = path.filename().string();
    std::error_code ec;
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // Errors end the loop instead of throwing: a folder that cannot be read gives an empty list,
    // and one that fails midway gives what was found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (auto order = asideOrder(it->path().filename().string(), file))
            found.emplace_back(*order, it->path());
    }
    // Newest first, comparing numbers and not names: within one second "-10" comes ahead of "-9",
    // which text order would reverse.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::filesystem::path> paths;
    for (auto& entry : found)
        paths.push_back(std::move(entry.second));
    return paths;
}

std::vector<std::string> SqlDatabase::tableNames()
{
    std::vector<std::string> names;
    // A failed query has no rows, so it looks the same here as a database without tables.
    for (const Value& row : execute("SELECT name FROM sqlite_master WHERE type = 'table'").rows)
        if (row.get("name").isString())
            names.push_back(row.get("name").asString());
    return names;
}

SqlDatabase::~SqlDatabase()
{
    sqlite3_close_v2(_db);
}

SqlResult SqlDatabase::execute(std::string_view sql, const Value& params)
{
    if (!params.isNullish() && !params.isObject())
        return failure("bound values must be an object of named values");
    // SQLite takes the length as an int, so a longer text would be cut or turn negative in the
    // cast below.
    if (sql.size() > static_cast<std::size_t>(INT_MAX))
        return failure("statement too long");

    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(_db, sql.data(), static_cast<int>(sql.size()), &raw, &tail);
    Statement stmt(raw);
    if (rc != SQLITE_OK)
        return failure(sqlite3_errmsg(_db));
    if (!stmt) // only blanks or comments
        return success();

    // Nothing may follow the statement, so no value can ever carry in a second one.
    const char* end = sql.data() + sql.size();
    // Compiles what is left until nothing remains. "SELECT 1; -- note" passes, since the rest
    // compiles to no statement; "SELECT 1; DELETE FROM t" is refused before even its first part
    // has run.
    while (tail && tail < end) {
        sqlite3_stmt* next = nullptr;
        const char* nextTail = nullptr;
        rc = sqlite3_prepare_v2(_db, tail, static_cast<int>(end - tail), &next, &nextTail);
        Statement extra(next);
        if (rc != SQLITE_OK || extra)
            return failure("only one statement may be run at a time");
        if (nextTail == tail)
            break;
        tail = nextTail;
    }

    const int count = sqlite3_bind_parameter_count(stmt.get());
    // Parameters count from 1, and a name used twice in the statement is one parameter.
    for (int i = 1; i <= count; ++i) {
        const char* name = sqlite3_bind_parameter_name(stmt.get(), i);
        if (!name || name[0] == '?')
            return failure("nameless placeholders are not supported; use :name");
        std::string_view n(name);
        std::string_view bare = n.substr(1);
        // SQLite's name includes its prefix, so for ":id" the key ":id" is tried first and then
        // "id".
        const Value& v = params.has(n) ? params.get(n) : params.get(bare);
        auto error = bindValue(_db, stmt.get(), i, n, v);
        if (!error.empty())
            return failure(std::move(error));
    }

    SqlResult result;
    // The total is noted before the run so that a statement which changed nothing can be told from
    // one that did.
    const auto changesBefore = sqlite3_total_changes(_db);
    const int columns = sqlite3_column_count(stmt.get());
    std::vector<std::string> names;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        if (names.empty()) {
            names.reserve(static_cast<std::size_t>(columns));
            for (int i = 0; i < columns; ++i) {
                const char* name = sqlite3_column_name(stmt.get(), i);
                names.emplace_back(name ? name : "");
            }
        }
        Value row = Value::object();
        for (int i = 0; i < columns; ++i)
            row.set(names[static_cast<std::size_t>(i)], columnValue(stmt.get(), i));
        result.rows.push_back(std::move(row));
    }
    // A statement that fails midway returns only the error; the rows gathered up to then are
    // dropped.
    if (rc != SQLITE_DONE)
        return failure(sqlite3_errmsg(_db));

    result.ok = true;
    // sqlite3_changes() keeps the count of the last change even across a select.
    if (sqlite3_total_changes(_db) != changesBefore)
        result.changes = sqlite3_changes(_db);
    // Belongs to the connection, not to this statement: after a select it still holds the row id
    // of an earlier insert.
    result.lastInsertRowId = sqlite3_last_insert_rowid(_db);
    return result;
}

namespace {
Status statusOf(const SqlResult& result)
{
    return result.ok ? Status() : Status::failure(result.error);
}
} // namespace

Status SqlDatabase::begin()
{
    return statusOf(execute("BEGIN"));
}
Status SqlDatabase::commit()
{
    return statusOf(execute("COMMIT"));
}
Status SqlDatabase::rollback()
{
    return statusOf(execute("ROLLBACK"));
}
bool SqlDatabase::inTransaction() const
{
    // SQLite turns autocommit off between BEGIN and the end of the transaction. Asking it, instead
    // of keeping a flag, also notices a rollback it did by itself.
    return sqlite3_get_autocommit(_db) == 0;
}

// A failed BEGIN is kept in _begun and reported by commit. SQLite does not nest BEGIN, so a second
// Transaction inside a first one fails here, and its destructor then leaves the outer transaction
// alone.
SqlDatabase::Transaction::Transaction(SqlDatabase& db) : _db(db), _begun(db.begin()) {}

SqlDatabase::Transaction::~Transaction()
{
    // Some failures (a full disk) already rolled it back.
    if (_begun.ok() && !_done && _db.inTransaction()) {
        auto rolledBack = _db.rollback();
        if (!rolledBack)
            logWarning("SQL database " + _db.path().string() + ": rollback failed: " + rolledBack.error());
    }
}

Status SqlDatabase::Transaction::commit()
{
    if (!_begun.ok())
        return _begun;
    if (_done)
        return Status::failure("the transaction is already committed");
    auto committed = _db.commit();
    // Set only on success: after a failed COMMIT, such as a busy file, the caller may try again,
    // and otherwise the destructor rolls back.
    _done = committed.ok();
    return committed;
}

} // namespace platform::storage
