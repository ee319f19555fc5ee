#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"
#include "platform/display/BitmapData.hpp"

namespace platform::display {

// The runtime's JPEG encoder: baseline JPEG of a bitmap, alpha dropped.
class JpegEncoder {
public:
    static constexpr int DEFAULT_QUALITY = 80;
    // The format's own limit on each side.
    static constexpr int MAX_SIDE = 65535;

    JpegEncoder() = delete;

    // Quality 1 (smallest) to 100 (best), held within that range. Fails for an empty bitmap, one
    // whose pixels do not match its size, or a side beyond the format's limit.
    static Result<Bytes> encode(const BitmapData& bitmap, int quality = DEFAULT_QUALITY);
};

} // namespace platform::display
