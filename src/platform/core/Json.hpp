#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Deep enough for any document the game or its peers write, shallow enough for the stack.
inline constexpr std::size_t kJsonMaxDepth = 512;

// Reads JSON text into a value: objects keep the text's key order (a repeated key keeps its first
// place and its last value), integers that fit 64 bits become ints, other numbers doubles.
// Malformed, truncated or too deeply nested text is a failure.
Result<Value> parseJson(std::string_view text, std::size_t maxDepth = kJsonMaxDepth);

// Writes a value as the runtime's JSON writer does: undefined members of objects are left out and
// undefined items of arrays written as null; NaN and the infinities as null; dates as their
// milliseconds; byte arrays as arrays of numbers; XML as its text; dictionaries as objects keyed by
// the text of their keys. Invalid UTF-8 in strings is replaced by U+FFFD. An indent of 1 to 10
// spaces lays the text out on lines.
std::string toJson(const Value& value, int indent = 0);

} // namespace platform
