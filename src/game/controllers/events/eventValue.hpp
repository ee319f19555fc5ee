#pragma once

#include "platform/core/Value.hpp"

#include <any>

namespace bramble {

// The plain value held by an event whose payload is a plain value; null when it holds
// anything else or nothing.
const platform::Value& eventValue(const std::any& data);

} // namespace bramble
