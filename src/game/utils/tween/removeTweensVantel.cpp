/*
 * Hands the target to the current stage's juggler for removal; a null target returns before the
 * stage is looked up.
 */
#include "utils/tween/removeTweensVantel.hpp"

#include "platform/display/Juggler.hpp"
#include "platform/display/Stage.hpp"

namespace bramble {

void removeTweensVantel(const platform::display::ITweenTarget* target)
{
    if (!target)
        return;
    if (platform::display::Stage* stage = platform::display::Stage::current())
        stage->juggler().removeTweens(target);
}

} // namespace bramble
