#include "utils/getTimeStamp.hpp"

#include "platform/core/Clock.hpp"

#include <cmath>

namespace bramble {

std::int64_t getTimeStamp()
{
    // Divided rather than multiplied by 0.001, so a whole second never reads as the one before.
    return static_cast<std::int64_t>(std::floor(platform::clock().wallMs() / 1000.0));
}

} // namespace bramble
