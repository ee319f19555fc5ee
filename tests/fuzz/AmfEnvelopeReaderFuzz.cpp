// Reads arbitrary bytes as a remoting packet; every packet that reads must write, and what is
// written must read back and write to the same bytes again.

#include "platform/net/AmfEnvelope.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const platform::AmfLimits limits{.maxDepth = 64, .maxNodes = 200'000, .maxTextBytes = 4u << 20};
    const platform::AmfLimits again{.maxDepth = 64, .maxNodes = 400'000, .maxTextBytes = 8u << 20};

    auto packet = platform::net::readAmfPacket(data, size, limits);
    if (!packet) {
        if (packet.error().empty())
            std::abort();
        return 0;
    }
    platform::Bytes written = platform::net::writeAmfPacket(packet.value());
    auto back = platform::net::readAmfPacket(written, again);
    if (!back) {
        std::fprintf(stderr, "written packet does not read back: %s\n", back.error().c_str());
        std::abort();
    }
    if (platform::net::writeAmfPacket(back.value()) != written) {
        std::fprintf(stderr, "written packet does not write back the same\n");
        std::abort();
    }
    return 0;
}
