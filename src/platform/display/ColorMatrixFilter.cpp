/*
 * Folds each adjustment into one stored matrix, so apply() makes one call however many were added.
 */
#include "platform/display/ColorMatrixFilter.hpp"

namespace platform::display {

void ColorMatrixFilter::concat(const FilterMath::ColorMatrix& matrix)
{
    _matrix = FilterMath::concat(_matrix, matrix);
}

void ColorMatrixFilter::adjustSaturation(double saturation)
{
    // For -1, s is 0 and inv is 1: all three colour rows become the same luma weights. For 0, inv
    // is 0 and the identity remains.
    const auto s = static_cast<float>(saturation + 1.0);
    const float inv = 1.0f - s;
    const float r = inv * FilterMath::kLumaR;
    const float g = inv * FilterMath::kLumaG;
    const float b = inv * FilterMath::kLumaB;
    concat({r + s, g, b, 0, 0, r, g + s, b, 0, 0, r, g, b + s, 0, 0, 0, 0, 0, 1, 0});
}

Status ColorMatrixFilter::apply(std::span<std::uint8_t> rgba, int width, int height) const
{
    return FilterMath::applyColorMatrix(rgba, width, height, _matrix);
}

} // namespace platform::display
