#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"
#include "platform/storage/SqlDatabase.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bramble {

// The SQL storage that keeps the saved game: the device database, or on the web build one that
// keeps nothing.
class ISQLStorage {
public:
    using Rows = std::vector<platform::Value>;

    virtual ~ISQLStorage() = default;

    // Opens or creates the database "<name>.db" in the folder (the storage folder when none).
    virtual void openDB(const std::string& name,
                        const std::optional<std::filesystem::path>& folder = std::nullopt) = 0;

    // Runs one statement; `values` (an object) fills its named placeholders. The rows as plain
    // objects keyed by column name, or none when there are no rows, no open database or the
    // statement failed: readers treat all three as an empty table. Never an empty list.
    virtual std::optional<Rows> request(const std::string& statement, const platform::Value& values = {}) = 0;

    // The same run for writers that must not lose data: failure is told apart from no rows.
    virtual platform::storage::SqlResult execute(const std::string& statement,
                                                 const platform::Value& values = {}) = 0;

    // Whether the last request or execute failed (no open database counts), and why.
    virtual bool lastRequestFailed() const = 0;
    virtual const std::string& lastError() const = 0;

    virtual platform::Status begin() = 0;
    virtual platform::Status commit() = 0;
    virtual platform::Status rollback() = 0;
};

} // namespace bramble
