// Reads arbitrary bytes as JSON text: what reads must write, and what it writes must read back to
// the same value and the same text.

#include "platform/core/Json.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = platform::parseJson(text);
    if (!parsed.ok()) {
        if (parsed.error().empty())
            std::abort();
        return 0;
    }
    std::string written = platform::toJson(parsed.value());
    auto again = platform::parseJson(written);
    if (!again.ok() || again.value() != parsed.value() || platform::toJson(again.value()) != written)
        std::abort();
    return 0;
}
