#include "SqliteStore.hpp"

#include <sqlite3.h>

#include <algorithm>

#include <variant>

namespace cloudsvc {

using platform::Result;
using platform::Status;
using Bound = SqliteStore::Bound;

namespace {

constexpr int kBusyTimeoutMs = 5000;

std::string message(sqlite3* db)
{
    return std::string("SQLite: ") + sqlite3_errmsg(db);
}

// One prepared statement with its values bound in order.
class Statement {
public:
    Statement(sqlite3* db, const char* sql, std::initializer_list<Bound> values) : _db(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr) != SQLITE_OK) {
            _error = message(db);
            return;
        }
        int n = 1;
        for (const Bound& v : values) {
            int rc = SQLITE_OK;
            if (const auto* i = std::get_if<std::int64_t>(&v))
                rc = sqlite3_bind_int64(_stmt, n, *i);
            else if (const auto* s = std::get_if<std::string>(&v))
                rc = sqlite3_bind_text(_stmt, n, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
            else
                rc = sqlite3_bind_null(_stmt, n);
            if (rc != SQLITE_OK) {
                _error = message(db);
                return;
            }
            ++n;
        }
    }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // True while a row is there; false at the end or on failure (see error()).
    bool step()
    {
        if (!_error.empty())
            return false;
        const int rc = sqlite3_step(_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            _error = message(_db);
        return false;
    }
    // Runs a statement that gives no rows.
    Status run()
    {
        while (step()) {
        }
        return _error.empty() ? Status{} : Status::failure(_error);
    }
    const std::string& error() const { return _error; }
    bool failed() const { return !_error.empty(); }

    std::int64_t integer(int column) const { return sqlite3_column_int64(_stmt, column); }
    std::string text(int column) const
    {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(_stmt, column)))
                 : std::string();
    }
    bool null(int column) const { return sqlite3_column_type(_stmt, column) == SQLITE_NULL; }
    std::int64_t changes() const { return sqlite3_changes(_db); }

private:
    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
    std::string _error;
};

// BEGIN IMMEDIATE: the write lock is taken at once, so two processes never both read then write.
class Transaction {
public:
    explicit Transaction(sqlite3* db) : _db(db) { _begun = Statement(db, "BEGIN IMMEDIATE", {}).run(); }
    ~Transaction()
    {
        if (_begun && !_done)
            Statement(_db, "ROLLBACK", {}).run();
    }
    const Status& begun() const { return _begun; }
    Status commit()
    {
        Status s = Statement(_db, "COMMIT", {}).run();
        _done = s.ok();
        return s;
    }

private:
    sqlite3* _db;
    Status _begun;
    bool _done = false;
};

template <class T> Result<T> fail(const std::string& error)
{
    return Result<T>::failure(error);
}

// Within the caller's transaction: the permissions a grant does not hold yet, in order.
Status addGrants(sqlite3* db, const std::string& key, const std::vector<std::string>& permissions)
{
    for (const std::string& permission : permissions)
        if (Status s = Statement(db, "INSERT OR IGNORE INTO social_grants (token_key, permission) VALUES (?, ?)",
                                 {key, permission})
                           .run();
            !s)
            return s;
    return {};
}

const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT NOT NULL, "
    "identity TEXT NOT NULL, UNIQUE (kind, identity))",
    "CREATE TABLE IF NOT EXISTS account_fields (auid INTEGER NOT NULL, field TEXT NOT NULL, value TEXT NOT "
    "NULL, "
    "PRIMARY KEY (auid, field))",
    "CREATE TABLE IF NOT EXISTS clients (key TEXT PRIMARY KEY, last_t INTEGER NOT NULL, auid INTEGER NOT "
    "NULL "
    "DEFAULT 0, expire INTEGER NOT NULL DEFAULT 0, grant_text TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS stamps (key TEXT NOT NULL, t INTEGER NOT NULL, PRIMARY KEY (key, t))",
    "CREATE TABLE IF NOT EXISTS saves (auid INTEGER PRIMARY KEY, envelope TEXT NOT NULL, ui INTEGER NOT "
    "NULL, "
    "v INTEGER NOT NULL, updated INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS inbox (id INTEGER PRIMARY KEY AUTOINCREMENT, recipient INTEGER NOT NULL, "
    "appid TEXT NOT NULL, sender TEXT NOT NULL, message TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS inbox_by_recipient ON inbox (recipient, appid, id)",
    "CREATE TABLE IF NOT EXISTS credits (auid INTEGER PRIMARY KEY, soft INTEGER NOT NULL, hard INTEGER NOT "
    "NULL)",
    "CREATE TABLE IF NOT EXISTS config (id INTEGER PRIMARY KEY CHECK (id = 1), json TEXT NOT NULL)",
    // ev is null when the event carried no value. day is the UTC day of ts, for the summary.
    "CREATE TABLE IF NOT EXISTS insight_events (id INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT NOT NULL, "
    "did TEXT NOT NULL, aid INTEGER NOT NULL, eid INTEGER NOT NULL, ev TEXT, ts INTEGER NOT NULL, "
    "day INTEGER NOT NULL, received INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS insight_events_by_day ON insight_events (day, eid)",
    "CREATE TABLE IF NOT EXISTS orders (order_id TEXT PRIMARY KEY, auid INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS social_tokens (token_key TEXT PRIMARY KEY, person TEXT NOT NULL, "
    "expires INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS social_grants (id INTEGER PRIMARY KEY AUTOINCREMENT, token_key TEXT NOT NULL, "
    "permission TEXT NOT NULL, UNIQUE (token_key, permission))",
    "CREATE TABLE IF NOT EXISTS social_records (id INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT NOT NULL, "
    "record TEXT NOT NULL)",
};

} // namespace

Result<std::unique_ptr<Store>> SqliteStore::make(const std::filesystem::path& path)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(
        path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string error = db ? message(db) : "SQLite: cannot open";
        sqlite3_close(db);
        return fail<std::unique_ptr<Store>>(path.string() + ": " + error);
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Checked before anything is written: a file that is not a sound database is left as it is.
    std::string error;
    {
        Statement check(db, "PRAGMA quick_check", {});
        if (check.step()) {
            if (check.text(0) != "ok")
                error = "damaged: " + check.text(0);
        } else {
            error = check.failed() ? check.error() : "no answer to its check";
        }
    }
    if (!error.empty()) {
        sqlite3_close(db);
        return fail<std::unique_ptr<Store>>(path.string() + " is not a readable database (" + error + ")");
    }
    return std::unique_ptr<Store>(new SqliteStore(db));
}

SqliteStore::~SqliteStore()
{
    sqlite3_close(_db);
}

Status SqliteStore::open()
{
    std::lock_guard lock(_mutex);
    {
        Statement wal(_db, "PRAGMA journal_mode = WAL", {});
        wal.step();
        if (wal.failed())
            return Status::failure(wal.error());
    }
    Transaction tx(_db);
    if (!tx.begun())
        return tx.begun();
    for (const char* sql : kSchema)
        if (Status s = Statement(_db, sql, {}).run(); !s)
            return s;
    return tx.commit();
}

Result<std::int64_t> SqliteStore::accountFor(const std::string& kind, const std::string& identity)
{
    std::lock_guard lock(_mutex);
    Transaction tx(_db);
    if (!tx.begun())
        return fail<std::int64_t>(tx.begun().error());
    if (Status s =
            Statement(_db, "INSERT OR IGNORE INTO accounts (kind, identity) VALUES (?, ?)", {kind, identity})
                .run();
        !s)
        return fail<std::int64_t>(s.error());
    std::int64_t id = 0;
    {
        Statement q(_db, "SELECT id FROM accounts WHERE kind = ? AND identity = ?", {kind, identity});
        if (!q.step())
            return fail<std::int64_t>(q.failed() ? q.error() : "the account was not made");
        id = q.integer(0);
    }
    if (Status s = tx.commit(); !s)
        return fail<std::int64_t>(s.error());
    return id;
}

Result<std::optional<std::int64_t>> SqliteStore::findAccount(const std::string& kind,
                                                             const std::string& identity)
{
    std::lock_guard lock(_mutex);
    Statement q(_db, "SELECT id FROM accounts WHERE kind = ? AND identity = ?", {kind, identity});
    if (q.step())
        return std::optional<std::int64_t>(q.integer(0));
    if (q.failed())
        return fail<std::optional<std::int64_t>>(q.error());
    return std::optional<std::int64_t>();
}

Result<std::optional<std::pair<std::string, std::string>>> SqliteStore::accountIdentity(std::int64_t auid)
{
    using Identity = std::optional<std::pair<std::string, std::string>>;
    std::lock_guard lock(_mutex);
    Statement q(_db, "SELECT kind, identity FROM accounts WHERE id = ?", {auid});
    if (q.step())
        return Identity(std::pair(q.text(0), q.text(1)));
    if (q.failed())
        return fail<Identity>(q.error());
    return Identity();
}

Status SqliteStore::setAccountField(std::int64_t auid, const std::string& field, const std::string& value)
{
    std::lock_guard lock(_mutex);
    return Statement(_db, "INSERT OR REPLACE INTO account_fields (auid, field, value) VALUES (?, ?, ?)",
                     {auid, field, value})
        .run();
}

Result<std::optional<std::string>> SqliteStore::accountField(std::int64_t auid, const std::string& field)
{
    std::lock_guard lock(_mutex);
    Statement q(_db, "SELECT value FROM account_fields WHERE auid = ? AND field = ?", {auid, field});
    if (q.step())
        return std::optional<std::string>(q.text(0));
    if (q.failed())
        return fail<std::optional<std::string>>(q.error());
    return std::optional<std::string>();
}

Result<bool> SqliteStore::takeTimestamp(const std::string& clientKey, std::int64_t t, std::int64_t windowMs)
{
    std::lock_guard lock(_mutex);
    // BEGIN IMMEDIATE: no other process reads lastT between this read and this write.
    Transaction tx(_db);
    if (!tx.begun())
        return fail<bool>(tx.begun().error());
    std::int64_t last = 0;
    bool fresh = false;
    {
        Statement made(_db, "INSERT OR IGNORE INTO clients (key, last_t) VALUES (?, ?)", {clientKey, t});
        if (Status s = made.run(); !s)
            return fail<bool>(s.error());
        if (made.changes() == 1) {
            last = t;
            fresh = true;
        } else {
            Statement q(_db, "SELECT last_t FROM clients WHERE key = ?", {clientKey});
            if (!q.step())
                return fail<bool>(q.failed() ? q.error() : "the client's row went");
            last = q.integer(0);
        }
    }
    if (!fresh && t <= last - windowMs)
        return false;
    Statement stamp(_db, "INSERT OR IGNORE INTO stamps (key, t) VALUES (?, ?)", {clientKey, t});
    if (Status s = stamp.run(); !s)
        return fail<bool>(s.error());
    if (stamp.changes() == 0)
        return false; // taken before
    if (t > last) {
        if (Status s = Statement(_db, "UPDATE clients SET last_t = ? WHERE key = ?", {t, clientKey}).run();
            !s)
            return fail<bool>(s.error());
    }
    // Stamps below the window are refused by it and need not be kept.
    if (Status s = Statement(_db, "DELETE FROM stamps WHERE key = ? AND t <= ?",
                             {clientKey, std::max(t, last) - windowMs})
                       .run();
        !s)
        return fail<bool>(s.error());
    if (Status s = tx.commit(); !s)
        return fail<bool>(s.error());
    return true;
}

Result<std::optional<ClientRow>> SqliteStore::client(const std::string& clientKey)
{
    std::lock_guard lock(_mutex);
    Statement q(_db, "SELECT last_t, auid, expire, grant_text FROM clients WHERE key = ?", {clientKey});
    if (q.step())
        return std::optional<ClientRow>(
            ClientRow{clientKey, q.integer(0), q.integer(1), q.integer(2), q.text(3)});
    if (q.failed())
        return fail<std::optional<ClientRow>>(q.error());
    return std::optional<ClientRow>();
}

Status SqliteStore::updateClient(const char* sql, std::initializer_list<Bound> values,
                                 const std::string& clientKey)
{
    Transaction tx(_db);
    if (!tx.begun())
        return tx.begun();
    if (Status s =
            Statement(_db, "INSERT OR IGNORE INTO clients (key, last_t) VALUES (?, 0)", {clientKey}).run();
        !s)
        return s;
    if (Status s = Statement(_db, sql, values).run(); !s)
        return s;
    return tx.commit();
}

Status SqliteStore::bindSession(const std::string& clientKey, std::int64_t auid, std::int64_t expire)
{
    std::lock_guard lock(_mutex);
    return updateClient("UPDATE clients SET auid = ?, expire = ? WHERE key = ?", {auid, expire, clientKey},
                        clientKey);
}

Status SqliteStore::setGrant(const std::string& clientKey, const std::string& grant)
{
    std::lock_guard lock(_mutex);
    return updateClient("UPDATE clients SET grant_text = ? WHERE key = ?", {grant, clientKey}, clientKey);
}

Result<std::optional<SaveRow>> SqliteStore::save(std::int64_t auid)
{
    std::lock_guard lock(_mutex);
    Statement q(_db, "SELECT envelope, ui, v, updated FROM saves WHERE auid = ?", {auid});
    if (q.step())
        return std::optional<SaveRow>(SaveRow{q.text(0), static_cast<std::int32_t>(q.integer(1)),
                                              static_cast<std::int32_t>(q.integer(2)), q.integer(3)});
    if (q.failed())
        return fail<std::optional<SaveRow>>(q.error());
    return std::optional<SaveRow>();
}

Result<bool> SqliteStore::putSave(std::int64_t auid, const SaveRow& row,
                                  std::optional<std::int32_t> expectedV)
{
    std::lock_guard lock(_mutex);
    // Conditional on what the caller saw, so a write that came first is never overwritten.
    if (!expectedV) {
        Statement q(_db,
                    "INSERT OR IGNORE INTO saves (auid, envelope, ui, v, updated) VALUES (?, ?, ?, ?, ?)",
                    {auid, row.envelope, std::int64_t{row.ui}, std::int64_t{row.v}, row.updated});
        if (Status s = q.run(); !s)
            return fail<bool>(s.error());
        return q.changes() == 1;
    }
    Statement q(_db, "UPDATE saves SET envelope = ?, ui = ?, v = ?, updated = ? WHERE auid = ? AND v = ?",
                {row.envelope, std::int64_t{row.ui}, std::int64_t{row.v}, row.updated, auid,
                 std::int64_t{*expectedV}});
    if (Status s = q.run(); !s)
        return fail<bool>(s.error());
    return q.changes() == 1;
}

Result<std::optional<std::int64_t>> SqliteStore::orderOwner(const std::string& orderId)
{
    std::lock_guard lock(_mutex);
    Statement q(_db, "SELECT auid FROM orders WHERE order_id = ?", {orderId});
    if (q.step())
        return std::optional<std::int64_t>(q.integer(0));
    if (q.failed())
        return fail<std::optional<std::int64_t>>(q.error());
    return std::optional<std::int64_t>();
}

Status SqliteStore::addCredits(std::int64_t auid, const PendingCredits& credits)
{
    if (credits.soft < 0 || credits.hard < 0)
        return Status::failure("credits cannot be negative");
    std::lock_guard lock(_mutex);
    Transaction tx(_db);
    if (!tx.begun())
        return tx.begun();
    if (Status s = Statement(_db, "INSERT OR IGNORE INTO credits (auid, soft, hard) VALUES (?, 0, 0)", {auid})
                       .run();
        !s)
        return s;
    if (Status s = Statement(_db, "UPDATE credits SET soft = soft + ?, hard = hard + ? WHERE auid = ?",
                             {credits.soft, credits.hard, auid})
                       .run();
        !s)
        return s;
    return tx.commit();
}

Result<PendingCredits> SqliteStore::takeCredits(std::int64_t auid)
{
    std::lock_guard lock(_mutex);
    // BEGIN IMMEDIATE: no other process reads them between this read and the delete.
    Transaction tx(_db);
    if (!tx.begun())
        return fail<PendingCredits>(tx.begun().error());
    PendingCredits taken;
    {
        Statement q(_db, "SELECT soft, hard FROM credits WHERE auid = ?", {auid});
        if (q.step())
            taken = PendingCredits{q.integer(0), q.integer(1)};
        else if (q.failed())
            return fail<PendingCredits>(q.error());
    }
    if (Status s = Statement(_db, "DELETE FROM credits WHERE auid = ?", {auid}).run(); !s)
        return fail<PendingCredits>(s.error());
    if (Status s = tx.commit(); !s)
        return fail<PendingCredits>(s.error());
    return taken;
}

Result<bool> SqliteStore::takeOrder(const std::string& orderId, std::int64_t auid)
{
    std::lock_guard lock(_mutex);
    // The key lets one insert in: a receipt is accepted once.
    Statement q(_db, "INSERT OR IGNORE INTO orders (order_id, auid) VALUES (?, ?)", {orderId, auid});
    if (Status s = q.run(); !s)
        return fail<bool>(s.error());
    return q.changes() == 1;
}

Status SqliteStore::addInbox(std::int64_t recipient, const std::string& appid, const InboxRow& row)
{
    std::lock_guard lock(_mutex);
    return Statement(_db, "INSERT INTO inbox (recipient, appid, sender, message) VALUES (?, ?, ?, ?)",
                     {recipient, appid, row.from, row.message})
        .run();
}

Result<std::vector<InboxRow>> SqliteStore::inbox(std::int64_t auid, const std::string& appid)
{
    std::lock_guard lock(_mutex);
    Statement q(_db, "SELECT id, sender, message FROM inbox WHERE recipient = ? AND appid = ? ORDER BY id",
                {auid, appid});
    std::vector<InboxRow> rows;
    while (q.step())
        rows.push_back(InboxRow{q.integer(0), q.text(1), q.text(2)});
    if (q.failed())
        return fail<std::vector<InboxRow>>(q.error());
    return rows;
}

Result<bool> SqliteStore::deleteInbox(std::int64_t auid, const std::string& appid, std::int32_t index)
{
    if (index < 0)
        return false;
    std::lock_guard lock(_mutex);
    // One statement: the position is found and removed at once.
    Statement q(_db,
                "DELETE FROM inbox WHERE id = (SELECT id FROM inbox WHERE recipient = ? AND appid = ? "
                "ORDER BY id LIMIT 1 OFFSET ?)",
                {auid, appid, std::int64_t{index}});
    if (Status s = q.run(); !s)
        return fail<bool>(s.error());
    return q.changes() == 1;
}

Status SqliteStore::putConfig(const std::string& json)
{
    std::lock_guard lock(_mutex);
    return Statement(_db, "INSERT OR REPLACE INTO config (id, json) VALUES (1, ?)", {json}).run();
}

Result<std::optional<std::string>> SqliteStore::config()
{
    std::lock_guard lock(_mutex);
    Statement q(_db, "SELECT json FROM config WHERE id = 1", {});
    if (q.step())
        return std::optional<std::string>(q.text(0));
    if (q.failed())
        return fail<std::optional<std::string>>(q.error());
    return std::optional<std::string>();
}

Status SqliteStore::addSocialToken(const SocialTokenRow& row, const std::vector<std::string>& granted)
{
    std::lock_guard lock(_mutex);
    Transaction tx(_db);
    if (!tx.begun())
        return tx.begun();
    Statement made(_db, "INSERT OR IGNORE INTO social_tokens (token_key, person, expires) VALUES (?, ?, ?)",
                   {row.key, row.person, row.expires});
    if (Status s = made.run(); !s)
        return s;
    if (made.changes() == 0)
        return tx.commit(); // already there: its grant stays as it was
    if (Status s = addGrants(_db, row.key, granted); !s)
        return s;
    return tx.commit();
}

Result<std::optional<SocialTokenRow>> SqliteStore::socialToken(const std::string& key)
{
    std::lock_guard lock(_mutex);
    Statement q(_db, "SELECT person, expires FROM social_tokens WHERE token_key = ?", {key});
    if (q.step())
        return std::optional<SocialTokenRow>(SocialTokenRow{key, q.text(0), q.integer(1)});
    if (q.failed())
        return fail<std::optional<SocialTokenRow>>(q.error());
    return std::optional<SocialTokenRow>();
}

Status SqliteStore::grantSocial(const std::string& key, const std::vector<std::string>& permissions)
{
    std::lock_guard lock(_mutex);
    Transaction tx(_db);
    if (!tx.begun())
        return tx.begun();
    if (Status s = addGrants(_db, key, permissions); !s)
        return s;
    return tx.commit();
}

Result<std::vector<std::string>> SqliteStore::socialGrants(const std::string& key)
{
    std::lock_guard lock(_mutex);
    Statement q(_db, "SELECT permission FROM social_grants WHERE token_key = ? ORDER BY id", {key});
    std::vector<std::string> granted;
    while (q.step())
        granted.push_back(q.text(0));
    if (q.failed())
        return fail<std::vector<std::string>>(q.error());
    return granted;
}

Status SqliteStore::revokeSocialToken(const std::string& key)
{
    std::lock_guard lock(_mutex);
    Transaction tx(_db);
    if (!tx.begun())
        return tx.begun();
    for (const char* sql : {"DELETE FROM social_tokens WHERE token_key = ?", "DELETE FROM social_grants WHERE token_key = ?"})
        if (Status s = Statement(_db, sql, {key}).run(); !s)
            return s;
    return tx.commit();
}

Result<std::int64_t> SqliteStore::addSocialRecord(const std::string& kind, const std::string& json)
{
    std::lock_guard lock(_mutex);
    Statement q(_db, "INSERT INTO social_records (kind, record) VALUES (?, ?)", {kind, json});
    if (Status s = q.run(); !s)
        return fail<std::int64_t>(s.error());
    return static_cast<std::int64_t>(sqlite3_last_insert_rowid(_db));
}

Result<std::vector<SocialRecordRow>> SqliteStore::socialRecords(const std::string& kind)
{
    std::lock_guard lock(_mutex);
    Statement q(_db, "SELECT id, record FROM social_records WHERE kind = ? ORDER BY id", {kind});
    std::vector<SocialRecordRow> rows;
    while (q.step())
        rows.push_back(SocialRecordRow{q.integer(0), q.text(1)});
    if (q.failed())
        return fail<std::vector<SocialRecordRow>>(q.error());
    return rows;
}

Status SqliteStore::addInsights(const InsightBatch& batch)
{
    std::lock_guard lock(_mutex);
    Transaction tx(_db);
    if (!tx.begun())
        return tx.begun();
    for (const InsightEvent& event : batch.events) {
        const Bound ev = event.ev ? Bound(*event.ev) : Bound(nullptr);
        if (Status s = Statement(_db,
                                 "INSERT INTO insight_events (uid, did, aid, eid, ev, ts, day, received) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                                 {batch.uid, batch.did, std::int64_t{batch.aid}, std::int64_t{event.eid}, ev,
                                  std::int64_t{event.ts}, insightDay(event.ts), batch.received})
                           .run();
            !s)
            return s;
    }
    return tx.commit();
}

Result<std::vector<InsightCount>> SqliteStore::insightSummary()
{
    std::lock_guard lock(_mutex);
    Statement q(_db, "SELECT day, eid, COUNT(*) FROM insight_events GROUP BY day, eid ORDER BY day, eid", {});
    std::vector<InsightCount> counts;
    while (q.step())
        counts.push_back({q.integer(0), static_cast<std::int32_t>(q.integer(1)), q.integer(2)});
    if (q.failed())
        return fail<std::vector<InsightCount>>(q.error());
    return counts;
}

} // namespace cloudsvc
