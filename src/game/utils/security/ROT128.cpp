#include "utils/security/ROT128.hpp"

#include <cstdint>

namespace bramble {

platform::Bytes* ROT128(platform::Bytes* buffer)
{
    if (!buffer)
        return nullptr;
    // Last to first, as the scrambled files were always made; the order does not change the result.
    for (auto it = buffer->rbegin(); it != buffer->rend(); ++it)
        *it = static_cast<std::uint8_t>(*it + 128);
    return buffer;
}

} // namespace bramble
