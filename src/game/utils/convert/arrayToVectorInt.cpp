/*
 * Delegates the walk to convertArray, with a lambda over Value::toInt deciding how an element
 * becomes an integer.
 */
#include "utils/convert/arrayToVectorInt.hpp"

#include "utils/convert/convertArray.hpp"

namespace bramble {

std::vector<std::int32_t> arrayToVectorInt(const platform::Value& list)
{
    return convertArray<std::int32_t>(list, [](const platform::Value& v) { return v.toInt(); });
}

} // namespace bramble
