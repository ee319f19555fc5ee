#pragma once

#include "models/vos/IVOBase.hpp"
#include "platform/core/Value.hpp"

#include <memory>
#include <type_traits>
#include <vector>

namespace bramble {

namespace detail {

template <class T> struct IsSharedPtr : std::false_type {
};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
};

template <class T> platform::Value plainElement(const T& element)
{
    if constexpr (std::is_base_of_v<IVOBase, T>) {
        return element.getObject();
    } else if constexpr (IsSharedPtr<T>::value) {
        static_assert(std::is_base_of_v<IVOBase, typename T::element_type>, "only records travel by pointer");
        return element ? element->getObject() : platform::Value(nullptr);
    } else {
        return platform::Value(element);
    }
}

} // namespace detail

// A list as a plain array: records become their plain forms, anything else is copied as it is.
template <class T> platform::Value vectorToArray(const std::vector<T>& list)
{
    platform::Value array = platform::Value::array();
    array.items().reserve(list.size());
    for (const T& element : list)
        array.push(detail::plainElement(element));
    return array;
}

// No list gives an empty array.
template <class T> platform::Value vectorToArray(const std::vector<T>* list)
{
    return list ? vectorToArray(*list) : platform::Value::array();
}

} // namespace bramble
