#pragma once

#include "platform/core/Value.hpp"

namespace bramble {

// Flips the top bit of every byte, in place: (b + 128) mod 256. Its own inverse, so one call
// scrambles and the next unscrambles. Gives back the buffer it was handed; none stays none.
platform::Bytes* ROT128(platform::Bytes* buffer);

} // namespace bramble
