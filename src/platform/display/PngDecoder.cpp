/*
 * Turns PNG bytes into RGBA rows with libpng. decode first has size check the header by hand, so
 * the pixel buffer is allocated only for a picture within the cap. It then sets up the libpng
 * structs and hands them to readRows, which does all the work that can fail by a long jump. libpng
 * pulls its input through readBytes and reports through onError, both of which reach the caller's
 * Reading by pointer.
 */
#include "platform/display/PngDecoder.hpp"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

namespace platform::display {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t bigEndian32(const std::uint8_t* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// What libpng's callbacks share with the decoding call. libpng reports a fatal error by
// jumping back to the decoding call, so nothing with a destructor may live between the jump
// and its target: the state is set up before, and the message is a plain buffer.
struct Reading {
    // A view only: the caller's bytes must outlive the decoding. The position never passes their
    // end.
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
    char message[160] = {};
};

void readBytes(png_structp png, png_bytep out, png_size_t count)
{
    auto* reading = static_cast<Reading*>(png_get_io_ptr(png));
    // Comparing with what is left cannot wrap, as adding count to the position could. With 100
    // bytes and the position at 96, a request for 8 exceeds the remaining 4 and fails. png_error
    // does not return, so the copy below runs only when the bytes are there.
    if (count > reading->bytes.size() - reading->at)
        png_error(png, "truncated file");
    std::memcpy(out, reading->bytes.data() + reading->at, count);
    reading->at += count;
}

// libpng requires that an error handler never returns. The jump lands in the setjmp of readRows,
// which then sees 1 instead of 0.
[[noreturn]] void onError(png_structp png, png_const_charp message)
{
    auto* reading = static_cast<Reading*>(png_get_error_ptr(png));
    // At most 159 characters are copied, so the last byte keeps its initial zero and ends the
    // text.
    std::strncpy(reading->message, message ? message : "decoding failed", sizeof reading->message - 1);
    png_longjmp(png, 1);
}

// Benign trouble (a damaged ancillary chunk): the picture still decodes.
void onWarning(png_structp, png_const_charp) {}

// Frees the libpng structs on every return path of decode, also when only the first of the two
// could be created.
struct ReadStruct {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadStruct() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// Reads the whole picture into rows; false with the reason in the reading's message.
bool readRows(ReadStruct& read, int maxSide, std::vector<png_bytep>& rows, Bytes& rgba, std::size_t rowBytes)
{
    // Must come before the first libpng call that can fail here. Everything declared below is a
    // plain value, so the jump skips no destructor; the vectors belong to the caller for that
    // reason.
    if (setjmp(png_jmpbuf(read.png)))
        return false;
    png_set_user_limits(read.png, static_cast<png_uint_32>(maxSide), static_cast<png_uint_32>(maxSide));
    png_read_info(read.png, read.info);

    const int colour = png_get_color_type(read.png, read.info);
    const int depth = png_get_bit_depth(read.png, read.info);
    // The steps below bring each colour type to four bytes a pixel: samples to 8 bits, palette and
    // grey to RGB, a transparent colour to an alpha channel.
    if (depth == 16)
        png_set_strip_16(read.png);
    if (colour == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(read.png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8)
        png_set_expand_gray_1_2_4_to_8(read.png);
    if (png_get_valid(read.png, read.info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(read.png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(read.png);
    // Pictures without alpha get an opaque fourth byte; those that have alpha keep their own.
    png_set_filler(read.png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(read.png);
    // Applies the conversions to the info struct, so the row size asked for next is the converted
    // one. It must equal the caller's, or libpng would write past the rows in rgba.
    png_read_update_info(read.png, read.info);
    if (png_get_rowbytes(read.png, read.info) != rowBytes)
        png_error(read.png, "unexpected row size after conversion");

    for (std::size_t y = 0; y < rows.size(); ++y)
        rows[y] = rgba.data() + rowBytes * y;
    png_read_image(read.png, rows.data());
    // Reads on to the end chunk, so a file cut off after its pixels fails too.
    png_read_end(read.png, nullptr);
    return true;
}

} // namespace

// The 33 bytes required are the signature (8), the chunk's length (4) and name (4), its data (13)
// and its checksum (4). Width therefore starts at 8 + 4 + 4 = 16 and height at 20.
Result<PngDecoder::Size> PngDecoder::size(std::span<const std::uint8_t> bytes, int maxSide)
{
    // Signature, then the IHDR chunk: length 13, "IHDR", width, height.
    if (bytes.size() < 33 || std::memcmp(bytes.data(), kSignature, 8) != 0)
        return Result<Size>::failure("PNG: not a PNG file");
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return Result<Size>::failure("PNG: the header chunk is missing");
    const std::uint32_t width = bigEndian32(bytes.data() + 16);
    const std::uint32_t height = bigEndian32(bytes.data() + 20);
    if (width == 0 || height == 0)
        return Result<Size>::failure("PNG: empty picture");
    // The test for a cap below 1 comes first, so the casts never see a negative number. Passing it
    // also means both sides fit an int.
    if (maxSide < 1 || width > static_cast<std::uint32_t>(maxSide) ||
        height > static_cast<std::uint32_t>(maxSide))
        return Result<Size>::failure("PNG: " + std::to_string(width) + " x " + std::to_string(height) +
                                     " is larger than " + std::to_string(maxSide) + " pixels a side");
    return Size{static_cast<int>(width), static_cast<int>(height)};
}

Result<PngDecoder::Image> PngDecoder::decode(std::span<const std::uint8_t> bytes, int maxSide)
{
    auto header = size(bytes, maxSide);
    if (!header)
        return header.as<Image>();

    Image image;
    image.width = header.value().width;
    image.height = header.value().height;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    image.rgba.resize(rowBytes * rows.size());

    Reading reading;
    reading.bytes = bytes;
    // Declared after reading, so it is destroyed first, while the pointers libpng holds to reading
    // are still valid.
    ReadStruct read;
    read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, onError, onWarning);
    if (read.png)
        read.info = png_create_info_struct(read.png);
    if (!read.png || !read.info)
        return Result<Image>::failure("PNG: cannot start the decoder");
    png_set_read_fn(read.png, &reading, readBytes);
    if (!readRows(read, maxSide, rows, image.rgba, rowBytes))
        return Result<Image>::failure(std::string("PNG: ") + reading.message);
    return image;
}

} // namespace platform::display
