/*
 * Holds the easing formulas and a table that pairs each curve's name with its function, so a tween
 * can pick a curve by text once and then call it through a plain function pointer. The curves keep
 * no state and do not clamp their input. The basic formulas are written out, while the inOut and
 * outIn variants join an in curve and an out curve through combined. Adding a curve means changing
 * the header's constant and declaration as well as the table here.
 */
#include "platform/display/Transitions.hpp"

#include "platform/core/Logger.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace platform::display {

namespace {

using Curve = Transitions::Curve;

// The first half runs one curve at double speed, the second half the other.
double combined(Curve start, Curve end, double r)
{
    // Each half is scaled to half height and the second is lifted by 0.5, so the halves meet at
    // 0.5 as long as start(1) is 1 and end(0) is 0. For easeInOut at r = 0.75, easeOut(0.5) =
    // 0.875 gives 0.5 * 0.875 + 0.5 = 0.9375.
    return r < 0.5 ? 0.5 * start(r * 2.0) : 0.5 * end((r - 0.5) * 2.0) + 0.5;
}

// Sets how far the back curves overshoot: easeInBack dips to about -0.1 near r = 0.42.
constexpr double kBack = 1.70158;
constexpr double kElasticPeriod = 0.3;

// The size must match the rows: with too few, the rest would be empty names with null curves. The
// order here is the order names() returns.
const std::array<std::pair<std::string_view, Curve>, 17> kCurves = {{
    {Transitions::LINEAR, &Transitions::linear},
    {Transitions::EASE_IN, &Transitions::easeIn},
    {Transitions::EASE_OUT, &Transitions::easeOut},
    {Transitions::EASE_IN_OUT, &Transitions::easeInOut},
    {Transitions::EASE_OUT_IN, &Transitions::easeOutIn},
    {Transitions::EASE_IN_BACK, &Transitions::easeInBack},
    {Transitions::EASE_OUT_BACK, &Transitions::easeOutBack},
    {Transitions::EASE_IN_OUT_BACK, &Transitions::easeInOutBack},
    {Transitions::EASE_OUT_IN_BACK, &Transitions::easeOutInBack},
    {Transitions::EASE_IN_ELASTIC, &Transitions::easeInElastic},
    {Transitions::EASE_OUT_ELASTIC, &Transitions::easeOutElastic},
    {Transitions::EASE_IN_OUT_ELASTIC, &Transitions::easeInOutElastic},
    {Transitions::EASE_OUT_IN_ELASTIC, &Transitions::easeOutInElastic},
    {Transitions::EASE_IN_BOUNCE, &Transitions::easeInBounce},
    {Transitions::EASE_OUT_BOUNCE, &Transitions::easeOutBounce},
    {Transitions::EASE_IN_OUT_BOUNCE, &Transitions::easeInOutBounce},
    {Transitions::EASE_OUT_IN_BOUNCE, &Transitions::easeOutInBounce},
}};

} // namespace

// A linear search with an exact, case-sensitive match; the result is never null, so callers can
// call it unchecked.
Transitions::Curve Transitions::get(std::string_view name)
{
    for (const auto& [curveName, curve] : kCurves)
        if (curveName == name)
            return curve;
    logWarning("Transitions: unknown transition \"" + std::string(name) + "\", linear used");
    return &Transitions::linear;
}

bool Transitions::exists(std::string_view name)
{
    for (const auto& entry : kCurves)
        if (entry.first == name)
            return true;
    return false;
}

std::vector<std::string> Transitions::names()
{
    std::vector<std::string> out;
    for (const auto& entry : kCurves)
        out.emplace_back(entry.first);
    return out;
}

double Transitions::linear(double r)
{
    return r;
}

double Transitions::easeIn(double r)
{
    return r * r * r;
}

double Transitions::easeOut(double r)
{
    // The cubic of easeIn turned about the centre: r = 0.5 gives inv = -0.5 and -0.125 + 1 =
    // 0.875.
    const double inv = r - 1.0;
    return inv * inv * inv + 1.0;
}

double Transitions::easeInOut(double r)
{
    return combined(&easeIn, &easeOut, r);
}

double Transitions::easeOutIn(double r)
{
    return combined(&easeOut, &easeIn, r);
}

double Transitions::easeInBack(double r)
{
    return r * r * ((kBack + 1.0) * r - kBack);
}

double Transitions::easeOutBack(double r)
{
    const double inv = r - 1.0;
    return inv * inv * ((kBack + 1.0) * inv + kBack) + 1.0;
}

double Transitions::easeInOutBack(double r)
{
    return combined(&easeInBack, &easeOutBack, r);
}

double Transitions::easeOutInBack(double r)
{
    return combined(&easeOutBack, &easeInBack, r);
}

double Transitions::easeInElastic(double r)
{
    // The decaying sine does not land exactly on both ends: at r = 0 the formula gives about
    // -0.0005, so the ends are returned as they are.
    if (r == 0 || r == 1)
        return r;
    const double s = kElasticPeriod / 4.0;
    const double inv = r - 1.0;
    return -std::pow(2.0, 10.0 * inv) * std::sin((inv - s) * (2.0 * std::numbers::pi) / kElasticPeriod);
}

double Transitions::easeOutElastic(double r)
{
    if (r == 0 || r == 1)
        return r;
    // A quarter period of shift puts the sine at -1 for r = 0, which cancels the added 1.
    const double s = kElasticPeriod / 4.0;
    return std::pow(2.0, -10.0 * r) * std::sin((r - s) * (2.0 * std::numbers::pi) / kElasticPeriod) + 1.0;
}

double Transitions::easeInOutElastic(double r)
{
    return combined(&easeInElastic, &easeOutElastic, r);
}

double Transitions::easeOutInElastic(double r)
{
    return combined(&easeOutElastic, &easeInElastic, r);
}

double Transitions::easeInBounce(double r)
{
    // The out curve mirrored in time and value, so the bounce constants live in one place.
    return 1.0 - easeOutBounce(1.0 - r);
}

double Transitions::easeOutBounce(double r)
{
    constexpr double s = 7.5625;
    constexpr double p = 2.75;
    // Four arcs of the same parabola, each shifted to its own low point: 0, 0.75, 0.9375 and
    // 0.984375. Neighbouring arcs meet at 1. For r = 0.5 the second arc applies: r becomes about
    // -0.0455, and 0.015625 + 0.75 = 0.765625.
    if (r < 1.0 / p)
        return s * r * r;
    if (r < 2.0 / p) {
        r -= 1.5 / p;
        return s * r * r + 0.75;
    }
    if (r < 2.5 / p) {
        r -= 2.25 / p;
        return s * r * r + 0.9375;
    }
    r -= 2.625 / p;
    return s * r * r + 0.984375;
}

double Transitions::easeInOutBounce(double r)
{
    return combined(&easeInBounce, &easeOutBounce, r);
}

double Transitions::easeOutInBounce(double r)
{
    return combined(&easeOutBounce, &easeInBounce, r);
}

} // namespace platform::display
