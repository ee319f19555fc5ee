#pragma once

#include "platform/display/FragmentFilter.hpp"

namespace platform::display {

// Blurs an object: a box of blurX by blurY pixels, run `quality` times (three passes are close
// to a gaussian blur).
class BlurFilter : public FragmentFilter {
public:
    explicit BlurFilter(double blurX = 4, double blurY = 4, int quality = 1)
        : _blurX(blurX), _blurY(blurY), _quality(quality)
    {
    }

    double blurX() const { return _blurX; }
    double blurY() const { return _blurY; }
    int quality() const { return _quality; }
    void setBlurX(double v) { _blurX = v; }
    void setBlurY(double v) { _blurY = v; }
    void setQuality(int v) { _quality = v; }

    double padding() const override;
    Status apply(std::span<std::uint8_t> rgba, int width, int height) const override;
    std::optional<std::vector<double>> settings() const override
    {
        return std::vector<double>{_blurX, _blurY, static_cast<double>(_quality)};
    }

private:
    double _blurX;
    double _blurY;
    int _quality;
};

} // namespace platform::display
