#pragma once

#include "fw/tools/storage/sql/ISQLStorage.hpp"

#include <memory>
#include <string>

namespace bramble {

// The SQL storage on the device's encrypted database. The 16-byte key is the start of the
// setting "db.key", read once at construction and never logged.
class SQLStorage : public ISQLStorage {
public:
    static constexpr const char* KEY_SETTING = "db.key";

    // The first 16 characters of the setting, when they are plain ASCII (so exactly 16 bytes);
    // empty otherwise.
    static std::string keyFromSettings();

    SQLStorage();
    ~SQLStorage() override;
    SQLStorage(const SQLStorage&) = delete;
    SQLStorage& operator=(const SQLStorage&) = delete;

    // A name that is not a plain file name is refused; any failure leaves the storage closed,
    // and a second call replaces the connection.
    void openDB(const std::string& name,
                const std::optional<std::filesystem::path>& folder = std::nullopt) override;
    std::optional<Rows> request(const std::string& statement, const platform::Value& values = {}) override;
    platform::storage::SqlResult execute(const std::string& statement,
                                         const platform::Value& values = {}) override;

    bool lastRequestFailed() const override { return _lastFailed; }
    const std::string& lastError() const override { return _lastError; }

    platform::Status begin() override;
    platform::Status commit() override;
    platform::Status rollback() override;

private:
    platform::Status transactionStep(const char* what,
                                     platform::Status (platform::storage::SqlDatabase::*step)());

    std::string _key;
    std::unique_ptr<platform::storage::SqlDatabase> _db;
    bool _lastFailed = false;
    std::string _lastError;
};

} // namespace bramble
