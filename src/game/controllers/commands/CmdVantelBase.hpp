#pragma once

#include "platform/display/DelayedCall.hpp"
#include "platform/mvc/Command.hpp"

#include <memory>

namespace bramble {

// Base of the game's commands besides the start-up steps. Its static touch lock works on the
// whole stage: while the stage's touchable flag is false nothing takes a touch. There is no
// counter and no owner; every call first cancels a pending delayed re-enable, so the last call
// wins.
class CmdVantelBase : public platform::mvc::Command {
public:
    void execute() override;

    // Cancels the pending re-enable, then turns touch off.
    static void deactivateTouchable();
    // Turns touch off as deactivateTouchable() does, then back on at once, or after that many
    // seconds on the frame scheduler when the delay is above 0.
    static void activateTouchable(double delay = 0);

private:
    static void cancelPendingReenable();

    // Weak: the scheduler owns the call, which ends with it once it has fired or been removed.
    inline static std::weak_ptr<platform::display::DelayedCall> _touchableReenable;
};

} // namespace bramble
