#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <string>
#include <string_view>

namespace platform {

// Standard alphabet, "=" padding, one line.
std::string base64Encode(const Bytes& bytes);

// Strict decoding: a character outside the alphabet, padding that is misplaced or too long, or
// leftover bits that are not zero is a failure. Missing padding and ASCII whitespace (line breaks
// included) are accepted, since real peers send both.
Result<Bytes> base64Decode(std::string_view text);

} // namespace platform
