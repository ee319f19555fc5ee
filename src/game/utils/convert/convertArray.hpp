#pragma once

#include "platform/core/Value.hpp"

#include <vector>

namespace bramble {

// The elements of a plain list, each through convert, in order; anything but an array gives an
// empty list. The typed converters share it.
template <class T, class Convert> std::vector<T> convertArray(const platform::Value& list, Convert convert)
{
    std::vector<T> out;
    out.reserve(list.items().size());
    for (const platform::Value& element : list.items())
        out.push_back(convert(element));
    return out;
}

} // namespace bramble
