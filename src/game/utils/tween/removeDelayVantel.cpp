/*
 * Removes an animatable from the current stage's juggler after checking that it is there, so a
 * null pointer, an absent stage or a repeated call changes nothing.
 */
#include "utils/tween/removeDelayVantel.hpp"

#include "platform/display/Juggler.hpp"
#include "platform/display/Stage.hpp"

namespace bramble {

void removeDelayVantel(const std::shared_ptr<platform::display::IAnimatable>& animatable)
{
    platform::display::Stage* stage = platform::display::Stage::current();
    if (!animatable || !stage)
        return;
    platform::display::Juggler& juggler = stage->juggler();
    if (juggler.contains(animatable.get()))
        juggler.remove(animatable.get());
}

} // namespace bramble
