#pragma once

#include "platform/core/Value.hpp"

#include <cstdint>
#include <vector>

namespace bramble {

// Every element as a 32-bit integer (fraction cut, wrapped, not a number 0), in order;
// anything but an array gives an empty list.
std::vector<std::int32_t> arrayToVectorInt(const platform::Value& list);

} // namespace bramble
