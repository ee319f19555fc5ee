#pragma once

#include <cstdint>

namespace bramble {

// The current Unix time in whole seconds, rounded down, from the installed clock.
std::int64_t getTimeStamp();

} // namespace bramble
