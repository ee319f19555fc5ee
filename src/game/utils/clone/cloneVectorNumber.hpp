#pragma once

#include <optional>
#include <vector>

namespace bramble {

// A new list with the same elements; no list stays no list.
std::optional<std::vector<double>> cloneVectorNumber(const std::optional<std::vector<double>>& list);

} // namespace bramble
