#include "PgStore.hpp"

#include "PgUrl.hpp"

#include "platform/core/Json.hpp"

#include <libpq-fe.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <thread>
#include <utility>

#include <poll.h>

namespace cloudsvc {

namespace {

using platform::Result;
using platform::Status;

// Many service processes may start at once over one database; the schema step is done under this
// advisory lock so that two CREATE TABLE IF NOT EXISTS never race.
constexpr const char* kSchemaLock = "SELECT pg_advisory_xact_lock(7091735243531381861)";

constexpr std::array kSchema = {
    "CREATE TABLE IF NOT EXISTS accounts (auid BIGSERIAL PRIMARY KEY, kind TEXT NOT NULL, "
    "identity TEXT NOT NULL, UNIQUE (kind, identity))",
    "CREATE TABLE IF NOT EXISTS account_fields (auid BIGINT NOT NULL, field TEXT NOT NULL, "
    "value TEXT NOT NULL, PRIMARY KEY (auid, field))",
    "CREATE TABLE IF NOT EXISTS clients (client_key TEXT PRIMARY KEY, last_t BIGINT NOT NULL DEFAULT 0, "
    "auid BIGINT NOT NULL DEFAULT 0, expire BIGINT NOT NULL DEFAULT 0, session_grant TEXT NOT NULL DEFAULT "
    "'')",
    // The envelope is kept as bytes, so whatever the client sent comes back byte for byte.
    // The time stamps taken of each client within the window below its greatest.
    "CREATE TABLE IF NOT EXISTS stamps (client_key TEXT NOT NULL, t BIGINT NOT NULL, PRIMARY KEY "
    "(client_key, t))",
    "CREATE TABLE IF NOT EXISTS saves (auid BIGINT PRIMARY KEY, envelope BYTEA NOT NULL, ui INTEGER NOT "
    "NULL, "
    "v INTEGER NOT NULL, updated BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS inbox (id BIGSERIAL PRIMARY KEY, recipient BIGINT NOT NULL, appid TEXT NOT "
    "NULL, "
    "sender TEXT NOT NULL, message TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS inbox_by_recipient ON inbox (recipient, appid, id)",
    "CREATE TABLE IF NOT EXISTS credits (auid BIGINT PRIMARY KEY, soft BIGINT NOT NULL, hard BIGINT NOT "
    "NULL)",
    "CREATE TABLE IF NOT EXISTS config (id INTEGER PRIMARY KEY CHECK (id = 1), json TEXT NOT NULL)",
    // ev is null when the event carried no value. day is the UTC day of ts, for the summary.
    "CREATE TABLE IF NOT EXISTS insight_events (id BIGSERIAL PRIMARY KEY, uid TEXT NOT NULL, did TEXT NOT "
    "NULL, aid INTEGER NOT NULL, eid INTEGER NOT NULL, ev TEXT, ts INTEGER NOT NULL, day BIGINT NOT NULL, "
    "received BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS insight_events_by_day ON insight_events (day, eid)",
    "CREATE TABLE IF NOT EXISTS orders (order_id TEXT PRIMARY KEY, auid BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS social_tokens (token_key TEXT PRIMARY KEY, person TEXT NOT NULL, "
    "expires BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS social_grants (id BIGSERIAL PRIMARY KEY, token_key TEXT NOT NULL, "
    "permission TEXT NOT NULL, UNIQUE (token_key, permission))",
    "CREATE TABLE IF NOT EXISTS social_records (id BIGSERIAL PRIMARY KEY, kind TEXT NOT NULL, "
    "record TEXT NOT NULL)",
};

enum Query : std::size_t {
    AccountFind,
    AccountInsert,
    FieldSet,
    FieldGet,
    TakeTimestamp,
    ClientGet,
    BindSession,
    SetGrant,
    SaveGet,
    SaveInsert,
    SaveUpdate,
    CreditsAdd,
    CreditsTake,
    OrderTake,
    OrderOwner,
    InboxAdd,
    InboxList,
    InboxDelete,
    ConfigPut,
    ConfigGet,
    InsightsAdd,
    InsightsSummary,
    AccountIdentity,
    SocialTokenAdd,
    SocialTokenGet,
    SocialGrant,
    SocialGrants,
    SocialRevoke,
    SocialRecordAdd,
    SocialRecords,
    QueryCount
};

struct Statement {
    const char* sql;
    int params;
    // Safe to send again after the connection dropped while it was running: running it twice
    // leaves what running it once would (or refuses, as a replay or a stale version).
    bool repeatable;
    // Answers in binary form: for the envelope's bytes.
    bool binaryResult = false;
};

// In the order of Query.
const std::array<Statement, QueryCount> kStatements = {{
    {"SELECT auid FROM accounts WHERE kind = $1 AND identity = $2", 2, true},
    {"INSERT INTO accounts (kind, identity) VALUES ($1, $2) ON CONFLICT (kind, identity) DO NOTHING "
     "RETURNING auid",
     2, true},
    {"INSERT INTO account_fields (auid, field, value) VALUES ($1, $2, $3) ON CONFLICT (auid, field) "
     "DO UPDATE SET value = EXCLUDED.value",
     3, true},
    {"SELECT value FROM account_fields WHERE auid = $1 AND field = $2", 2, true},
    // One statement. The client's row stays locked from the window's check to the end, so takers
    // of one client go one at a time; the stamp's key lets each t in once. A stamp already there
    // is at most lastT, so raising lastT to the greatest leaves it as it was.
    {"WITH c AS (INSERT INTO clients (client_key, last_t) VALUES ($1, $2) ON CONFLICT (client_key) "
     "DO UPDATE SET last_t = GREATEST(clients.last_t, EXCLUDED.last_t) "
     "WHERE clients.last_t - $3::bigint < EXCLUDED.last_t RETURNING last_t), "
     "s AS (INSERT INTO stamps (client_key, t) SELECT $1, $2 FROM c ON CONFLICT (client_key, t) DO NOTHING "
     "RETURNING t), "
     // Stamps below the window are refused by it and need not be kept.
     "d AS (DELETE FROM stamps WHERE client_key = $1 AND t <= (SELECT last_t FROM c) - $3::bigint) "
     "SELECT t FROM s",
     3, true},
    {"SELECT last_t, auid, expire, session_grant FROM clients WHERE client_key = $1", 1, true},
    {"INSERT INTO clients (client_key, auid, expire) VALUES ($1, $2, $3) ON CONFLICT (client_key) "
     "DO UPDATE SET auid = EXCLUDED.auid, expire = EXCLUDED.expire",
     3, true},
    {"INSERT INTO clients (client_key, session_grant) VALUES ($1, $2) ON CONFLICT (client_key) "
     "DO UPDATE SET session_grant = EXCLUDED.session_grant",
     2, true},
    {"SELECT envelope, ui::text, v::text, updated::text FROM saves WHERE auid = $1", 1, true, true},
    {"INSERT INTO saves (auid, envelope, ui, v, updated) VALUES ($1, $2, $3, $4, $5) "
     "ON CONFLICT (auid) DO NOTHING",
     5, true},
    {"UPDATE saves SET envelope = $2, ui = $3, v = $4, updated = $5 WHERE auid = $1 AND v = $6", 6, true},
    // Sent twice, one payment would be credited twice.
    {"INSERT INTO credits (auid, soft, hard) VALUES ($1, $2, $3) ON CONFLICT (auid) "
     "DO UPDATE SET soft = credits.soft + EXCLUDED.soft, hard = credits.hard + EXCLUDED.hard",
     3, false},
    // One statement: the row is read and removed at once, so two takers never both get it. Sent
    // twice, the first answer's credits would be lost.
    {"DELETE FROM credits WHERE auid = $1 RETURNING soft::text, hard::text", 1, false},
    // The key lets one insert in. Sent twice, the first answer's receipt would read as a replay.
    {"INSERT INTO orders (order_id, auid) VALUES ($1, $2) ON CONFLICT (order_id) DO NOTHING", 2, false},
    {"SELECT auid::text FROM orders WHERE order_id = $1", 1, true},
    // Sent twice, one message would arrive twice.
    {"INSERT INTO inbox (recipient, appid, sender, message) VALUES ($1, $2, $3, $4)", 4, false},
    {"SELECT id, sender, message FROM inbox WHERE recipient = $1 AND appid = $2 ORDER BY id", 2, true},
    // Sent twice, it would remove the next message as well.
    {"DELETE FROM inbox WHERE id = (SELECT id FROM inbox WHERE recipient = $1 AND appid = $2 ORDER BY id "
     "OFFSET $3 LIMIT 1)",
     3, false},
    {"INSERT INTO config (id, json) VALUES (1, $1) ON CONFLICT (id) DO UPDATE SET json = EXCLUDED.json", 1,
     true},
    {"SELECT json FROM config WHERE id = 1", 0, true},
    // One statement, so a batch is stored whole or not at all: its events come as one JSON list, in
    // their order. Sent twice, the batch would be counted twice.
    {"INSERT INTO insight_events (uid, did, aid, eid, ev, ts, day, received) "
     "SELECT $1, $2, $3::integer, (e->>'eid')::integer, e->>'ev', (e->>'ts')::integer, (e->>'day')::bigint, "
     "$4::bigint FROM json_array_elements($5::json) WITH ORDINALITY AS x(e, n) ORDER BY n",
     5, false},
    {"SELECT day::text, eid::text, count(*)::text FROM insight_events GROUP BY day, eid ORDER BY day, eid", 0,
     true},
    {"SELECT kind, identity FROM accounts WHERE auid = $1", 1, true},
    // One statement: the token and its grant go in together; a key already there keeps its own.
    {"WITH t AS (INSERT INTO social_tokens (token_key, person, expires) VALUES ($1, $2, $3) "
     "ON CONFLICT (token_key) DO NOTHING RETURNING token_key) "
     "INSERT INTO social_grants (token_key, permission) SELECT t.token_key, g.p FROM t, "
     "json_array_elements_text($4::json) WITH ORDINALITY AS g(p, n) ORDER BY n "
     "ON CONFLICT (token_key, permission) DO NOTHING",
     4, true},
    {"SELECT person, expires::text FROM social_tokens WHERE token_key = $1", 1, true},
    {"INSERT INTO social_grants (token_key, permission) SELECT $1, g.p FROM "
     "json_array_elements_text($2::json) WITH ORDINALITY AS g(p, n) ORDER BY n "
     "ON CONFLICT (token_key, permission) DO NOTHING",
     2, true},
    {"SELECT permission FROM social_grants WHERE token_key = $1 ORDER BY id", 1, true},
    {"WITH t AS (DELETE FROM social_tokens WHERE token_key = $1) DELETE FROM social_grants WHERE token_key = $1",
     1, true},
    // Sent twice, one request would be recorded twice.
    {"INSERT INTO social_records (kind, record) VALUES ($1, $2) RETURNING id::text", 2, false},
    {"SELECT id::text, record FROM social_records WHERE kind = $1 ORDER BY id", 1, true},
}};

struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using PgResult = std::unique_ptr<PGresult, ResultDeleter>;

struct ConnectionDeleter {
    void operator()(PGconn* connection) const { PQfinish(connection); }
};
using PgConnection = std::unique_ptr<PGconn, ConnectionDeleter>;

// One parameter: text, or bytes sent as they are.
struct Param {
    std::string value;
    bool binary = false;
};

Param text(std::string value)
{
    return {std::move(value), false};
}
Param number(std::int64_t value)
{
    return {std::to_string(value), false};
}

std::string cell(const PGresult* result, int row, int column)
{
    return std::string(PQgetvalue(result, row, column),
                       static_cast<std::size_t>(PQgetlength(result, row, column)));
}

std::optional<std::int64_t> integerCell(const PGresult* result, int row, int column)
{
    const char* begin = PQgetvalue(result, row, column);
    const char* end = begin + PQgetlength(result, row, column);
    std::int64_t value = 0;
    auto [at, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

// What libpq said, on one line for a log and with the password taken out should it be echoed.
std::string libpqSaid(const char* message, const std::string& url)
{
    std::string text;
    for (const char* c = message ? message : ""; *c; ++c) {
        const bool space = *c == '\n' || *c == '\t' || *c == '\r';
        if (!space)
            text.push_back(*c);
        else if (!text.empty() && text.back() != ' ')
            text.push_back(' ');
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return hidePassword(std::move(text), url);
}

// N integer cells of the first row, from column `first` on; none when one is not a number.
template <std::size_t N>
std::optional<std::array<std::int64_t, N>> integerCells(const PGresult* result, int first)
{
    std::array<std::int64_t, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) {
        auto number = integerCell(result, 0, first + static_cast<int>(i));
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

// One connection to the server with the statements it has prepared; one thread uses it at a time.
class Connection {
public:
    Connection(const std::string& url, const std::string& shown) : _url(url), _shown(shown) {}

    // Creates the tables that are missing, under the schema lock.
    Status createTables()
    {
        if (!alive()) {
            if (auto connected = connect(); !connected)
                return connected;
        }
        if (Status begun = command("BEGIN"); !begun)
            return begun;
        Status done = command(kSchemaLock);
        for (const char* sql : kSchema) {
            if (!done)
                break;
            done = command(sql);
        }
        if (done)
            done = command("COMMIT");
        if (!done)
            command("ROLLBACK");
        return done;
    }

    // Runs one prepared statement. A connection found lost is opened again once per operation; a
    // statement that may not be repeated is not sent again after a loss in mid-flight.
    Result<PgResult> run(Query query, const std::vector<Param>& params)
    {
        bool reopened = false;
        if (!alive()) {
            if (Status connected = connect(); !connected)
                return Result<PgResult>::failure(connected.error());
            reopened = true;
        }
        std::vector<const char*> values;
        std::vector<int> lengths;
        std::vector<int> formats;
        for (const Param& param : params) {
            values.push_back(param.value.data());
            lengths.push_back(static_cast<int>(param.value.size()));
            formats.push_back(param.binary ? 1 : 0);
        }
        for (;;) {
            std::string failure;
            if (Status prepared = prepare(query); !prepared) {
                failure = prepared.error();
            } else {
                const std::string name = "bramble_" + std::to_string(query);
                PgResult result(PQexecPrepared(_connection.get(), name.c_str(),
                                               static_cast<int>(params.size()), values.data(), lengths.data(),
                                               formats.data(), kStatements[query].binaryResult ? 1 : 0));
                const ExecStatusType state = PQresultStatus(result.get());
                if (state == PGRES_COMMAND_OK || state == PGRES_TUPLES_OK)
                    return result;
                failure = said(PQerrorMessage(_connection.get()));
            }
            if (PQstatus(_connection.get()) == CONNECTION_OK)
                return Result<PgResult>::failure("PostgreSQL at " + _shown +
                                                 " refused a statement: " + failure);
            const std::string lost = "lost the connection to PostgreSQL at " + _shown + ": " + failure;
            if (reopened)
                return Result<PgResult>::failure(lost);
            if (!kStatements[query].repeatable) {
                // The next operation finds a fresh connection; this one cannot know whether it
                // was applied.
                connect();
                return Result<PgResult>::failure(lost + " (the change may or may not have been made)");
            }
            if (Status connected = connect(); !connected)
                return Result<PgResult>::failure(lost + "; " + connected.error());
            reopened = true;
        }
    }

private:
    // True when the connection is still up. A server that went away while we were idle has left
    // its goodbye on the socket: reading it now tells so before anything is sent.
    bool alive()
    {
        if (!_connection || PQstatus(_connection.get()) != CONNECTION_OK)
            return false;
        pollfd socket{PQsocket(_connection.get()), POLLIN, 0};
        if (socket.fd < 0)
            return false;
        // Each read takes what has come; the end of the stream shows on the read after the
        // server's last words.
        for (int reads = 0; reads < 8 && poll(&socket, 1, 0) > 0; ++reads) {
            if (!PQconsumeInput(_connection.get()))
                return false;
        }
        return PQstatus(_connection.get()) == CONNECTION_OK;
    }

    Status connect()
    {
        _connection.reset();
        _prepared.reset();
        // Unless the URL says otherwise, a server that does not answer fails the connection
        // instead of holding the operation for ever.
        const char* keys[] = {"connect_timeout", "dbname", nullptr};
        const char* values[] = {"10", _url.c_str(), nullptr};
        PgConnection connection(PQconnectdbParams(keys, values, 1));
        if (!connection)
            return Status::failure("cannot connect to PostgreSQL at " + _shown + ": out of memory");
        if (PQstatus(connection.get()) != CONNECTION_OK)
            return Status::failure("cannot connect to PostgreSQL at " + _shown + ": " +
                                   said(PQerrorMessage(connection.get())));
        // Notices ("already exists, skipping", a server's goodbye) are not ours to print.
        PQsetNoticeProcessor(
            connection.get(), [](void*, const char*) {}, nullptr);
        _connection = std::move(connection);
        return {};
    }

    // A statement without values: the schema step and its transaction.
    Status command(const char* sql)
    {
        PgResult result(PQexec(_connection.get(), sql));
        const ExecStatusType state = PQresultStatus(result.get());
        if (state == PGRES_COMMAND_OK || state == PGRES_TUPLES_OK)
            return {};
        return Status::failure("PostgreSQL at " + _shown +
                               " could not set up its tables: " + said(PQerrorMessage(_connection.get())));
    }

    Status prepare(Query query)
    {
        if (_prepared.test(query))
            return {};
        const std::string name = "bramble_" + std::to_string(query);
        PgResult result(PQprepare(_connection.get(), name.c_str(), kStatements[query].sql,
                                  kStatements[query].params, nullptr));
        if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
            return Status::failure(said(PQerrorMessage(_connection.get())));
        _prepared.set(query);
        return {};
    }

    std::string said(const char* message) const { return libpqSaid(message, _url); }

    const std::string& _url; // the store's, which outlives its connections
    const std::string& _shown;
    PgConnection _connection;
    std::bitset<QueryCount> _prepared;
};

// The store is shared by the service's threads: each operation borrows a connection of its own
// from a small pool, so operations run side by side as the server's connections allow.
class PgStore final : public Store {
public:
    explicit PgStore(std::string url)
        : _url(std::move(url)), _shown(hidePassword(_url, _url)),
          _limit(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 4, 32))
    {
    }

    Status open() override { return borrow()->createTables(); }

    Result<std::int64_t> accountFor(const std::string& kind, const std::string& identity) override
    {
        // Two processes may create the same account at once: the unique key lets one insert win
        // and the other read the winner's row, committed by then.
        for (Query query : {AccountFind, AccountInsert, AccountFind}) {
            auto found = borrow()->run(query, {text(kind), text(identity)});
            if (!found)
                return found.as<std::int64_t>();
            if (PQntuples(found.value().get()) > 0) {
                if (auto auid = integerCell(found.value().get(), 0, 0))
                    return *auid;
                return Result<std::int64_t>::failure(
                    "PostgreSQL answered an account id that is not a number");
            }
        }
        return Result<std::int64_t>::failure("PostgreSQL neither found nor created the account");
    }

    Result<std::optional<std::int64_t>> findAccount(const std::string& kind, const std::string& identity) override
    {
        return firstRow<std::int64_t>(AccountFind, {text(kind), text(identity)}, firstInteger);
    }

    Result<std::optional<std::pair<std::string, std::string>>> accountIdentity(std::int64_t auid) override
    {
        return firstRow<std::pair<std::string, std::string>>(
            AccountIdentity, {number(auid)},
            [](const PGresult* rows) -> std::optional<std::pair<std::string, std::string>> {
                return std::pair(cell(rows, 0, 0), cell(rows, 0, 1));
            });
    }

    Status setAccountField(std::int64_t auid, const std::string& field, const std::string& value) override
    {
        return status(borrow()->run(FieldSet, {number(auid), text(field), text(value)}));
    }

    Result<std::optional<std::string>> accountField(std::int64_t auid, const std::string& field) override
    {
        return firstRow<std::string>(FieldGet, {number(auid), text(field)}, firstText);
    }

    Result<bool> takeTimestamp(const std::string& clientKey, std::int64_t t, std::int64_t windowMs) override
    {
        auto taken = borrow()->run(TakeTimestamp, {text(clientKey), number(t), number(windowMs)});
        if (!taken)
            return taken.as<bool>();
        return PQntuples(taken.value().get()) > 0;
    }

    Result<std::optional<ClientRow>> client(const std::string& clientKey) override
    {
        return firstRow<ClientRow>(ClientGet, {text(clientKey)},
                                   [&](const PGresult* rows) -> std::optional<ClientRow> {
                                       auto numbers = integerCells<3>(rows, 0);
                                       if (!numbers)
                                           return std::nullopt;
                                       const auto [lastT, auid, expire] = *numbers;
                                       return ClientRow{clientKey, lastT, auid, expire, cell(rows, 0, 3)};
                                   });
    }

    Status bindSession(const std::string& clientKey, std::int64_t auid, std::int64_t expire) override
    {
        return status(borrow()->run(BindSession, {text(clientKey), number(auid), number(expire)}));
    }

    Status setGrant(const std::string& clientKey, const std::string& grant) override
    {
        return status(borrow()->run(SetGrant, {text(clientKey), text(grant)}));
    }

    Result<std::optional<SaveRow>> save(std::int64_t auid) override
    {
        return firstRow<SaveRow>(SaveGet, {number(auid)}, [](const PGresult* rows) -> std::optional<SaveRow> {
            auto numbers = integerCells<3>(rows, 1);
            if (!numbers)
                return std::nullopt;
            const auto [ui, v, updated] = *numbers;
            return SaveRow{cell(rows, 0, 0), static_cast<std::int32_t>(ui), static_cast<std::int32_t>(v),
                           updated};
        });
    }

    Result<bool> putSave(std::int64_t auid, const SaveRow& row,
                         std::optional<std::int32_t> expectedV) override
    {
        std::vector<Param> params = {number(auid), Param{row.envelope, true}, number(row.ui), number(row.v),
                                     number(row.updated)};
        // Either statement is atomic on its own: the insert loses to a save already there, the
        // update to a version that moved on.
        if (expectedV)
            params.push_back(number(*expectedV));
        auto written = borrow()->run(expectedV ? SaveUpdate : SaveInsert, params);
        if (!written)
            return written.as<bool>();
        return changedRows(written.value().get()) == 1;
    }

    Status addCredits(std::int64_t auid, const PendingCredits& credits) override
    {
        if (credits.soft < 0 || credits.hard < 0)
            return Status::failure("credits cannot be negative");
        return status(borrow()->run(CreditsAdd, {number(auid), number(credits.soft), number(credits.hard)}));
    }

    Result<PendingCredits> takeCredits(std::int64_t auid) override
    {
        auto taken = firstRow<PendingCredits>(CreditsTake, {number(auid)},
                                              [](const PGresult* rows) -> std::optional<PendingCredits> {
                                                  auto numbers = integerCells<2>(rows, 0);
                                                  if (!numbers)
                                                      return std::nullopt;
                                                  return PendingCredits{(*numbers)[0], (*numbers)[1]};
                                              });
        if (!taken)
            return taken.as<PendingCredits>();
        return taken.value().value_or(PendingCredits{});
    }

    Result<bool> takeOrder(const std::string& orderId, std::int64_t auid) override
    {
        auto taken = borrow()->run(OrderTake, {text(orderId), number(auid)});
        if (!taken)
            return taken.as<bool>();
        return changedRows(taken.value().get()) == 1;
    }

    Result<std::optional<std::int64_t>> orderOwner(const std::string& orderId) override
    {
        return firstRow<std::int64_t>(OrderOwner, {text(orderId)},
                                      [](const PGresult* rows) -> std::optional<std::int64_t> {
                                          auto numbers = integerCells<1>(rows, 0);
                                          if (!numbers)
                                              return std::nullopt;
                                          return (*numbers)[0];
                                      });
    }

    Status addInbox(std::int64_t recipient, const std::string& appid, const InboxRow& row) override
    {
        return status(
            borrow()->run(InboxAdd, {number(recipient), text(appid), text(row.from), text(row.message)}));
    }

    Result<std::vector<InboxRow>> inbox(std::int64_t auid, const std::string& appid) override
    {
        return allRows<InboxRow>(InboxList, {number(auid), text(appid)},
                                 [](const PGresult* rows, int i) -> std::optional<InboxRow> {
                                     auto id = integerCell(rows, i, 0);
                                     if (!id)
                                         return std::nullopt;
                                     return InboxRow{*id, cell(rows, i, 1), cell(rows, i, 2)};
                                 });
    }

    Result<bool> deleteInbox(std::int64_t auid, const std::string& appid, std::int32_t index) override
    {
        if (index < 0)
            return false;
        auto deleted = borrow()->run(InboxDelete, {number(auid), text(appid), number(index)});
        if (!deleted)
            return deleted.as<bool>();
        return changedRows(deleted.value().get()) == 1;
    }

    Status putConfig(const std::string& json) override
    {
        return status(borrow()->run(ConfigPut, {text(json)}));
    }

    Result<std::optional<std::string>> config() override
    {
        return firstRow<std::string>(ConfigGet, {}, firstText);
    }

    Status addSocialToken(const SocialTokenRow& row, const std::vector<std::string>& granted) override
    {
        return status(borrow()->run(SocialTokenAdd, {text(row.key), text(row.person), number(row.expires),
                                                     text(jsonList(granted))}));
    }

    Result<std::optional<SocialTokenRow>> socialToken(const std::string& key) override
    {
        return firstRow<SocialTokenRow>(SocialTokenGet, {text(key)},
                                        [&](const PGresult* rows) -> std::optional<SocialTokenRow> {
                                            auto expires = integerCell(rows, 0, 1);
                                            if (!expires)
                                                return std::nullopt;
                                            return SocialTokenRow{key, cell(rows, 0, 0), *expires};
                                        });
    }

    Status grantSocial(const std::string& key, const std::vector<std::string>& permissions) override
    {
        return status(borrow()->run(SocialGrant, {text(key), text(jsonList(permissions))}));
    }

    Result<std::vector<std::string>> socialGrants(const std::string& key) override
    {
        return allRows<std::string>(SocialGrants, {text(key)},
                                    [](const PGresult* rows, int i) -> std::optional<std::string> {
                                        return cell(rows, i, 0);
                                    });
    }

    Status revokeSocialToken(const std::string& key) override
    {
        return status(borrow()->run(SocialRevoke, {text(key)}));
    }

    Result<std::int64_t> addSocialRecord(const std::string& kind, const std::string& json) override
    {
        auto id = firstRow<std::int64_t>(SocialRecordAdd, {text(kind), text(json)}, firstInteger);
        if (!id)
            return id.as<std::int64_t>();
        if (!id.value())
            return Result<std::int64_t>::failure("PostgreSQL answered no id for the record");
        return *id.value();
    }

    Result<std::vector<SocialRecordRow>> socialRecords(const std::string& kind) override
    {
        return allRows<SocialRecordRow>(SocialRecords, {text(kind)},
                                        [](const PGresult* rows, int i) -> std::optional<SocialRecordRow> {
                                            auto id = integerCell(rows, i, 0);
                                            if (!id)
                                                return std::nullopt;
                                            return SocialRecordRow{*id, cell(rows, i, 1)};
                                        });
    }

    Status addInsights(const InsightBatch& batch) override
    {
        platform::Value events = platform::Value::array();
        for (const InsightEvent& event : batch.events)
            events.push(platform::Value::object(
                {{"eid", event.eid},
                 {"ev", event.ev ? platform::Value(*event.ev) : platform::Value(nullptr)},
                 {"ts", event.ts},
                 {"day", insightDay(event.ts)}}));
        return status(borrow()->run(InsightsAdd, {text(batch.uid), text(batch.did), number(batch.aid),
                                                  number(batch.received), text(platform::toJson(events))}));
    }

    Result<std::vector<InsightCount>> insightSummary() override
    {
        return allRows<InsightCount>(InsightsSummary, {},
                                     [](const PGresult* rows, int i) -> std::optional<InsightCount> {
                                         auto day = integerCell(rows, i, 0);
                                         auto eid = integerCell(rows, i, 1);
                                         auto events = integerCell(rows, i, 2);
                                         if (!day || !eid || !events)
                                             return std::nullopt;
                                         return InsightCount{*day, static_cast<std::int32_t>(*eid), *events};
                                     });
    }

private:
    // A connection lent for one operation; it goes back to the pool, up or not, afterwards.
    class Lease {
    public:
        Lease(PgStore& store, std::unique_ptr<Connection> connection)
            : _store(store), _connection(std::move(connection))
        {
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { _store.giveBack(std::move(_connection)); }
        Connection* operator->() const { return _connection.get(); }

    private:
        PgStore& _store;
        std::unique_ptr<Connection> _connection;
    };

    Lease borrow()
    {
        std::unique_lock lock(_mutex);
        _freed.wait(lock, [this] { return !_idle.empty() || _made < _limit; });
        if (_idle.empty()) {
            ++_made;
            return Lease(*this, std::make_unique<Connection>(_url, _shown));
        }
        std::unique_ptr<Connection> connection = std::move(_idle.back());
        _idle.pop_back();
        return Lease(*this, std::move(connection));
    }

    void giveBack(std::unique_ptr<Connection> connection)
    {
        {
            std::lock_guard lock(_mutex);
            _idle.push_back(std::move(connection));
        }
        _freed.notify_one();
    }

    static Status status(const Result<PgResult>& result)
    {
        return result ? Status() : Status::failure(result.error());
    }

    // The first row of an answer as a record, none when there is no row.
    template <class Row, class Read>
    Result<std::optional<Row>> firstRow(Query query, const std::vector<Param>& params, const Read& read)
    {
        auto found = borrow()->run(query, params);
        if (!found)
            return found.template as<std::optional<Row>>();
        if (PQntuples(found.value().get()) == 0)
            return std::optional<Row>();
        std::optional<Row> row = read(found.value().get());
        if (!row)
            return Result<std::optional<Row>>::failure(
                "PostgreSQL answered a row that is not in its table's form");
        return row;
    }

    // Every row of an answer as a record.
    template <class Row, class Read>
    Result<std::vector<Row>> allRows(Query query, const std::vector<Param>& params, const Read& read)
    {
        auto found = borrow()->run(query, params);
        if (!found)
            return found.template as<std::vector<Row>>();
        const PGresult* rows = found.value().get();
        std::vector<Row> records;
        for (int i = 0; i < PQntuples(rows); ++i) {
            std::optional<Row> row = read(rows, i);
            if (!row)
                return Result<std::vector<Row>>::failure(
                    "PostgreSQL answered a row that is not in its table's form");
            records.push_back(std::move(*row));
        }
        return records;
    }

    static std::optional<std::string> firstText(const PGresult* rows) { return cell(rows, 0, 0); }
    static std::optional<std::int64_t> firstInteger(const PGresult* rows) { return integerCell(rows, 0, 0); }

    static std::string jsonList(const std::vector<std::string>& texts)
    {
        platform::Value list = platform::Value::array();
        for (const std::string& t : texts)
            list.push(t);
        return platform::toJson(list);
    }

    static long changedRows(const PGresult* result)
    {
        return std::strtol(PQcmdTuples(const_cast<PGresult*>(result)), nullptr, 10);
    }

    const std::string _url;
    const std::string _shown; // the URL as it may be shown: without its password
    const std::size_t _limit;
    std::mutex _mutex;
    std::condition_variable _freed;
    std::vector<std::unique_ptr<Connection>> _idle;
    std::size_t _made = 0;
};

} // namespace

Result<std::unique_ptr<Store>> makePgStore(const std::string& url)
{
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(url.c_str(), &error);
    if (!options) {
        const std::string message = error ? libpqSaid(error, url) : "out of memory";
        PQfreemem(error);
        return Result<std::unique_ptr<Store>>::failure("the PostgreSQL URL " + hidePassword(url, url) +
                                                       " cannot be read: " + message);
    }
    PQconninfoFree(options);
    return std::unique_ptr<Store>(std::make_unique<PgStore>(url));
}

} // namespace cloudsvc
