#pragma once

#include "platform/core/Value.hpp"

namespace bramble {

// The cloud-data envelope of a save object: {timestamp, index, save, hash, hashVersion,
// tmp_credits}. The payload is the object in AMF3, scrambled with ROT128, LZMA-compressed and in
// Base64; it is signed with the salt at a position drawn from 0 to 6.
platform::Value encodeCloudData(const platform::Value& object);

} // namespace bramble
