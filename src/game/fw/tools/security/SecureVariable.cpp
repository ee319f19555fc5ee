#include "fw/tools/security/SecureVariable.hpp"

#include "platform/core/Clock.hpp"

#include <random>

namespace bramble {

namespace {

// Masks come from a generator of their own: drawing them from the game's chance source would
// shift every scripted or seeded sequence each time a record sets an amount.
std::uint32_t drawMask()
{
    static platform::SeededRandom masks(std::random_device{}());
    return static_cast<std::uint32_t>(masks.next() * 4294967296.0);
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
