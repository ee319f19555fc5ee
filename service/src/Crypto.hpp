#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cloudsvc {

// Lower-case hexadecimal digests of the bytes of a text.
std::string sha1Hex(std::string_view text);
std::string sha256Hex(std::string_view text);
// Lower-case hexadecimal HMAC-SHA256 of a text under a key (both taken as bytes); "" if it fails.
std::string hmacSha256Hex(std::string_view key, std::string_view text);

// Compares in a time that does not depend on where the texts differ.
bool sameSecret(std::string_view a, std::string_view b);

// Hexadecimal of `bytes` random bytes from the system's secure source; "" if it fails.
std::string randomHex(std::size_t bytes);
// A random integer in [1, 2^31 - 1].
std::int32_t randomPositiveInt32();

} // namespace cloudsvc
