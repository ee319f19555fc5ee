/*
 * Holds at most one delayed call: replace cancels the old one before scheduling the new, and
 * destruction cancels what is left.
 */
#include "utils/tween/DelaySlot.hpp"

#include "utils/tween/addDelayVantel.hpp"
#include "utils/tween/removeDelayVantel.hpp"
#include "platform/display/DelayedCall.hpp"

namespace bramble {

DelaySlot::~DelaySlot()
{
    cancel();
}

void DelaySlot::replace(std::function<void()> fn, double seconds, platform::Lifetime::Ref owner)
{
    cancel();
    _fired = false;
    _call = std::make_shared<platform::display::DelayedCall>(
        [this, fn = std::move(fn)] {
            // Set before fn runs, so a replace() made inside fn is not marked as fired afterwards.
            _fired = true;
            fn();
        },
        seconds, std::move(owner));
    addDelayVantel(_call);
}

void DelaySlot::cancel()
{
    if (_call) {
        removeDelayVantel(_call);
        _call.reset();
    }
}

bool DelaySlot::pending() const
{
    return _call && !_fired;
}

} // namespace bramble
