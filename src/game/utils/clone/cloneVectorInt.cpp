/*
 * Returning the reference by value makes the copy, elements included.
 */
#include "utils/clone/cloneVectorInt.hpp"

namespace bramble {

std::optional<std::vector<std::int32_t>> cloneVectorInt(const std::optional<std::vector<std::int32_t>>& list)
{
    return list;
}

} // namespace bramble
