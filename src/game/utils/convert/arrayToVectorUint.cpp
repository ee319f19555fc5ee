/*
 * Delegates the walk to convertArray, with a lambda over Value::toUInt deciding how an element
 * becomes unsigned.
 */
#include "utils/convert/arrayToVectorUint.hpp"

#include "utils/convert/convertArray.hpp"

namespace bramble {

std::vector<std::uint32_t> arrayToVectorUint(const platform::Value& list)
{
    return convertArray<std::uint32_t>(list, [](const platform::Value& v) { return v.toUInt(); });
}

} // namespace bramble
