#include "models/vos/VOLevel.hpp"

#include <cmath>

namespace bramble {

double VOLevel::getPercentXp(std::int32_t xp) const
{
    double percent = (static_cast<double>(xp) - _minXP) / (static_cast<double>(_maxXP) - _minXP);
    // A level without width (the file's level 0) would give 0 / 0: its only experience is its end.
    if (std::isnan(percent))
        return 1;
    if (percent < 0)
        return 0;
    if (percent > 1)
        return 1;
    return percent;
}

} // namespace bramble
