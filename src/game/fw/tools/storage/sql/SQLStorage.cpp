/*
 * Runs statements and transaction steps on one encrypted database connection, logging failures and
 * remembering how the last run ended. The key is taken at construction, so the setting must be in
 * place before the object is made; openDB then uses it to make the connection. request is a
 * simpler view of execute, while begin, commit and rollback share transactionStep, so
 * lastRequestFailed covers transaction steps too.
 */
#include "fw/tools/storage/sql/SQLStorage.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"

#include <algorithm>

namespace bramble {

namespace {

constexpr std::size_t kStatementInLog = 200;

// The first 16 characters of the key text, when they are plain ASCII (so exactly 16 bytes);
// empty otherwise.
std::string keyFromSettings()
{
    auto text = platform::storage::Settings::get(SQLStorage::KEY_SETTING);
    if (!text || text->size() < platform::storage::SqlDatabase::keySize)
        return {};
    std::string key = text->substr(0, platform::storage::SqlDatabase::keySize);
    // A character beyond ASCII takes several bytes in UTF-8 and the cut could split it, so one
    // byte of 0x80 or more rejects the whole key.
    bool ascii =
        std::all_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? key : std::string();
}

// Keeps long statements from flooding the log: 200 characters pass whole, 201 become the first 200
// plus three dots.
std::string shortened(const std::string& statement)
{
    return statement.size() <= kStatementInLog ? statement : statement.substr(0, kStatementInLog) + "...";
}

} // namespace

SQLStorage::SQLStorage() : _key(keyFromSettings()) {}

SQLStorage::~SQLStorage() = default;

void SQLStorage::openDB(const std::string& name, const std::optional<std::filesystem::path>& folder)
{
    // Whatever happens, statements no longer reach the database opened before.
    _db.reset();
    if (!platform::storage::Files::isSafeName(name)) {
        Log::e("SQLStorage: refused database name \"" + name + "\": not a plain file name", this);
        return;
    }
    if (_key.empty()) {
        Log::e(std::string("SQLStorage: no usable database key: the setting ") + KEY_SETTING +
                   " must start with 16 ASCII characters",
               this);
        return;
    }
    // An empty path counts as no folder, like std::nullopt.
    std::filesystem::path dir =
        folder && !folder->empty() ? *folder : platform::storage::Folders::storageDir();
    auto opened = platform::storage::SqlDatabase::open(dir / (name + ".db"), _key);
    if (!opened) {
        Log::e("SQLStorage: cannot open the database: " + opened.error(), this);
        return;
    }
    _db = std::move(opened).value();
}

platform::storage::SqlResult SQLStorage::execute(const std::string& statement, const platform::Value& values)
{
    if (!_db) {
        // Not logged: on a failed open the reason is in the log already, once.
        platform::storage::SqlResult closed;
        closed.error = "no database is open";
        _lastFailed = true;
        _lastError = closed.error;
        return closed;
    }
    auto result = _db->execute(statement, values);
    // Overwritten at each run, so a later success clears the flag; read it before the next
    // statement.
    _lastFailed = !result.ok;
    _lastError = result.error;
    if (!result.ok)
        Log::e("SQLStorage: statement failed: " + result.error + " (" + shortened(statement) + ")", this);
    return result;
}

std::optional<ISQLStorage::Rows> SQLStorage::request(const std::string& statement,
                                                     const platform::Value& values)
{
    auto result = execute(statement, values);
    // Failure and an empty result look the same from here on; a caller can still tell them apart
    // through lastRequestFailed.
    if (!result.ok || result.rows.empty())
        return std::nullopt;
    return std::move(result.rows);
}

// Taking the step as a member pointer gives begin, commit and rollback the same closed check,
// stored outcome and logging; what only names the step in the log.
platform::Status SQLStorage::transactionStep(const char* what,
                                             platform::Status (platform::storage::SqlDatabase::*step)())
{
    if (!_db) {
        _lastFailed = true;
        _lastError = "no database is open";
        return platform::Status::failure(_lastError);
    }
    auto status = ((*_db).*step)();
    _lastFailed = !status.ok();
    _lastError = status.error();
    if (!status)
        Log::e(std::string("SQLStorage: ") + what + " failed: " + status.error(), this);
    return status;
}

platform::Status SQLStorage::begin()
{
    return transactionStep("begin", &platform::storage::SqlDatabase::begin);
}

platform::Status SQLStorage::commit()
{
    return transactionStep("commit", &platform::storage::SqlDatabase::commit);
}

platform::Status SQLStorage::rollback()
{
    // A failed statement (a full disk) can have rolled the transaction back already.
    if (_db && !_db->inTransaction())
        return {};
    // Reached with an open transaction or with no connection, the latter giving a failure. The
    // early success above leaves lastError untouched, so the failed statement's reason stays
    // readable.
    return transactionStep("rollback", &platform::storage::SqlDatabase::rollback);
}

} // namespace bramble
