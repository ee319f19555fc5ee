#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"
#include "utils/cloud/CloudDataLimits.hpp"

namespace bramble {

// The save object inside an envelope that verified: Base64, LZMA, ROT128, then one AMF3 value.
// Every step is bounded by the limits; a payload that does not read back is a failure whose
// message says which step refused it (and a warning in the log), never a crash.
platform::Result<platform::Value> decodeCloudData(const platform::Value& envelope,
                                                  const CloudDataLimits& limits = {});

} // namespace bramble
