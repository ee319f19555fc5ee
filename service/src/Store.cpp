#include "Store.hpp"

#include "PgStore.hpp"
#include "SqliteStore.hpp"

namespace cloudsvc {

platform::Result<std::unique_ptr<Store>> openStore(const std::string& sqlitePath,
                                                   const std::string& databaseUrl)
{
    if (databaseUrl.starts_with("postgresql://") || databaseUrl.starts_with("postgres://"))
        return makePgStore(databaseUrl);
    if (!databaseUrl.empty())
        return platform::Result<std::unique_ptr<Store>>::failure(
            "the database address is neither postgresql:// nor postgres://");
    return SqliteStore::make(sqlitePath);
}

} // namespace cloudsvc
