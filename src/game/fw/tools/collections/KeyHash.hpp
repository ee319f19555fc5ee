#pragma once

#include "platform/core/Value.hpp"

#include <cstddef>
#include <functional>
#include <string>

namespace bramble {

// The hash the game's collections use: std::hash where the type has one, and a hash of
// platform::Value that agrees with its equality (ints and doubles by numeric value).
template <class T> struct KeyHash {
    std::size_t operator()(const T& v) const requires requires(const T& x) { std::hash<T>{}(x); }
    {
        return std::hash<T>{}(v);
    }
};

template <> struct KeyHash<platform::Value> {
    std::size_t operator()(const platform::Value& v) const
    {
        using Type = platform::Value::Type;
        switch (v.type()) {
        case Type::Bool:
            return std::hash<bool>{}(v.asBool());
        case Type::Int:
        case Type::Double: {
            double d = v.asDouble();
            return std::hash<double>{}(d == 0 ? 0.0 : d); // 0 and -0 are equal
        }
        case Type::String:
        case Type::Xml:
            return std::hash<std::string>{}(v.asString()) ^ static_cast<std::size_t>(v.type());
        case Type::Date:
            return std::hash<double>{}(v.dateMs());
        default:
            return static_cast<std::size_t>(v.type()) * 31 + v.size();
        }
    }
};

template <class T>
concept KeyHashable = requires(const T& v)
{
    {
        KeyHash<T>{}(v)
        } -> std::convertible_to<std::size_t>;
};

} // namespace bramble
