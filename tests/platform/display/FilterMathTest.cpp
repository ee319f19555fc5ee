/*
 * Checks the pixel arithmetic behind the filters on small RGBA buffers that are changed in place.
 * The blur tests start from one white pixel, so the sum of all alphas must stay near 255 however
 * far it spreads. The colour matrix tests use single pixels whose results can be worked out by
 * hand. The rest covers buffers that do not fit their size, extreme blur values and the padding a
 * blur asks for.
 */
#include "platform/display/FilterMath.hpp"

#include "platform/core/Value.hpp"

#include "platform/display/BlurFilter.hpp"
#include "platform/display/ColorMatrixFilter.hpp"

#include <gtest/gtest.h>

#include <numeric>

using namespace platform::display;
using platform::Bytes;

namespace {

// An opaque white pixel in a transparent field. With an odd size it has a true centre: for 5 it is
// pixel (2, 2), at byte (2 × 5 + 2) × 4 = 48.
Bytes singleWhitePixel(int size)
{
    Bytes pixels(static_cast<std::size_t>(size * size * 4), 0);
    const std::size_t centre = (static_cast<std::size_t>(size / 2) * static_cast<std::size_t>(size) +
                                static_cast<std::size_t>(size / 2)) *
                               4;
    for (int c = 0; c < 4; ++c)
        pixels[centre + static_cast<std::size_t>(c)] = 255;
    return pixels;
}

double alphaSum(const Bytes& pixels)
{
    // Alpha is the fourth byte of a pixel, hence the start at 3 and the step of 4.
    double sum = 0;
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        sum += pixels[i];
    return sum;
}

// Each pixel that holds something was rounded to a whole byte: at most half a unit off.
double roundingSlack(const Bytes& pixels)
{
    double count = 0;
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        count += pixels[i] > 0 ? 1 : 0;
    // For the 3 x 3 box nine pixels of 28 add up to 252, which is 3 short of 255 and within the
    // 0.5 × 9 + 0.5 = 5 allowed here.
    return 0.5 * count + 0.5;
}

} // namespace

TEST(ColorMatrixFilter, SaturationMinusOneGreysByLuminance)
{
    struct Row {
        std::uint8_t r, g, b;
        std::uint8_t grey;
    };
    // The products are rounded, not cut off: 0.587 × 255 is 149.685 and has to give 150.
    const std::vector<Row> rows = {
        {255, 0, 0, 76},  // 0.299 × 255
        {0, 255, 0, 150}, // 0.587 × 255
        {0, 0, 255, 29},  // 0.114 × 255
        {255, 255, 255, 255}, {0, 0, 0, 0},
    };
    ColorMatrixFilter filter;
    filter.adjustSaturation(-1);
    for (const auto& row : rows) {
        // An alpha below 255 shows that it passes through unchanged and does not darken the grey.
        Bytes pixel = {row.r, row.g, row.b, 200};
        ASSERT_TRUE(filter.apply(pixel, 1, 1));
        EXPECT_EQ(pixel, (Bytes{row.grey, row.grey, row.grey, 200}));
    }
}

TEST(ColorMatrixFilter, IdentityChangesNothingAndConcatComposes)
{
    Bytes pixel = {10, 20, 30, 40};
    ColorMatrixFilter identity;
    ASSERT_TRUE(identity.apply(pixel, 1, 1));
    EXPECT_EQ(pixel, (Bytes{10, 20, 30, 40}));
    // Double the red, then add 5 to it: 10 × 2 + 5.
    ColorMatrixFilter f({2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0});
    // The order matters: the matrix handed to concat acts after the one already there. The other
    // way round would give (10 + 5) × 2 = 30. The fifth number of a row is an offset in byte
    // units.
    f.concat({1, 0, 0, 0, 5, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0});
    ASSERT_TRUE(f.apply(pixel, 1, 1));
    EXPECT_EQ(pixel[0], 25);
    // Results clamp to the byte range.
    Bytes bright = {200, 0, 0, 255};
    // 200 × 2 + 5 is 405, which would wrap round to 149 if it were simply cut to a byte.
    ASSERT_TRUE(f.apply(bright, 1, 1));
    EXPECT_EQ(bright[0], 255);
}

TEST(FilterMath, BlurOfOneWhitePixelKeepsItsEnergy)
{
    struct Row {
        const char* what;
        double blurX, blurY;
        int passes;
    };
    const std::vector<Row> rows = {
        {"3 x 3 once", 3, 3, 1},
        {"5 x 5, two passes", 5, 5, 2},
        {"horizontal only", 9, 0, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The field is wide enough that nothing reaches an edge, where weight could get lost. The
        // widest row, 9 over three passes, spreads 3 × 4 = 12 pixels from the centre, and there
        // are 20 on each side.
        Bytes pixels = singleWhitePixel(41);
        ASSERT_TRUE(FilterMath::boxBlur(pixels, 41, 41, row.blurX, row.blurY, row.passes));
        EXPECT_NEAR(alphaSum(pixels), 255, roundingSlack(pixels));
        // The colour stays white where anything is left: blurred premultiplied.
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            // Averaging colour without regard to alpha would mix in the black of the transparent
            // pixels and pull red down along with the alpha. Very faint pixels are left out of the
            // check.
            if (pixels[i + 3] > 8) {
                EXPECT_GE(pixels[i], 250);
            }
        }
        // Spread: the centre lost weight to its neighbours.
        EXPECT_LT(pixels[(20 * 41 + 20) * 4 + 3], 255);
    }
    // One pass of a 3-wide box spreads exactly over 3 × 3 pixels.
    Bytes pixels = singleWhitePixel(5);
    ASSERT_TRUE(FilterMath::boxBlur(pixels, 5, 5, 3, 3, 1));
    EXPECT_EQ(pixels[(2 * 5 + 2) * 4 + 3], 28); // 255 / 9
    EXPECT_EQ(pixels[(1 * 5 + 1) * 4 + 3], 28);
    // The corner is two pixels from the centre, one beyond the reach of a 3-wide box.
    EXPECT_EQ(pixels[(0 * 5 + 0) * 4 + 3], 0);
}

TEST(FilterMath, GaussianBlurKeepsEnergyToo)
{
    Bytes pixels = singleWhitePixel(61);
    // A vertical amount of 0 leaves that direction alone, so the energy has to hold for a single
    // axis too.
    ASSERT_TRUE(FilterMath::gaussianBlur(pixels, 61, 61, 1.5, 0));
    EXPECT_NEAR(alphaSum(pixels), 255, roundingSlack(pixels));
    pixels = singleWhitePixel(61);
    ASSERT_TRUE(FilterMath::gaussianBlur(pixels, 61, 61, 2, 2));
    // Symmetric about the centre.
    EXPECT_EQ(pixels[(30 * 61 + 25) * 4 + 3], pixels[(30 * 61 + 35) * 4 + 3]);
    EXPECT_EQ(pixels[(25 * 61 + 30) * 4 + 3], pixels[(35 * 61 + 30) * 4 + 3]);
}

TEST(FilterMath, WrongBufferSizesFail)
{
    // A 2 x 2 picture needs 16 bytes, so this is one short.
    Bytes pixels(15);
    EXPECT_FALSE(FilterMath::boxBlur(pixels, 2, 2, 3, 3));
    EXPECT_FALSE(FilterMath::applyColorMatrix(pixels, 2, 2, FilterMath::kIdentity));
    EXPECT_FALSE(FilterMath::boxBlur(pixels, -1, 2, 3, 3));
    Bytes empty;
    // No pixels and no bytes do match, so this counts as a success with nothing to do.
    EXPECT_TRUE(FilterMath::boxBlur(empty, 0, 0, 3, 3));
    // Absurd sizes are capped, not a hang.
    Bytes one(4, 255);
    EXPECT_TRUE(FilterMath::boxBlur(one, 1, 1, 1e12, 1e12, 1000));
}

TEST(BlurFilter, PaddingCoversTheSpread)
{
    // A box reaches half its width per pass, and the wider axis decides: 10 / 2 × 3 = 15, and 4 /
    // 2 × 1 = 2 in the next line.
    EXPECT_EQ(BlurFilter(10, 10, 3).padding(), 15);
    EXPECT_EQ(BlurFilter(4, 2, 1).padding(), 2);
    EXPECT_EQ(BlurFilter(0, 0, 1).padding(), 0);
}
