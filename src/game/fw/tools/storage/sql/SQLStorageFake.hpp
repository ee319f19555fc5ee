/*
 * Lets code written against ISQLStorage run without a database and without a special case:
 * statements are dropped, and no state passes from one call to the next.
 */
#pragma once

#include "fw/tools/storage/sql/ISQLStorage.hpp"

namespace bramble {

// The web build's storage: keeps nothing, finds no rows and never fails.
class SQLStorageFake : public ISQLStorage {
public:
    void openDB(const std::string& name,
                const std::optional<std::filesystem::path>& folder = std::nullopt) override;
    std::optional<Rows> request(const std::string& statement, const platform::Value& values = {}) override;
    platform::storage::SqlResult execute(const std::string& statement,
                                         const platform::Value& values = {}) override;

    bool lastRequestFailed() const override { return false; }
    const std::string& lastError() const override;

    // A default Status counts as success, so a sequence of begin, write and commit runs through
    // without effect.
    platform::Status begin() override { return {}; }
    platform::Status commit() override { return {}; }
    platform::Status rollback() override { return {}; }
};

} // namespace bramble
