#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace bramble {

// A new list with the same elements; no list stays no list.
std::optional<std::vector<std::int32_t>> cloneVectorInt(const std::optional<std::vector<std::int32_t>>& list);

} // namespace bramble
