#pragma once

#include "platform/display/FilterMath.hpp"
#include "platform/display/FragmentFilter.hpp"

namespace platform::display {

// Recolours an object through a 4 × 5 colour matrix (see FilterMath::ColorMatrix).
// adjustSaturation(-1) shows it in grey.
class ColorMatrixFilter : public FragmentFilter {
public:
    explicit ColorMatrixFilter(const FilterMath::ColorMatrix& matrix = FilterMath::kIdentity)
        : _matrix(matrix)
    {
    }

    const FilterMath::ColorMatrix& matrix() const { return _matrix; }
    void setMatrix(const FilterMath::ColorMatrix& matrix) { _matrix = matrix; }
    void reset() { _matrix = FilterMath::kIdentity; }
    // Applies the matrix after the current one.
    void concat(const FilterMath::ColorMatrix& matrix);

    // -1 is grey, 0 changes nothing, above 0 is more colourful.
    void adjustSaturation(double saturation);

    Status apply(std::span<std::uint8_t> rgba, int width, int height) const override;
    std::optional<std::vector<double>> settings() const override
    {
        return std::vector<double>(_matrix.begin(), _matrix.end());
    }

private:
    FilterMath::ColorMatrix _matrix;
};

} // namespace platform::display
