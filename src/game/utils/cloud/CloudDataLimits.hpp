#pragma once

#include "platform/core/AmfBudget.hpp"

#include <cstddef>

namespace bramble {

// How much reading one cloud-data envelope may take. A whole save is a few tens of kilobytes,
// so these leave ample room while keeping a hostile envelope from eating the device's memory.
struct CloudDataLimits {
    // Base64 characters of the payload.
    std::size_t maxSaveText = std::size_t{16} << 20;
    // Bytes the payload may uncompress to.
    std::size_t maxUncompressed = std::size_t{32} << 20;
    platform::AmfLimits amf{.maxDepth = 64, .maxNodes = 1'000'000, .maxTextBytes = std::size_t{32} << 20};
};

} // namespace bramble
