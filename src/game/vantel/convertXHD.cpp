#include "vantel/convertXHD.hpp"

#include "vantel/utils/ScaleFactor.hpp"

#include <stdexcept>

namespace bramble {

double convertXHD(double value)
{
    // The stored answers, not a new look at the stage: this runs for every layout number.
    const int textureFactor = ScaleFactor::textureFactor();
    const double scaleFactor = ScaleFactor::scaleFactor();
    if (textureFactor == 0 || scaleFactor == 0)
        throw std::logic_error("convertXHD: the scale factors are not worked out yet");
    return value / textureFactor / scaleFactor;
}

} // namespace bramble
