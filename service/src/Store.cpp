/*
 * Chooses the storage backend from two strings and turns time stamps into day numbers.
 */
#include "Store.hpp"

#include "PgStore.hpp"
#include "SqliteStore.hpp"

namespace cloudsvc {

std::int64_t insightDay(std::int64_t unixSeconds)
{
    constexpr std::int64_t kDay = 86400;
    // Integer division truncates toward zero, so negative times are rounded down by hand: -1 gives
    // -((1 + 86399) / 86400) = -1.
    return unixSeconds >= 0 ? unixSeconds / kDay : -((-unixSeconds + kDay - 1) / kDay);
}

platform::Result<std::unique_ptr<Store>> openStore(const std::string& sqlitePath,
                                                   const std::string& databaseUrl)
{
    if (databaseUrl.starts_with("postgresql://") || databaseUrl.starts_with("postgres://"))
        return makePgStore(databaseUrl);
    // SQLite is reached only with an empty address.
    if (!databaseUrl.empty())
        return platform::Result<std::unique_ptr<Store>>::failure(
            "the database address is neither postgresql:// nor postgres://");
    return SqliteStore::make(sqlitePath);
}

} // namespace cloudsvc
