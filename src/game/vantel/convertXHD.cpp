#include "vantel/convertXHD.hpp"

#include "vantel/utils/GetVantelAssets.hpp"

#include <stdexcept>

namespace bramble {

double convertXHD(double value)
{
    // The registry's copies, stored by the root object at start: this runs for every layout
    // number, so it costs two divisions and no look at the stage.
    const double textureFactor = GetVantelAssets::textureFactor();
    const double scaleFactor = GetVantelAssets::scaleFactor();
    if (textureFactor == 0 || scaleFactor == 0)
        throw std::logic_error("convertXHD: the scale factors are not stored yet");
    return value / textureFactor / scaleFactor;
}

} // namespace bramble
