/*
 * Delegates the walk to convertArray, with a lambda over Value::toNumber deciding how an element
 * becomes a double.
 */
#include "utils/convert/arrayToVectorNumber.hpp"

#include "utils/convert/convertArray.hpp"

namespace bramble {

std::vector<double> arrayToVectorNumber(const platform::Value& list)
{
    return convertArray<double>(list, [](const platform::Value& v) { return v.toNumber(); });
}

} // namespace bramble
