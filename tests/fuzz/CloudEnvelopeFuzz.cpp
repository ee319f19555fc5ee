// Reads arbitrary bytes as a cloud-data envelope and checks it, then decodes it. The first byte
// picks what the rest is: 'j' the envelope as JSON text, 'b' the payload's Base64 text, anything
// else the compressed payload's bytes, so that every step of the decoding is reached. A decoded
// save must encode into an envelope that verifies and decodes to the same AMF3 again.

#include "platform/core/Amf3Writer.hpp"
#include "platform/core/Base64.hpp"
#include "platform/core/Json.hpp"
#include "platform/storage/Settings.hpp"
#include "utils/cloud/decodeCloudData.hpp"
#include "utils/cloud/encodeCloudData.hpp"
#include "utils/cloud/verifyCloudData.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void useKnownSalts()
{
    static const bool done = [] {
        const char* salts[] = {"Salt#Zero-0000", "Salt#One-1111",  "Salt#Two-2222", "Salt#Three-333",
                               "Salt#Four-4444", "Salt#Five-5555", "Salt#Six-66666"};
        for (int n = 0; n < 7; ++n)
            platform::storage::Settings::overrideForTest("cloud.salt." + std::to_string(n), salts[n]);
        return true;
    }();
    (void)done;
}

platform::Value envelopeOf(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return platform::Value(nullptr);
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0]) {
    case 'j': {
        auto parsed = platform::parseJson(rest);
        return parsed ? parsed.value() : platform::Value(nullptr);
    }
    case 'b':
        return platform::Value::object({{"save", std::string(rest)}});
    default:
        return platform::Value::object(
            {{"save", platform::base64Encode(platform::Bytes(data + 1, data + size))}});
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    useKnownSalts();
    const platform::Value envelope = envelopeOf(data, size);
    bramble::verifyCloudData(envelope);

    bramble::CloudDataLimits limits;
    limits.maxUncompressed = 4u << 20;
    limits.amf = {.maxDepth = 64, .maxNodes = 200'000, .maxTextBytes = 4u << 20};
    auto save = bramble::decodeCloudData(envelope, limits);
    if (!save) {
        if (save.error().empty())
            std::abort();
        return 0;
    }
    const platform::Bytes written = platform::writeAmf3(save.value());
    const platform::Value again = bramble::encodeCloudData(save.value());
    if (!bramble::verifyCloudData(again)) {
        std::fprintf(stderr, "a fresh envelope does not verify\n");
        std::abort();
    }
    bramble::CloudDataLimits roomier = limits;
    roomier.amf.maxNodes *= 2;
    roomier.amf.maxTextBytes *= 2;
    roomier.maxUncompressed = written.size() + 1;
    auto back = bramble::decodeCloudData(again, roomier);
    if (!back || platform::writeAmf3(back.value()) != written) {
        std::fprintf(stderr, "a decoded save does not travel again: %s\n", back.error().c_str());
        std::abort();
    }
    return 0;
}
