/*
 * Generates PNGs with libpng and checks PngDecoder against stb_image, which is compiled into this
 * file as static functions with its PNG reader alone. writePng() builds the file in memory from a
 * Form, oracle() gives the expected RGBA bytes, and the decoder must match them exactly. The other
 * tests take such a file and lower the size limit, damage the bytes or decode it from several
 * threads. Since both the noise and the forms are fixed, a failure can be repeated.
 */
#include "platform/display/PngDecoder.hpp"

#include <gtest/gtest.h>
#include <png.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <csetjmp>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace platform::display {
namespace {

// A PNG of any colour type, depth and interlacing, written through libpng with noise for
// pixels, and a palette and transparency where the type has them.
struct Form {
    const char* what;
    int colour;
    int depth;
    bool interlaced = false;
    // For a palette this means a table of alpha values, and for grey or rgb one colour that counts
    // as transparent.
    bool transparency = false;
};

void appendTo(png_structp png, png_bytep data, png_size_t size)
{
    // The pointer is the output buffer handed to png_set_write_fn. libpng calls this for piece
    // after piece, so the data is appended.
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

Bytes writePng(const Form& form, int width, int height)
{
    // A palette image falls through to 1, as each pixel is a single index.
    const int channels = form.colour == PNG_COLOR_TYPE_GRAY         ? 1
                         : form.colour == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                         : form.colour == PNG_COLOR_TYPE_RGB        ? 3
                         : form.colour == PNG_COLOR_TYPE_RGBA       ? 4
                                                                    : 1;
    // Rounds up to whole bytes, since pixels below 8 bits are packed: 13 pixels of 1 bit need (13
    // + 7) / 8 = 2 bytes.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * channels * form.depth + 7) / 8;
    std::vector<Bytes> rows(static_cast<std::size_t>(height), Bytes(rowBytes));
    // Colour type and depth go into the seed, so the forms get different noise that is still the
    // same on each run.
    std::uint32_t state = 2024u + static_cast<std::uint32_t>(form.colour * 31 + form.depth);
    for (Bytes& row : rows)
        for (auto& byte : row) {
            state = state * 1103515245u + 12345u;
            byte = static_cast<std::uint8_t>(state >> 24);
        }
    // These point into rows, which must not be resized or freed until the image is written.
    std::vector<png_bytep> pointers;
    for (Bytes& row : rows)
        pointers.push_back(row.data());

    // Everything with a destructor exists before the jump target.
    Bytes out;
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here, where setjmp then returns non-zero. The write
    // struct is freed on this path as well as at the normal end.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << form.what << ": libpng cannot write it";
        return {};
    }
    png_set_write_fn(png, &out, appendTo, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), form.depth,
                 form.colour, form.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (form.colour == PNG_COLOR_TYPE_PALETTE) {
        // One entry for each index the depth can hold, so no noise pixel points past the palette.
        // The products wrap at 256: entry 8 has 8 * 37 = 296, stored as 40.
        for (int i = 0; i < (1 << form.depth); ++i)
            palette.push_back({static_cast<png_byte>(i * 37), static_cast<png_byte>(255 - i * 11),
                               static_cast<png_byte>(i * 5)});
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        if (form.transparency) {
            // Covers the first half of the palette; PNG treats entries without an alpha as opaque.
            // With 4 bits that is 8 values for 16 colours, starting 0, 60, 120.
            for (int i = 0; i < static_cast<int>(palette.size()) / 2; ++i)
                alphas.push_back(static_cast<png_byte>(i * 60));
            png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
        }
    } else if (form.transparency) {
        png_color_16 key{};
        // libpng reads the grey value for grey images and the other three for rgb, so one key
        // serves both.
        key.gray = 1;
        key.red = 200, key.green = 3, key.blue = 77;
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    // Writes the header chunks set so far, so the palette and transparency have to be in place
    // before it.
    png_write_info(png, info);
    // Takes whole rows even for an interlaced image and makes the Adam7 passes itself.
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// What an independent decoder makes of it, as RGBA.
Bytes oracle(const Bytes& png, int& width, int& height)
{
    int channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels, 4);
    if (!pixels)
        return {};
    Bytes out(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return out;
}

TEST(PngDecoder, EveryColourTypeDepthAndInterlacingBecomesTheSameRgbaAsAnotherDecoderSays)
{
    const std::vector<Form> forms = {
        {"grey 1 bit", PNG_COLOR_TYPE_GRAY, 1},
        {"grey 2 bits", PNG_COLOR_TYPE_GRAY, 2},
        {"grey 4 bits", PNG_COLOR_TYPE_GRAY, 4},
        {"grey 8 bits", PNG_COLOR_TYPE_GRAY, 8},
        {"grey 16 bits", PNG_COLOR_TYPE_GRAY, 16},
        {"grey with a transparent shade", PNG_COLOR_TYPE_GRAY, 8, false, true},
        {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"grey and alpha, 16 bits", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
        {"rgb", PNG_COLOR_TYPE_RGB, 8},
        {"rgb, 16 bits", PNG_COLOR_TYPE_RGB, 16},
        {"rgb with a transparent colour", PNG_COLOR_TYPE_RGB, 8, false, true},
        {"palette 1 bit", PNG_COLOR_TYPE_PALETTE, 1},
        {"palette 4 bits with transparency", PNG_COLOR_TYPE_PALETTE, 4, false, true},
        {"palette 8 bits", PNG_COLOR_TYPE_PALETTE, 8},
        {"rgba", PNG_COLOR_TYPE_RGBA, 8},
        {"rgba, 16 bits", PNG_COLOR_TYPE_RGBA, 16},
        {"rgba interlaced", PNG_COLOR_TYPE_RGBA, 8, true},
        {"palette interlaced", PNG_COLOR_TYPE_PALETTE, 2, true, true},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.what);
        // A width of 13 leaves unused bits at the end of each row at 1, 2 and 4 bits, which a
        // decoder must skip. At 2 bits a row is 26 bits in 4 bytes.
        const Bytes png = writePng(form, 13, 7);
        int width = 0;
        int height = 0;
        // For 16-bit files stb_image keeps the high byte of each sample, so an exact match
        // requires the decoder to reduce them in the same way.
        const Bytes expected = oracle(png, width, height);
        ASSERT_FALSE(expected.empty());
        auto decoded = PngDecoder::decode(png, 64);
        ASSERT_TRUE(decoded) << decoded.error();
        EXPECT_EQ(decoded.value().width, 13);
        EXPECT_EQ(decoded.value().height, 7);
        EXPECT_EQ(decoded.value().rgba, expected);
    }
}

TEST(PngDecoder, TheHeaderIsCheckedBeforeAnythingIsDecoded)
{
    const Bytes png = writePng({"rgba", PNG_COLOR_TYPE_RGBA, 8}, 40, 3);
    // The limit is inclusive: a width of 40 passes at 40 and fails at 39, for size() and decode()
    // alike.
    auto size = PngDecoder::size(png, 40);
    ASSERT_TRUE(size) << size.error();
    EXPECT_EQ(size.value().width, 40);
    EXPECT_EQ(size.value().height, 3);
    EXPECT_FALSE(PngDecoder::size(png, 39));
    EXPECT_FALSE(PngDecoder::decode(png, 39));
    // Twenty bytes hold the signature, the chunk's length and type, and the width, but stop before
    // the height.
    EXPECT_FALSE(PngDecoder::size(Bytes(png.begin(), png.begin() + 20), 40));
}

TEST(PngDecoder, DamageAnywhereInThePixelsIsAFailureWithItsReason)
{
    const Bytes png = writePng({"rgb", PNG_COLOR_TYPE_RGB, 8}, 30, 30);
    struct Row {
        const char* what;
        Bytes bytes;
    };
    Bytes badCrc = png;
    // The file ends with 12 bytes of IEND, preceded by the 4-byte checksum of the IDAT, so this is
    // the fourth byte from the end of its data.
    badCrc[png.size() - 20] ^= 0x01; // inside the last IDAT: its checksum no longer matches
    Bytes cutShort(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() - 30));
    // All pixels are present here, yet a file without its closing chunk must still be refused.
    Bytes noEnd(png.begin(), png.end() - 12); // IEND missing
    const std::vector<Row> rows = {
        {"a pixel byte changed", badCrc}, {"cut short", cutShort}, {"no end", noEnd}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto decoded = PngDecoder::decode(row.bytes, 64);
        ASSERT_FALSE(decoded);
        // Searching backwards from position 0 is a test for the prefix. It is five characters
        // long, so a longer text means a reason follows it.
        EXPECT_EQ(decoded.error().rfind("PNG: ", 0), 0u) << decoded.error();
        EXPECT_GT(decoded.error().size(), 5u);
    }
}

TEST(PngDecoder, DecodesOnSeveralThreadsAtOnce)
{
    const Bytes png = writePng({"rgba", PNG_COLOR_TYPE_RGBA, 8}, 64, 64);
    const Bytes expected = PngDecoder::decode(png, 64).value().rgba;
    std::vector<int> same(4, 0);
    std::vector<std::thread> threads;
    // Each thread adds to its own int, so the counters need no lock, and they are read after all
    // threads are joined. The index is captured by value because the loop goes on changing it.
    for (std::size_t t = 0; t < same.size(); ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i)
                same[t] += PngDecoder::decode(png, 64).value().rgba == expected;
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(same, std::vector<int>(4, 20));
}

} // namespace
} // namespace platform::display
