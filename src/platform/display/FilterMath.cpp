/*
 * Recolours and blurs RGBA pixels in place. Both applyColorMatrix and boxBlur check the buffer
 * against the stated size before touching a byte, so a failure leaves the pixels as they were. A
 * blur works on a float copy with colours multiplied by alpha, runs its horizontal and vertical
 * passes there and divides the alpha out again at the end. gaussianBlur only picks box widths and
 * hands over to boxBlur.
 */
#include "platform/display/FilterMath.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace platform::display {

namespace {

Status checkBuffer(std::span<std::uint8_t> rgba, int width, int height)
{
    // Must come before the casts below, which would turn a negative side into a huge size. A zero
    // side is accepted, with an empty buffer.
    if (width < 0 || height < 0)
        return Status::failure("FilterMath: negative size");
    const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (rgba.size() != expected)
        return Status::failure("FilterMath: " + std::to_string(rgba.size()) + " bytes for " +
                               std::to_string(width) + " x " + std::to_string(height) + " pixels");
    return {};
}

// Rounds to nearest, halves away from zero, then clamps: 127.5 gives 128, -3 gives 0 and 300 gives
// 255.
std::uint8_t toByte(float v)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// One pass of a box of 2 radius + 1 samples along lines of `count` samples, `stride` apart.
// Sums run over the window so each sample costs the same whatever the radius.
void boxPass(std::vector<float>& data, int lines, int count, std::size_t lineStride, std::size_t stride,
             int radius, std::vector<float>& scratch)
{
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    // Results wait here until the line is done, because the sliding sum still has to subtract the
    // original samples from base.
    scratch.resize(static_cast<std::size_t>(count) * 4);
    for (int line = 0; line < lines; ++line) {
        float* base = data.data() + lineStride * static_cast<std::size_t>(line);
        float sum[4] = {0, 0, 0, 0};
        // Window over [i - radius, i + radius], outside counted as zero.
        for (int k = 0; k <= radius && k < count; ++k)
            for (int c = 0; c < 4; ++c)
                sum[c] += base[stride * static_cast<std::size_t>(k) + c];
        // With radius 1 and samples 30, 60, 90 the sum starts at 90 and the outputs are 30, 60 and
        // 50. The last divides 150 by the full 3, since the missing neighbour counts as zero.
        for (int i = 0; i < count; ++i) {
            for (int c = 0; c < 4; ++c)
                scratch[static_cast<std::size_t>(i) * 4 + c] = sum[c] * scale;
            const int add = i + radius + 1;
            const int drop = i - radius;
            if (add < count)
                for (int c = 0; c < 4; ++c)
                    sum[c] += base[stride * static_cast<std::size_t>(add) + c];
            if (drop >= 0)
                for (int c = 0; c < 4; ++c)
                    sum[c] -= base[stride * static_cast<std::size_t>(drop) + c];
        }
        for (int i = 0; i < count; ++i)
            for (int c = 0; c < 4; ++c)
                base[stride * static_cast<std::size_t>(i) + c] = scratch[static_cast<std::size_t>(i) * 4 + c];
    }
}

// Half the box without its centre, rounded up: a blur of 3 gives radius 1 (3 samples), a blur of 4
// gives radius 2 (5 samples). The negated comparison also sends NaN to 0, which means no blur.
int radiusOf(double blur)
{
    if (!(blur > 1) || !std::isfinite(blur))
        return 0;
    // Capped: a box wider than any texture side blurs nothing more.
    return static_cast<int>(std::min(std::ceil((blur - 1) / 2), 8192.0));
}

} // namespace

Status FilterMath::applyColorMatrix(std::span<std::uint8_t> rgba, int width, int height, const ColorMatrix& m)
{
    if (auto status = checkBuffer(rgba, width, height); !status)
        return status;
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        // All four inputs are copied first, because each row overwrites a channel that later rows
        // still need.
        const float r = rgba[i], g = rgba[i + 1], b = rgba[i + 2], a = rgba[i + 3];
        for (int row = 0; row < 4; ++row) {
            const float* k = m.data() + row * 5;
            rgba[i + static_cast<std::size_t>(row)] =
                toByte(k[0] * r + k[1] * g + k[2] * b + k[3] * a + k[4]);
        }
    }
    return {};
}

Status FilterMath::boxBlur(std::span<std::uint8_t> rgba, int width, int height, double blurX, double blurY,
                           int passes)
{
    if (auto status = checkBuffer(rgba, width, height); !status)
        return status;
    const int rx = radiusOf(blurX);
    const int ry = radiusOf(blurY);
    passes = std::clamp(passes, 0, 15);
    if ((rx == 0 && ry == 0) || passes == 0 || rgba.empty())
        return {};

    // Premultiplied floats, so the passes do not round at every step.
    std::vector<float> data(rgba.size());
    // Red 200 at alpha 51 is stored as 200 * 0.2 = 40. Alpha itself stays in 0 to 255 units, so
    // the way back multiplies by 255 / 51 = 5 and gives 200 again.
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const float a = rgba[i + 3] / 255.0f;
        data[i] = rgba[i] * a;
        data[i + 1] = rgba[i + 1] * a;
        data[i + 2] = rgba[i + 2] * a;
        data[i + 3] = rgba[i + 3];
    }
    std::vector<float> scratch;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int p = 0; p < passes; ++p) {
        // Both directions use the same routine with the strides swapped: samples lie 4 floats
        // apart along a row, and one whole row apart down a column.
        if (rx > 0)
            boxPass(data, height, width, row, 4, rx, scratch);
        if (ry > 0)
            boxPass(data, width, height, 4, row, ry, scratch);
    }
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const float a = data[i + 3];
        rgba[i + 3] = toByte(a);
        // Fully transparent pixels have no colour to recover; zero avoids the division.
        const float unpremultiply = a > 0 ? 255.0f / a : 0.0f;
        for (int c = 0; c < 3; ++c)
            rgba[i + static_cast<std::size_t>(c)] =
                toByte(data[i + static_cast<std::size_t>(c)] * unpremultiply);
    }
    return {};
}

Status FilterMath::gaussianBlur(std::span<std::uint8_t> rgba, int width, int height, double sigmaX,
                                double sigmaY)
{
    // Three boxes of width w give a variance of 3 (w² - 1) / 12 = sigma².
    auto boxWidth = [](double sigma) { return sigma > 0 ? std::sqrt(4.0 * sigma * sigma + 1.0) : 0.0; };
    // Sigma 2 asks for a width of sqrt(17), about 4.12, which boxBlur rounds up to 5 samples. A
    // sigma of zero or less gives width 0 and leaves that direction alone.
    return boxBlur(rgba, width, height, boxWidth(sigmaX), boxWidth(sigmaY), 3);
}

// Treats each matrix as having a fifth row of 0 0 0 0 1. If first adds 10 to red and second
// doubles red, the offset becomes 0 + 2 * 10 = 20. Nothing is clamped between the two steps,
// unlike two separate calls to applyColorMatrix.
FilterMath::ColorMatrix FilterMath::concat(const ColorMatrix& first, const ColorMatrix& second)
{
    ColorMatrix out{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            float sum = col == 4 ? second[static_cast<std::size_t>(row * 5 + 4)] : 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += second[static_cast<std::size_t>(row * 5 + k)] *
                       first[static_cast<std::size_t>(k * 5 + col)];
            out[static_cast<std::size_t>(row * 5 + col)] = sum;
        }
    }
    return out;
}

} // namespace platform::display
