// Decodes arbitrary text as Base64, and encodes the raw bytes: both ways must agree.

#include "platform/core/Base64.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Any bytes at all, even none, must come back unchanged from encoding and decoding.
    platform::Bytes raw(data, data + size);
    auto back = platform::base64Decode(platform::base64Encode(raw));
    if (!back.ok() || back.value() != raw)
        std::abort();

    auto decoded = platform::base64Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!decoded.ok()) {
        if (decoded.error().empty())
            std::abort();
        return 0;
    }
    // Four characters carry at most three bytes, so 8 characters give no more than 6; the division
    // rounds down, as 7 give at most 5.
    if (decoded.value().size() > size * 3 / 4)
        std::abort();
    // Only bytes are compared.
    auto again = platform::base64Decode(platform::base64Encode(decoded.value()));
    if (!again.ok() || again.value() != decoded.value())
        std::abort();
    return 0;
}
