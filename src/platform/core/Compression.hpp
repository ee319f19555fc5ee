#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <cstddef>

namespace platform {

// Readers refuse to produce more than this unless told otherwise.
inline constexpr std::size_t kDefaultMaxUncompressed = std::size_t{256} << 20;

// The zlib format (with its header and checksum), as the runtime's default compress() writes it.
Bytes zlibCompress(const Bytes& data);
// Truncated, corrupt or trailing input, or output beyond maxOutput, is a failure.
Result<Bytes> zlibUncompress(const Bytes& data, std::size_t maxOutput = kDefaultMaxUncompressed);

// The runtime's LZMA byte-array form: 5 bytes of coder properties, the uncompressed length as a
// 64-bit little-endian integer, then the raw stream without an end marker.
Bytes lzmaCompress(const Bytes& data);
// Reads that form, and also the one with an unknown length (all ones) and an end marker. The
// length field is only trusted to be checked: output grows as it decodes, up to maxOutput.
Result<Bytes> lzmaUncompress(const Bytes& data, std::size_t maxOutput = kDefaultMaxUncompressed);

} // namespace platform
