#include "models/vos/VORound.hpp"

namespace bramble {

namespace {

int sign(double d)
{
    return d > 0 ? 1 : (d < 0 ? -1 : 0);
}

} // namespace

int VORound::comboPoints()
{
    return static_cast<int>(PERCENT_COMBO * VALUE_POINTS);
}

VORound::VORound(std::string roundSkill, std::int32_t valuePlayer1, std::int32_t valuePlayer2, bool cp1,
                 bool cp2, std::int32_t valueSupp, double limit)
    : skill(std::move(roundSkill)), comboPlayer1(cp1), comboPlayer2(cp2), _limit(limit)
{
    const double v1 = valuePlayer1;
    const double v2 = valuePlayer2;
    if (valueSupp != 0) {
        // Against the target: the sides do not meet, each result says where it stands.
        const double target = valueSupp;
        scorePlayer1 = calculResult(v1, target, cp1, limit);
        scorePlayer2 = calculResult(v2, target, cp2, limit);
        resultPlayer1 = sign(v1 - target);
        resultPlayer2 = sign(v2 - target);
    } else {
        scorePlayer1 = calculResult(v1, v2, cp1, limit);
        scorePlayer2 = calculResult(v2, v1, cp2, limit);
        resultPlayer1 = sign(scorePlayer1 - scorePlayer2);
        resultPlayer2 = -resultPlayer1;
    }
}

int VORound::calculResult(double value, double reference, bool combo, double limit)
{
    return calculValue(value, reference, limit) + (combo ? comboPoints() : 0);
}

int VORound::calculValue(double value, double reference, double limit)
{
    if (value >= reference)
        return VALUE_POINTS;
    // In this order and no other: 70 of 100 above a limit of 0.6 must come out as 24, not 25.
    double ratio = value / reference;
    ratio = (ratio - limit) / (1 - limit);
    // Anything not above 0 scores 0, NaN included.
    if (!(ratio > 0))
        ratio = 0;
    if (ratio > 1)
        ratio = 1;
    return static_cast<int>(VALUE_POINTS * ratio);
}

} // namespace bramble
