#include "utils/security/ROT128.hpp"

#include <cstdint>
#include <cstring>

namespace bramble {

platform::Bytes* ROT128(platform::Bytes* buffer)
{
    if (!buffer)
        return nullptr;
    // Adding 128 flips the top bit, so eight bytes go at once; the files were always scrambled
    // from the last byte to the first, which gives the same bytes as this order.
    constexpr std::uint64_t kTopBits = 0x8080808080808080ull;
    std::uint8_t* p = buffer->data();
    std::size_t n = buffer->size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        word ^= kTopBits;
        std::memcpy(p + i, &word, 8);
    }
    for (; i < n; ++i)
        p[i] ^= 0x80;
    return buffer;
}

} // namespace bramble
