#pragma once

#include "platform/core/Result.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cloudsvc {

// One client of the service, known by the cookie it was given on its first answer. The cookie's
// value is never stored: rows are keyed by its SHA-256 in hexadecimal.
struct ClientRow {
    std::string key;         // SHA-256 hex of the cookie value
    std::int64_t lastT = 0;  // the last "t" taken from this client
    std::int64_t auid = 0;   // the account of its session; 0 before "authenticate"
    std::int64_t expire = 0; // the session's end, Unix seconds; 0 before "authenticate"
    // What the next cloud-save write may do: "", "PUSH", "PULL", "SYNC", "CONFLICT" or "RESOLVED",
    // followed, when a save was stored, by the user id and version of the save it was given
    // against ("PUSH 1234 7"). Stores keep it as opaque text.
    std::string grant;
};

// The one cloud save of an account: the envelope exactly as pushed, with its pair of counters.
struct SaveRow {
    std::string envelope;     // JSON text, stored and answered unchanged
    std::int32_t ui = 0;      // user id of the save's line of writes
    std::int32_t v = 0;       // version
    std::int64_t updated = 0; // Unix seconds
};

// Credits paid for on the web and not yet given to the game: soft ("credits_1") and hard
// ("credits_2"), whole numbers >= 0.
struct PendingCredits {
    std::int64_t soft = 0;
    std::int64_t hard = 0;
    bool empty() const { return soft == 0 && hard == 0; }
};

struct InboxRow {
    std::int64_t id = 0; // stable order: rows are listed by id
    std::string from;    // the sender's account id, from its session
    std::string message; // JSON text {"from", "type", "value", "appid"} as answered
};

// One analytics event as a tracker sent it.
struct InsightEvent {
    std::int32_t eid = 0;
    std::optional<std::string> ev; // JSON text of its value; none when the event carried none
    std::int32_t ts = 0;           // Unix seconds, as sent
};

// One analytics batch: the sender's ids and its events in the order they were tracked.
struct InsightBatch {
    std::string uid;
    std::string did;
    std::int32_t aid = 0;
    std::int64_t received = 0; // Unix seconds
    std::vector<InsightEvent> events;
};

// How many events of one id were tracked on one day (UTC).
struct InsightCount {
    std::int64_t day = 0; // days since 1970-01-01
    std::int32_t eid = 0;
    std::int64_t events = 0;
    bool operator==(const InsightCount&) const = default;
};

// An access token the local social network issued. Rows are keyed by the token's SHA-256 in
// hexadecimal: the token itself is never stored.
struct SocialTokenRow {
    std::string key;
    std::string person;       // the social id it was issued to
    std::int64_t expires = 0; // Unix seconds
    bool operator==(const SocialTokenRow&) const = default;
};

// One thing the local social network recorded: a request, a story or a like, as JSON text.
struct SocialRecordRow {
    std::int64_t id = 0; // in the order recorded
    std::string json;
};

// The UTC day of a time stamp, for times before 1970 as well.
std::int64_t insightDay(std::int64_t unixSeconds);

// The service's data, behind one interface for SQLite and PostgreSQL. Every operation is atomic on
// its own (one transaction), so many service processes may share one PostgreSQL database. Every
// statement binds its values. Failures are results, never exceptions.
class Store {
public:
    virtual ~Store() = default;

    // Creates the tables that are missing; existing data is kept.
    virtual platform::Status open() = 0;

    // The account of an identity kind and identity, created on first use. Ids start at 1.
    virtual platform::Result<std::int64_t> accountFor(const std::string& kind,
                                                      const std::string& identity) = 0;
    // The account of an identity, none when it was never made.
    virtual platform::Result<std::optional<std::int64_t>> findAccount(const std::string& kind,
                                                                      const std::string& identity) = 0;
    // The identity kind and identity of an account, none when there is no such account.
    virtual platform::Result<std::optional<std::pair<std::string, std::string>>> accountIdentity(
        std::int64_t auid) = 0;
    // Free-form per-account fields ("locale", "crm", "notificationToken").
    virtual platform::Status setAccountField(std::int64_t auid, const std::string& field,
                                             const std::string& value) = 0;
    virtual platform::Result<std::optional<std::string>> accountField(std::int64_t auid,
                                                                      const std::string& field) = 0;

    // Takes "t" from a client, creating its row when missing: each t is taken at most once, and
    // only when it is greater than lastT - windowMs, so calls sent together that arrive out of
    // order are all taken while a replay never is. lastT becomes the greatest t taken. Answers
    // false without change otherwise. Atomic: two processes never both take one t.
    virtual platform::Result<bool> takeTimestamp(const std::string& clientKey, std::int64_t t,
                                                 std::int64_t windowMs) = 0;
    virtual platform::Result<std::optional<ClientRow>> client(const std::string& clientKey) = 0;
    // Sets the client's account and session end (its row made when missing); lastT and grant stay.
    virtual platform::Status bindSession(const std::string& clientKey, std::int64_t auid,
                                         std::int64_t expire) = 0;
    // Sets the client's grant (its row made when missing).
    virtual platform::Status setGrant(const std::string& clientKey, const std::string& grant) = 0;

    virtual platform::Result<std::optional<SaveRow>> save(std::int64_t auid) = 0;
    // Writes the save when the stored one still has version expectedV (nullopt: when none is
    // stored). Answers false, writing nothing, when another write came first.
    virtual platform::Result<bool> putSave(std::int64_t auid, const SaveRow& row,
                                           std::optional<std::int32_t> expectedV) = 0;

    // Adds to the account's pending credits (what a confirmed payment calls). Negative amounts are
    // refused.
    virtual platform::Status addCredits(std::int64_t auid, const PendingCredits& credits) = 0;
    // Answers the account's pending credits and clears them, in one transaction: two takers never
    // both get them. None pending: both zero.
    virtual platform::Result<PendingCredits> takeCredits(std::int64_t auid) = 0;

    // Records a store receipt's order id as used by that account: true the first time, false
    // (nothing changed) when it was used before, by any account. Atomic: of two takers of one
    // order id at once exactly one gets true.
    virtual platform::Result<bool> takeOrder(const std::string& orderId, std::int64_t auid) = 0;
    // The account that used that order id, if any.
    virtual platform::Result<std::optional<std::int64_t>> orderOwner(const std::string& orderId) = 0;

    virtual platform::Status addInbox(std::int64_t recipient, const std::string& appid,
                                      const InboxRow& row) = 0;
    virtual platform::Result<std::vector<InboxRow>> inbox(std::int64_t auid, const std::string& appid) = 0;
    // Removes the entry at that position of inbox(auid, appid); false when there is none.
    virtual platform::Result<bool> deleteInbox(std::int64_t auid, const std::string& appid,
                                               std::int32_t index) = 0;

    // The configuration answer as JSON text, loaded from the configuration file at start.
    virtual platform::Status putConfig(const std::string& json) = 0;
    virtual platform::Result<std::optional<std::string>> config() = 0;

    // Keeps an issued social token with the permissions granted, in one transaction. A key
    // already there is left as it was.
    virtual platform::Status addSocialToken(const SocialTokenRow& row,
                                            const std::vector<std::string>& granted) = 0;
    virtual platform::Result<std::optional<SocialTokenRow>> socialToken(const std::string& key) = 0;
    // Adds permissions to a token's grant (any key: the configured test tokens have no row);
    // those it holds stay. Atomic: grants made at once all count.
    virtual platform::Status grantSocial(const std::string& key, const std::vector<std::string>& permissions) = 0;
    // The permissions a token's grant holds, in the order first granted.
    virtual platform::Result<std::vector<std::string>> socialGrants(const std::string& key) = 0;
    // Forgets an issued token and its grant; nothing happens for a key that is not there.
    virtual platform::Status revokeSocialToken(const std::string& key) = 0;
    // Records a request ("requests"), a story ("stories") or a like ("likes"); answers its id.
    virtual platform::Result<std::int64_t> addSocialRecord(const std::string& kind, const std::string& json) = 0;
    virtual platform::Result<std::vector<SocialRecordRow>> socialRecords(const std::string& kind) = 0;

    // Stores every event of the batch, or none of them.
    virtual platform::Status addInsights(const InsightBatch& batch) = 0;
    // The stored events counted per day of their time stamp and id, by day then id.
    virtual platform::Result<std::vector<InsightCount>> insightSummary() = 0;
};

// "" or a file path: SQLite in that file. "postgresql://..." or "postgres://...": PostgreSQL.
platform::Result<std::unique_ptr<Store>> openStore(const std::string& sqlitePath,
                                                   const std::string& databaseUrl);

} // namespace cloudsvc
