#include "fw/tools/security/SecureVariable.hpp"

#include "platform/core/Clock.hpp"

#include <cmath>

namespace bramble {

namespace {

std::uint32_t drawMask()
{
    double r = platform::random().next();
    // A scripted source may hand out anything; keep the cast defined.
    if (!(r >= 0.0 && r < 1.0))
        r = 0.0;
    return static_cast<std::uint32_t>(std::floor(r * 4294967296.0));
}

} // namespace

SecureVariable::SecureVariable()
{
    set(0);
}

SecureVariable::SecureVariable(int value)
{
    set(value);
}

int SecureVariable::get() const
{
    const auto value = static_cast<std::int32_t>(_masked ^ _mask);
    return value < 0 ? 0 : value;
}

void SecureVariable::set(int value)
{
    _mask = drawMask();
    _masked = static_cast<std::uint32_t>(value) ^ _mask;
}

} // namespace bramble
