#pragma once

#include "platform/core/Value.hpp"

#include <vector>

namespace bramble {

// Every element as a real number (texts decimal or "0x" hexadecimal, not a number NaN), in
// order; anything but an array gives an empty list.
std::vector<double> arrayToVectorNumber(const platform::Value& list);

} // namespace bramble
