#pragma once

#include "platform/core/Value.hpp"

#include <cstdint>
#include <vector>

namespace bramble {

// Every element as an unsigned 32-bit integer (fraction cut, wrapped, not a number 0), in
// order; colour texts such as "0xFF9C39" arrive as their hexadecimal value. Anything but an
// array gives an empty list.
std::vector<std::uint32_t> arrayToVectorUint(const platform::Value& list);

} // namespace bramble
