#pragma once

#include "platform/core/Value.hpp"

namespace bramble {

// Whether the envelope's hash is the signature of its payload under the salt of its index.
// Every defect (no envelope, no payload or hash, an index outside 0 to 6, a changed payload, a
// hash in another case, a payload over the size cap) answers false; none raises an error.
bool verifyCloudData(const platform::Value& envelope);

} // namespace bramble
