#include "PgStore.hpp"

namespace cloudsvc {

// Stands in until the PostgreSQL engine is built.
platform::Result<std::unique_ptr<Store>> makePgStore(const std::string&)
{
    return platform::Result<std::unique_ptr<Store>>::failure("PostgreSQL is not supported by this build");
}

} // namespace cloudsvc
