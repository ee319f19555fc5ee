/*
 * Accepts each statement and drops it, so game code runs unchanged without a database.
 */
#include "fw/tools/storage/sql/SQLStorageFake.hpp"

namespace bramble {

void SQLStorageFake::openDB(const std::string&, const std::optional<std::filesystem::path>&) {}

std::optional<ISQLStorage::Rows> SQLStorageFake::request(const std::string&, const platform::Value&)
{
    return std::nullopt;
}

platform::storage::SqlResult SQLStorageFake::execute(const std::string&, const platform::Value&)
{
    platform::storage::SqlResult result;
    // Marked ok so that writers which check for failure carry on.
    result.ok = true;
    return result;
}

const std::string& SQLStorageFake::lastError() const
{
    // Static, because the caller gets a reference that must outlive the call.
    static const std::string none;
    return none;
}

} // namespace bramble
