/*
 * Builds a PNG file in memory from RGBA rows. encode puts a filter byte before each row, deflates
 * the result in one go with zlib, and then writes the signature and the chunks in the order the
 * format demands: header, pixel data, end. putChunk frames each of them with its length and
 * checksum.
 */
#include "platform/display/PngEncoder.hpp"

#include <zlib.h>

#include <algorithm>
#include <new>
#include <stdexcept>

namespace platform::display {

namespace {

// Decoders read IDAT in pieces anyway; no chunk needs to be larger than this.
constexpr std::size_t kMaxChunkData = std::size_t{1} << 20;

void putBe32(Bytes& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the data alone, while the checksum covers the name and the data; typed marks
// where that part begins. Only four characters of the name are written, without its closing zero.
void putChunk(Bytes& out, const char (&type)[5], const std::uint8_t* data, std::size_t size)
{
    putBe32(out, static_cast<std::uint32_t>(size));
    const std::size_t typed = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    putBe32(out,
            static_cast<std::uint32_t>(crc32(0, out.data() + typed, static_cast<uInt>(out.size() - typed))));
}

} // namespace

Bytes PngEncoder::encode(int width, int height, std::span<const std::uint8_t> rgba, int level)
{
    if (width <= 0 || height <= 0 || level < 0 || level > 9)
        throw std::invalid_argument("PngEncoder: a size of at least 1 x 1 and a level from 0 to 9");
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // An exact match is what keeps the row copies below inside rgba.
    if (rgba.size() != rowBytes * static_cast<std::size_t>(height))
        throw std::invalid_argument("PngEncoder: the pixels do not match the size");

    // Each row behind its filter byte, 0: none.
    Bytes rows;
    // A 2 x 2 picture takes (8 + 1) * 2 = 18 bytes.
    rows.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        rows.push_back(0);
        const auto* row = rgba.data() + rowBytes * static_cast<std::size_t>(y);
        rows.insert(rows.end(), row, row + rowBytes);
    }
    // Goes in as the room available and comes back from compress2 as the length used, hence the
    // resize afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    Bytes packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), level) != Z_OK)
        throw std::bad_alloc(); // the bound is exact, so only memory can run out
    packed.resize(packedSize);

    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    putBe32(header, static_cast<std::uint32_t>(width));
    putBe32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, adaptive filters, no interlace
    putChunk(out, "IHDR", header.data(), header.size());
    // The chunks are slices of a single zlib stream, so their order matters. 2.5 MiB of packed
    // data gives two chunks of 1 MiB and one of half that.
    for (std::size_t at = 0; at < packed.size(); at += kMaxChunkData)
        putChunk(out, "IDAT", packed.data() + at, std::min(kMaxChunkData, packed.size() - at));
    putChunk(out, "IEND", nullptr, 0);
    return out;
}

} // namespace platform::display
