/*
 * Returning the reference by value makes the copy, elements included.
 */
#include "utils/clone/cloneVectorNumber.hpp"

namespace bramble {

std::optional<std::vector<double>> cloneVectorNumber(const std::optional<std::vector<double>>& list)
{
    return list;
}

} // namespace bramble
