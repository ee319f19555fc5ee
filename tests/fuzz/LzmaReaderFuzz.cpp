// Reads arbitrary bytes as the runtime's LZMA byte-array form: a failure must say why, and a
// success must respect the cap and the length the header declares.

#include "platform/core/Compression.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kCap = std::size_t{16} << 20;
    platform::Bytes input(data, data + size);
    auto plain = platform::lzmaUncompress(input, kCap);
    if (!plain.ok()) {
        if (plain.error().empty())
            std::abort();
        return 0;
    }
    const platform::Bytes& out = plain.value();
    if (out.size() > kCap)
        std::abort();
    std::uint64_t declared = 0;
    for (int i = 7; i >= 0; --i)
        declared = (declared << 8) | input[5 + i];
    if (declared != UINT64_MAX && declared != out.size())
        std::abort();
    // Small outputs also go through our own writer and back.
    if (out.size() <= 4096) {
        auto again = platform::lzmaUncompress(platform::lzmaCompress(out), kCap);
        if (!again.ok() || again.value() != out)
            std::abort();
    }
    return 0;
}
