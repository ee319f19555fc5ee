#pragma once

#include "platform/core/Value.hpp"

#include <string>

namespace bramble {

// Attribution events. Callers call these unconditionally: they do nothing on the web build and on
// a desktop device.
void adjustIOTrackEvent(const std::string& eventToken, const platform::Value& parameters = nullptr);
// Also nothing for an empty token. The value is in euro cents.
void adjustIOTrackRevenue(double value, const std::string& eventToken = "",
                          const platform::Value& parameters = nullptr);

} // namespace bramble
