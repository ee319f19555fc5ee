#pragma once

#include "Store.hpp"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <variant>

struct sqlite3;

namespace cloudsvc {

// The service's data in one SQLite file (through SQLCipher without a key). WAL mode and a busy
// time-out let several service processes share the file; each operation is one transaction.
class SqliteStore : public Store {
public:
    // Opens the file, or creates it. A file that exists but is not a readable database is a failure
    // and is left exactly as it is.
    static platform::Result<std::unique_ptr<Store>> make(const std::filesystem::path& path);
    ~SqliteStore() override;

    platform::Status open() override;
    platform::Result<std::int64_t> accountFor(const std::string& kind, const std::string& identity) override;
    platform::Result<std::optional<std::int64_t>> findAccount(const std::string& kind,
                                                              const std::string& identity) override;
    platform::Result<std::optional<std::pair<std::string, std::string>>> accountIdentity(
        std::int64_t auid) override;
    platform::Status setAccountField(std::int64_t auid, const std::string& field,
                                     const std::string& value) override;
    platform::Result<std::optional<std::string>> accountField(std::int64_t auid,
                                                              const std::string& field) override;
    platform::Result<bool> takeTimestamp(const std::string& clientKey, std::int64_t t,
                                         std::int64_t windowMs) override;
    platform::Result<std::optional<ClientRow>> client(const std::string& clientKey) override;
    platform::Status bindSession(const std::string& clientKey, std::int64_t auid,
                                 std::int64_t expire) override;
    platform::Status setGrant(const std::string& clientKey, const std::string& grant) override;
    platform::Result<std::optional<SaveRow>> save(std::int64_t auid) override;
    platform::Result<bool> putSave(std::int64_t auid, const SaveRow& row,
                                   std::optional<std::int32_t> expectedV) override;
    platform::Status addCredits(std::int64_t auid, const PendingCredits& credits) override;
    platform::Result<PendingCredits> takeCredits(std::int64_t auid) override;
    platform::Result<bool> takeOrder(const std::string& orderId, std::int64_t auid) override;
    platform::Result<std::optional<std::int64_t>> orderOwner(const std::string& orderId) override;
    platform::Status addInbox(std::int64_t recipient, const std::string& appid, const InboxRow& row) override;
    platform::Result<std::vector<InboxRow>> inbox(std::int64_t auid, const std::string& appid) override;
    platform::Result<bool> deleteInbox(std::int64_t auid, const std::string& appid,
                                       std::int32_t index) override;
    platform::Status putConfig(const std::string& json) override;
    platform::Result<std::optional<std::string>> config() override;
    platform::Status addSocialToken(const SocialTokenRow& row, const std::vector<std::string>& granted) override;
    platform::Result<std::optional<SocialTokenRow>> socialToken(const std::string& key) override;
    platform::Status grantSocial(const std::string& key, const std::vector<std::string>& permissions) override;
    platform::Result<std::vector<std::string>> socialGrants(const std::string& key) override;
    platform::Status revokeSocialToken(const std::string& key) override;
    platform::Result<std::int64_t> addSocialRecord(const std::string& kind, const std::string& json) override;
    platform::Result<std::vector<SocialRecordRow>> socialRecords(const std::string& kind) override;
    platform::Status addInsights(const InsightBatch& batch) override;
    platform::Result<std::vector<InsightCount>> insightSummary() override;

    // A value bound to a statement's next "?".
    using Bound = std::variant<std::nullptr_t, std::int64_t, std::string>;

private:
    explicit SqliteStore(sqlite3* db) : _db(db) {}
    // Runs sql on the client's row, made first when missing, in one transaction.
    platform::Status updateClient(const char* sql, std::initializer_list<Bound> values,
                                  const std::string& clientKey);

    sqlite3* _db;
    // One connection serves the server's threads one operation at a time.
    std::mutex _mutex;
};

} // namespace cloudsvc
