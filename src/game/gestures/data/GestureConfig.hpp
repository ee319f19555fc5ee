#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace bramble {

// One setting of a description: null, a flag, a number, or the "shouldReceiveTouch" predicate.
using GestureConfigValue = std::variant<std::nullptr_t, bool, double, std::function<bool()>>;
using GestureConfig = std::map<std::string, GestureConfigValue, std::less<>>;

} // namespace bramble
