#pragma once

#include "platform/core/Value.hpp"

namespace bramble {

// False for null and for a missing value; true for anything else, 0, false and "" included.
bool hasObject(const platform::Value& value);

} // namespace bramble
