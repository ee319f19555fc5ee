// Reads arbitrary bytes as a gettext catalogue; a catalogue that reads must answer lookups
// without leaving its buffer, and a failure must say why.

#include "platform/text/MoCatalogue.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const platform::Bytes bytes(data, data + size);
    auto catalogue = platform::text::MoCatalogue::parse(bytes);
    if (!catalogue) {
        if (catalogue.error().empty())
            std::abort();
        return 0;
    }
    const auto& mo = catalogue.value();
    // Keys the seeds hold, and a few taken from the input itself.
    // A key never reads as nothing.
    for (const char* key : {"HELLO", "RACE", "RACES", "MISSING"})
        if (mo.translate(key).empty())
            std::abort();
    if (!mo.translate("").empty())
        std::abort();
    mo.translateInContext("menu", "PLAY");
    for (std::size_t at = 0; at + 8 <= size && at < 256; at += 8)
        mo.translate(std::string(reinterpret_cast<const char*>(data) + at, 8));
    return 0;
}
