/*
 * Locks and unlocks touch for the whole stage; both public calls pass through
 * cancelPendingReenable(), so an older timer cannot reopen touch during a newer lock.
 */
#include "controllers/commands/CmdVantelBase.hpp"

#include "platform/display/Juggler.hpp"
#include "platform/display/Stage.hpp"

namespace bramble {

namespace {

void setStageTouchable(bool touchable)
{
    if (platform::display::Stage* stage = platform::display::Stage::current())
        stage->setTouchable(touchable);
}

} // namespace

void CmdVantelBase::execute()
{
    platform::mvc::Command::execute();
}

void CmdVantelBase::deactivateTouchable()
{
    cancelPendingReenable();
    setStageTouchable(false);
}

void CmdVantelBase::activateTouchable(double delay)
{
    deactivateTouchable();
    platform::display::Stage* stage = platform::display::Stage::current();
    // Without a stage there is no juggler to hold the delay, so the call drops through to the
    // immediate path, which then changes nothing.
    if (delay > 0 && stage) {
        _touchableReenable = stage->juggler().delayCall([] { setStageTouchable(true); }, delay);
        return;
    }
    setStageTouchable(true);
}

void CmdVantelBase::cancelPendingReenable()
{
    if (auto pending = _touchableReenable.lock())
        if (platform::display::Juggler* juggler = pending->juggler())
            juggler->remove(pending.get());
    _touchableReenable.reset();
}

} // namespace bramble
