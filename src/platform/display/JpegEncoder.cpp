/*
 * Checks a bitmap's dimensions and buffer length, then has stb_image_write compress it, collecting
 * the output through appendTo.
 */
#include "platform/display/JpegEncoder.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

// The one place the encoder's code is compiled; static so it cannot clash with another copy.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace platform::display {

namespace {

// The encoder hands over its output in pieces; each is appended to the Bytes object passed as
// context.
void appendTo(void* context, void* data, int size)
{
    auto* out = static_cast<Bytes*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

Result<Bytes> JpegEncoder::encode(const BitmapData& bitmap, int quality)
{
    if (bitmap.width <= 0 || bitmap.height <= 0)
        return Result<Bytes>::failure("JpegEncoder: the bitmap is empty");
    if (bitmap.width > MAX_SIDE || bitmap.height > MAX_SIDE)
        return Result<Bytes>::failure("JpegEncoder: " + std::to_string(bitmap.width) + " x " +
                                      std::to_string(bitmap.height) + " is beyond JPEG's size limit");
    // Widened before multiplying, since a bitmap at the size limit needs 65535 × 65535 × 4 bytes,
    // more than a 32-bit int holds. The sides are known to be positive here, so the casts cannot
    // wrap.
    const std::size_t expected =
        static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * 4;
    if (bitmap.rgba.size() != expected)
        return Result<Bytes>::failure("JpegEncoder: the pixels do not match the bitmap's size");
    Bytes out;
    // The 4 is the number of bytes per pixel in the input. A quality of 0 becomes 1, and 150
    // becomes 100.
    const int written = stbi_write_jpg_to_func(appendTo, &out, bitmap.width, bitmap.height, 4,
                                               bitmap.rgba.data(), std::clamp(quality, 1, 100));
    if (!written || out.empty())
        return Result<Bytes>::failure("JpegEncoder: the encoder gave nothing");
    return out;
}

} // namespace platform::display
