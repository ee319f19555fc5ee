#include "utils/convert/arrayToVectorInt.hpp"

namespace bramble {

std::vector<std::int32_t> arrayToVectorInt(const platform::Value& list)
{
    std::vector<std::int32_t> out;
    out.reserve(list.items().size());
    for (const platform::Value& element : list.items())
        out.push_back(element.toInt());
    return out;
}

} // namespace bramble
