// Reads arbitrary bytes as AMF3 values in one context; every value that reads must write, and
// what is written must read back and write to the same bytes again.

#include "platform/core/Amf3Reader.hpp"
#include "platform/core/Amf3Writer.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const platform::AmfLimits limits{.maxDepth = 64, .maxNodes = 200'000, .maxTextBytes = 4u << 20};
    // Written values are at most as costly to read as the bytes they came from.
    const platform::AmfLimits again{.maxDepth = 64, .maxNodes = 400'000, .maxTextBytes = 8u << 20};
    const auto& externals = platform::Amf3Externals::standard();

    platform::Amf3Reader reader(data, size, externals, limits);
    for (int i = 0; i < 8 && reader.remaining() > 0; ++i) {
        auto value = reader.read();
        if (!value) {
            if (value.error().empty())
                std::abort();
            return 0;
        }
        platform::Bytes written = platform::writeAmf3(value.value(), externals);
        auto back = platform::readAmf3(written, externals, again);
        if (!back) {
            std::fprintf(stderr, "written value does not read back: %s\n", back.error().c_str());
            std::abort();
        }
        if (platform::writeAmf3(back.value(), externals) != written) {
            std::fprintf(stderr, "written value does not write back the same\n");
            std::abort();
        }
    }
    return 0;
}
