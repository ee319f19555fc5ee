#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"
#include "platform/display/PngDecoder.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform::loading {

// Decoding begun on the runtime's worker threads before the loop asks for it. The loop asks the
// same questions as ever, through lzmaUncompress and decodePng here: an answer made ahead from
// exactly those bytes (and that limit) is taken, waited for while a worker is still at it, and
// any other is worked out on the spot. What the loop gets, and in which order, does not change;
// only how long it waits. Without a runtime nothing runs ahead.
class DecodeAhead {
public:
    // Packed files of the application folder, an LZMA stream holding one AMF3 object: read now,
    // unpacked on the workers within maxUnpacked, and the PNG files among the object's byte
    // arrays decoded within maxSide. Addresses as UrlLoader takes them, in the order the loop
    // will ask; remote ones and files that cannot be read are left to their loads, which
    // report them. A file already waiting is not scheduled twice.
    static void packedFiles(const std::vector<std::string>& addresses, std::size_t maxUnpacked, int maxSide);
    // One PNG file.
    static void png(std::shared_ptr<const Bytes> file, int maxSide);

    // As platform::lzmaUncompress and PngDecoder::decode.
    static Result<Bytes> lzmaUncompress(const Bytes& data, std::size_t maxOutput);
    static Result<display::PngDecoder::Image> decodePng(std::span<const std::uint8_t> bytes, int maxSide);

    // Drops what was made ahead and never asked for.
    static void forget();
    // Answers made or being made ahead, not yet asked for.
    static std::size_t waiting();
};

} // namespace platform::loading
