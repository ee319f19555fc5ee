#include "platform/display/BlurFilter.hpp"

#include "platform/display/FilterMath.hpp"

#include <algorithm>
#include <cmath>

namespace platform::display {

double BlurFilter::padding() const
{
    // Each pass spreads a pixel by half the box.
    const double widest = std::max({_blurX, _blurY, 0.0});
    if (!std::isfinite(widest))
        return 0;
    return std::ceil(widest / 2) * std::clamp(_quality, 0, 15);
}

Status BlurFilter::apply(std::span<std::uint8_t> rgba, int width, int height) const
{
    return FilterMath::boxBlur(rgba, width, height, _blurX, _blurY, _quality);
}

} // namespace platform::display
