#pragma once

#include "platform/core/Value.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace bramble {

// What "null" means for a type held in the game's collections. Types without a null state
// (texts, numbers, records held by value) are never null.
template <class T> struct NullTrait {
    static bool isNull(const T& v)
    {
        if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>)
            return v == nullptr;
        else
            return false;
    }
};

template <class T> struct NullTrait<std::shared_ptr<T>> {
    static bool isNull(const std::shared_ptr<T>& v) { return v == nullptr; }
};

template <class T> struct NullTrait<std::weak_ptr<T>> {
    static bool isNull(const std::weak_ptr<T>& v) { return v.expired(); }
};

template <class T> struct NullTrait<std::unique_ptr<T>> {
    static bool isNull(const std::unique_ptr<T>& v) { return v == nullptr; }
};

template <class R, class... A> struct NullTrait<std::function<R(A...)>> {
    static bool isNull(const std::function<R(A...)>& v) { return !v; }
};

template <class T> struct NullTrait<std::optional<T>> {
    static bool isNull(const std::optional<T>& v) { return !v.has_value(); }
};

template <> struct NullTrait<platform::Value> {
    static bool isNull(const platform::Value& v) { return v.isNullish(); }
};

} // namespace bramble
