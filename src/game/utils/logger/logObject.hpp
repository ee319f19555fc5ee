#pragma once

#include "platform/core/Value.hpp"

#include <string>

namespace bramble {

// Writes a value through `log`: a text, number or flag as one line, anything else one line per
// leaf property ("scope :: [ name ] = value"), nested values with their name added to the scope.
void logObject(const platform::Value& value, const std::string& scope = "");

} // namespace bramble
