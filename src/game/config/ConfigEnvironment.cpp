/*
 * Decides when cached configuration is stale and which known environment name applies.
 */
#include "config/ConfigEnvironment.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/EnvironmentTypes.hpp"

namespace bramble {

bool ConfigEnvironment::needsFill()
{
    const std::string& environment = ConfigApplication::ENVIRONMENT;
    // The raw name is compared, not the one from current(), so switching between two unknown names
    // still refills; an empty name refills at every read.
    if (!_filledFor.empty() && _filledFor == environment)
        return false;
    _filledFor = environment;
    return true;
}

std::string ConfigEnvironment::current()
{
    const std::string& environment = ConfigApplication::ENVIRONMENT;
    if (environment == EnvironmentTypes::DEV || environment == EnvironmentTypes::PREPROD)
        return environment;
    return EnvironmentTypes::PROD;
}

} // namespace bramble
