#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bramble {

// The envelope's salts sit at positions 0 to 6 of the cloud settings.
inline constexpr int CLOUD_DATA_SALT_COUNT = 7;
inline constexpr const char* CLOUD_DATA_HASH_VERSION = "1.0.0";

// The signature of an envelope's payload under the salt at `index`: the SHA-1, in lower-case
// hexadecimal, of the payload reversed, the salt, and the payload's length in decimal. None when
// no salt has that index.
std::optional<std::string> cloudDataSignature(std::string_view save, int index);

} // namespace bramble
