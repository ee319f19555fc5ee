/*
 * Reads a plain value out of a type-erased payload without copying it or throwing on another type.
 */
#include "controllers/events/eventValue.hpp"

namespace bramble {

const platform::Value& eventValue(const std::any& data)
{
    if (const auto* value = std::any_cast<platform::Value>(&data))
        return *value;
    // Static, so the reference returned for a missing value outlives the call.
    static const platform::Value none;
    return none;
}

} // namespace bramble
